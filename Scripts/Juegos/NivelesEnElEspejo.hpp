#pragma once
#include <optional>

namespace quivela {

// Set-up of one EnElEspejo level.
struct NivelEnElEspejo {
    int divisor = 0;   // points divisor
    int imagenes = 0;  // pictures of a puzzle, 3 to 7
};

// The row of mode 1 (Relax) or 2 (Desafio) for a level; a level outside 1 to 30 takes the
// row of level 30. Any other mode has no row.
std::optional<NivelEnElEspejo> NivelDeEnElEspejo(int modo, int nivel);

}  // namespace quivela
