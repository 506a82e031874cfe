/*
 * Turns a range family into random targets and square numbers through one table, clamping the
 * family so that -1 reads row 0 and 9 reads row 4.
 */
#include "Scripts/Juegos/Stop/SorteosStop.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"

namespace quivela {

namespace {

constexpr RangosStop kFamilias[5] = {
    {10, 19, 1, 4}, {15, 29, -2, 7}, {30, 50, -3, 15}, {50, 70, -5, 30}, {70, 100, -7, 50},
};

// Uniform from a to b, both included.
int Entre(engine::Random& random, int a, int b) {
    return random.range(a, b + 1);
}

}  // namespace

RangosStop RangosDeFamilia(int familia) {
    return kFamilias[std::clamp(familia, 0, 4)];
}

int SorteoObjetivoStop(engine::Random& random, int familia) {
    const RangosStop r = RangosDeFamilia(familia);
    return Entre(random, r.objetivoMinimo, r.objetivoMaximo);
}

int SorteoNumeroCasillaStop(engine::Random& random, int familia) {
    const RangosStop r = RangosDeFamilia(familia);
    if (r.casillaMinima > 0) return Entre(random, r.casillaMinima, r.casillaMaxima);
    // Draws from one value fewer and shifts 0 and above up by one: for -2 to 7 it draws -2 to 6,
    // where 0 becomes 1 and 6 becomes 7.
    const int v = Entre(random, r.casillaMinima, r.casillaMaxima - 1);
    return v >= 0 ? v + 1 : v;
}

}  // namespace quivela
