#pragma once
namespace quivela {

// Set-up of one IgualQueTu level.
struct NivelIgualQueTu {
    int imagenesModelo = 0;  // pictures of the model panel
    int imagenesExtra = 0;   // extra pictures inserted into the player panel
    int divisor = 0;         // points divisor
};

// The row of a stored mode and level (FilaDeNivel): the table has no "any other" row, so a
// level outside 1 to 30 plays the nearest level's row.
NivelIgualQueTu NivelDeIgualQueTu(int modo, int nivel);

}  // namespace quivela
