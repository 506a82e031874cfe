#pragma once
#include <optional>

namespace quivela {

// Set-up of one IgualQueTu level.
struct NivelIgualQueTu {
    int imagenesModelo = 0;  // pictures of the model panel
    int imagenesExtra = 0;   // extra pictures inserted into the player panel
    int divisor = 0;         // points divisor
};

// The row of mode 1 (Relax) or 2 (Desafio) for a level; a level outside 1 to 30 takes the
// row of level 30. Any other mode has no row.
std::optional<NivelIgualQueTu> NivelDeIgualQueTu(int modo, int nivel);

}  // namespace quivela
