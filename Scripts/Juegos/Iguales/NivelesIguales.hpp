#pragma once
namespace quivela {

// Set-up of one Iguales level.
struct NivelIguales {
    int divisor = 0;                 // points divisor
    bool conContornos = false;       // figures carry a coloured contour
    bool conFiguraInterior = false;  // figures carry a small inner figure
};

// The row of a stored mode and level (FilaDeNivel); the "any other" row is divisor 86 / 104 with
// contour and inner figure on.
NivelIguales NivelDeIguales(int modo, int nivel);

}  // namespace quivela
