#pragma once

namespace quivela {

// Set-up of one Encuentrame level.
struct NivelEncuentrame {
    int divisor = 40;            // points divisor
    int cartas = 42;             // cards on the board
    bool rotar = true;           // each picture turned by a random angle
    bool cambiarCarta = false;   // a hit card gets a new picture
    bool cambiarTodo = true;     // a hit changes every picture
    bool cambiarCentral = true;  // a miss brings a new central picture
};

// The row of a stored mode and level (FilaDeNivel); level 27 and the "any other" row are the
// default row.
NivelEncuentrame NivelDeEncuentrame(int modo, int nivel);

}  // namespace quivela
