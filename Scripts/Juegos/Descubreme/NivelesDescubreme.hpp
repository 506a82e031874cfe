#pragma once

namespace quivela {

// Set-up of one Descubreme level.
struct NivelDescubreme {
    int huecos = 0;   // code length: code positions, slots and marks of each row
    int colores = 0;  // palette size
    int divisor = 0;  // points divisor
};

// The row of a stored mode and level (FilaDeNivel); the "any other" row is 5 slots, 7 colours
// and divisor 6 (Relax) or 9 (Desafio).
NivelDescubreme NivelDeDescubreme(int modo, int nivel);

}  // namespace quivela
