#pragma once
#include <span>

namespace engine {
class Random;
}

namespace quivela {

// The figure in the central panel of Iguales. Shape codes: 1 circle, 2 square, 3 triangle,
// 4 star; colours are draws 1 to 4 of the colour tables. 0 means "not drawn yet".
struct FiguraIguales {
    int figura = 0;
    int color = 0;
    int colorContorno = 0;
    int figuraInterior = 0;
    int colorFiguraInterior = 0;
};

// The figure draw. About half the time (a draw of 0..99 below 50) the figure stays as it is,
// unless it is the play's first figure. Otherwise a new shape, other than the current one,
// with a new colour; the contour colour is drawn only with contours, the inner figure and its
// colour only with inner figures (other parts keep their values). Every shape and colour is
// taken at a random position of `valores` (the values 1 to 4), so each comes with equal chance.
struct SorteoFiguraIguales {
    FiguraIguales figura;
    bool mantenida = false;  // the figure did not change
};
SorteoFiguraIguales SacarFigura(engine::Random& random, std::span<const int> valores,
                                const FiguraIguales& actual, bool primeraFiguraSacada,
                                bool conContornos, bool conFiguraInterior);

}  // namespace quivela
