#pragma once
#include <optional>

namespace quivela {

// Set-up of one CualSoy level.
struct NivelCualSoy {
    int divisor = 0;               // points divisor
    int numeroObjetosPanel = 0;    // formula cards on the board, 4 to 8
    int longitudRespuestas = 0;    // 1: two operands, 2: three
    int dificultadRespuestas = 0;  // 1: plus and minus only; 2: some sign draws give no formula
    int dificultadNumeros = 0;     // operand range: 1 (1 to 4), 2 (1 to 7), 3 (-12 to 11)
};

// The row of a stored mode and level (FilaDeNivel); level 22 and any level outside 1 to 30
// take the mode's default row. Always set.
std::optional<NivelCualSoy> NivelDeCualSoy(int modo, int nivel);

}  // namespace quivela
