#pragma once

namespace quivela {

// Set-up of one EncuentraMiPareja level.
struct NivelEncuentraMiPareja {
    int cartas = 0;            // cards on every board of the play
    float observacion = 0.f;   // seconds the cards stay face up before the covers close
    int divisor = 0;           // points divisor
    bool vaciarTrasAcierto{};  // true: a found card is emptied and left open; false: covered
};

// The row of a stored mode and level (mode 1 Relax, any other Desafio; a level outside 1 to
// 30 plays the nearest one).
NivelEncuentraMiPareja NivelDeEncuentraMiPareja(int modo, int nivel);

}  // namespace quivela
