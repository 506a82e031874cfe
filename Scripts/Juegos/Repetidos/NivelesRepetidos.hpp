#pragma once

namespace quivela {

// Set-up of one Repetidos level.
struct NivelRepetidos {
    int divisor = 0;       // points divisor
    int fichas = 0;        // tiles on every board
    int repetidos = 0;     // repeated pictures on every board
    int maxCopias = 2;     // most copies of one repeated picture
    bool girados = false;  // pictures turned by a random angle
};

// The row of a stored mode and level (mode 1 Relax, any other Desafio; a level outside 1 to
// 30 plays the nearest one).
NivelRepetidos NivelDeRepetidos(int modo, int nivel);

}  // namespace quivela
