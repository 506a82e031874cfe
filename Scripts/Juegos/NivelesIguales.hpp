#pragma once
#include <optional>

namespace quivela {

// Set-up of one Iguales level.
struct NivelIguales {
    int divisor = 0;                 // points divisor
    bool conContornos = false;       // figures carry a coloured contour
    bool conFiguraInterior = false;  // figures carry a small inner figure
};

// The row of mode 1 (Relax) or 2 (Desafio) for a level; a level outside 1 to 30 takes the
// default row (divisor 86 / 104, contour and inner figure on). Any other mode sets nothing.
std::optional<NivelIguales> NivelDeIguales(int modo, int nivel);

}  // namespace quivela
