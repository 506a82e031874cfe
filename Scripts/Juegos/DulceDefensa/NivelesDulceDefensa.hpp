#pragma once
#include <optional>

namespace quivela {

// Set-up of one DulceDefensa level.
struct NivelDulceDefensa {
    int divisor = 0;               // points divisor
    int dificultadOperacion = 0;   // 1 add; 2 add or subtract; 3 add, subtract or multiply
    int rangoNumeros = 0;          // 1 to 4: ranges of the first term and of the step
    int numeroHuecosSolucion = 0;  // hidden terms, 2 to 4
};

// The row of a stored mode and level (FilaDeNivel); a level outside 1 to 30 takes the "other"
// row (Relax 4 / 3 / 4 / 3, Desafio 7 / 3 / 4 / 4). Always set.
std::optional<NivelDulceDefensa> NivelDeDulceDefensa(int modo, int nivel);

}  // namespace quivela
