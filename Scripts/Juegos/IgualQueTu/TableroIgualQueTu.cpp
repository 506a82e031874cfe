/*
 * Builds and edits the logical panels, where 0 is an empty slot. Column heights are drawn first,
 * the model is stacked to those heights, and the player panel is a copy of it with extras pushed
 * in. QuitarImagen undoes such insertions one tap at a time.
 */
#include "Scripts/Juegos/IgualQueTu/TableroIgualQueTu.hpp"

#include <algorithm>
#include <numeric>

#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/Random.hpp"

namespace quivela {

namespace {

constexpr int kAlturaMaximaModelo = 5;

int Suma(const AlturasColumnas& alturas) {
    return std::accumulate(alturas.begin(), alturas.end(), 0);
}

}  // namespace

AlturasColumnas SortearAlturas(engine::Random& azar, int n) {
    // Columns hold 1 to 5 pictures, so a total outside these bounds could never be reached and the
    // loops below would not end.
    n = std::clamp(n, kColumnasPanel, kColumnasPanel * kAlturaMaximaModelo);
    AlturasColumnas alturas{};
    for (int& a : alturas) a = azar.range(1, 5);
    while (Suma(alturas) < n) {
        int& a = alturas[static_cast<std::size_t>(azar.range(1, 5) - 1)];
        if (a <= kAlturaMaximaModelo - 1) ++a;
    }
    // Heights 4, 3, 4, 1 add up to 12; for n = 10 two pictures come off, never from the column at
    // 1.
    while (Suma(alturas) > n) {
        int& a = alturas[static_cast<std::size_t>(azar.range(1, 5) - 1)];
        if (a >= 2) --a;
    }
    return alturas;
}

// The list is taken by value, so the caller's stays whole. It needs at least as many pictures as
// the heights add up to.
PanelIgualQueTu ApilarModelo(engine::Random& azar, const AlturasColumnas& alturas,
                             std::vector<int> elegidos) {
    PanelIgualQueTu panel{};
    for (int c = 0; c < kColumnasPanel; ++c)
        for (int k = 0; k < alturas[static_cast<std::size_t>(c)] && k < kFilasPanel; ++k)
            panel[static_cast<std::size_t>(HuecoDePila(c, k))] = TomarAlAzar(azar, elegidos);
    return panel;
}

// Raises the caller's heights as it inserts. Full columns stop it early, with fewer extras than
// asked.
PanelIgualQueTu InsertarExtras(engine::Random& azar, const PanelIgualQueTu& modelo,
                               AlturasColumnas& alturas, int extras) {
    PanelIgualQueTu panel = modelo;
    const auto conHueco = [&] {
        return std::any_of(alturas.begin(), alturas.end(), [](int a) { return a < kFilasPanel; });
    };
    for (int i = 0; i < extras && conHueco(); ++i) {
        // Redraws until a column has room; conHueco has just confirmed that one exists.
        int c = azar.range(1, 5) - 1;
        while (alturas[static_cast<std::size_t>(c)] >= kFilasPanel) c = azar.range(1, 5) - 1;
        const int a = alturas[static_cast<std::size_t>(c)]++;
        const int p = azar.range(0, a);
        // Runs from the top down so that nothing is overwritten before it moves. With a = 3 and p
        // = 1, levels 2 and 1 move to 3 and 2, and the extra enters at level 1.
        for (int k = a - 1; k >= p; --k)
            panel[static_cast<std::size_t>(HuecoDePila(c, k + 1))] =
                panel[static_cast<std::size_t>(HuecoDePila(c, k))];
        panel[static_cast<std::size_t>(HuecoDePila(c, p))] = azar.range(1, kImagenesCam + 1);
    }
    return panel;
}

bool QuitarImagen(PanelIgualQueTu& panel, int hueco) {
    if (hueco < 0 || hueco >= kHuecosPanel || panel[static_cast<std::size_t>(hueco)] == 0)
        return false;
    // The slot above is kColumnasPanel lower in index. With four columns, removing slot 18 under
    // 14 and 10 moves 14 to 18 and 10 to 14, then empties 10.
    int actual = hueco;
    while (actual >= kColumnasPanel &&
           panel[static_cast<std::size_t>(actual - kColumnasPanel)] != 0) {
        panel[static_cast<std::size_t>(actual)] =
            panel[static_cast<std::size_t>(actual - kColumnasPanel)];
        actual -= kColumnasPanel;
    }
    panel[static_cast<std::size_t>(actual)] = 0;
    return true;
}

}  // namespace quivela
