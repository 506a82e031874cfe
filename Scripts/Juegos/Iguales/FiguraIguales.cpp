/*
 * Draws the next figure from the caller's values and tells whether the current one was kept;
 * nothing is remembered between calls, so the caller passes in the current figure and stores the
 * result.
 */
#include "Scripts/Juegos/Iguales/FiguraIguales.hpp"

#include "engine/core/Random.hpp"

namespace quivela {

namespace {

constexpr int kProbabilidadMantener = 50;  // in 100

int ElegirValor(engine::Random& random, std::span<const int> valores) {
    if (valores.empty()) return 0;
    return valores[static_cast<std::size_t>(random.range(0, static_cast<int>(valores.size())))];
}

// A value other than `distinto`; any value when `valores` holds nothing else.
int ElegirValorDistinto(engine::Random& random, std::span<const int> valores, int distinto) {
    // Checked first because the redraw loop would never end on a list such as {2, 2} with 2 to
    // avoid.
    bool hayOtro = false;
    for (int v : valores) hayOtro = hayOtro || v != distinto;
    int v = ElegirValor(random, valores);
    while (hayOtro && v == distinto) v = ElegirValor(random, valores);
    return v;
}

}  // namespace

SorteoFiguraIguales SacarFigura(engine::Random& random, std::span<const int> valores,
                                const FiguraIguales& actual, bool primeraFiguraSacada,
                                bool conContornos, bool conFiguraInterior) {
    const int r = random.range(0, 100);
    if (r < kProbabilidadMantener && primeraFiguraSacada) return {actual, true};

    FiguraIguales nueva = actual;
    // Only the shape has to differ; the colours and the inner figure may repeat, so a changed
    // figure can still look much like the last.
    nueva.figura = ElegirValorDistinto(random, valores, actual.figura);
    nueva.color = ElegirValor(random, valores);
    if (conContornos) nueva.colorContorno = ElegirValor(random, valores);
    if (conFiguraInterior) {
        nueva.figuraInterior = ElegirValor(random, valores);
        nueva.colorFiguraInterior = ElegirValor(random, valores);
    }
    return {nueva, false};
}

}  // namespace quivela
