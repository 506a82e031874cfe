#pragma once
namespace quivela {

// Set-up of one EnElEspejo level.
struct NivelEnElEspejo {
    int divisor = 0;   // points divisor
    int imagenes = 0;  // pictures of a puzzle, 3 to 7
};

// The row of a stored mode and level (FilaDeNivel): the table has no "any other" row, so a
// level outside 1 to 30 plays the nearest level's row.
NivelEnElEspejo NivelDeEnElEspejo(int modo, int nivel);

}  // namespace quivela
