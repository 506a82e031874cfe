#pragma once

namespace quivela {

// Set-up of one HoraDelPostre level.
struct NivelHoraDelPostre {
    int elegibles = 0;  // pictures on the board when a round starts
    int divisor = 0;    // points divisor
};

// The row of a stored mode and level (mode 1 Relax, any other Desafio; a level outside 1 to
// 30 plays the nearest one).
NivelHoraDelPostre NivelDeHoraDelPostre(int modo, int nivel);

}  // namespace quivela
