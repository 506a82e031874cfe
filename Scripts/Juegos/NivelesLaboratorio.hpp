#pragma once
#include <optional>

namespace quivela {

// Set-up of one Laboratorio level.
struct NivelLaboratorio {
    int divisor = 0;  // points divisor
    int toques = 0;   // scramble touches per board
};

// The row of mode 1 (Relax) or 2 (Desafio) for a level; a level outside 1 to 30 takes the
// default row (Relax 6 and 9 touches, Desafio 8 and 9). Any other mode sets nothing.
std::optional<NivelLaboratorio> NivelDeLaboratorio(int modo, int nivel);

}  // namespace quivela
