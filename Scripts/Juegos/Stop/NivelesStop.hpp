#pragma once
#include <optional>

namespace quivela {

// Set-up of one Stop level.
struct NivelStop {
    int divisor = 0;   // points divisor
    int casillas = 0;  // squares a new board fills (of 25)
    int familia = 0;   // range family of the target and of the square numbers, 0 to 4
};

// The row of a stored mode and level (FilaDeNivel); a level outside 1 to 30 takes the default
// row (Relax 5 / 11 / 3, Desafio 6 / 18 / 4). Always set.
std::optional<NivelStop> NivelDeStop(int modo, int nivel);

}  // namespace quivela
