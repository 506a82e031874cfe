#pragma once
#include <optional>

namespace quivela {

// Set-up of one SigueElCamino level.
struct NivelSigueElCamino {
    int divisor = 0;                 // points divisor
    int numeroObjetosSecuencia = 0;  // pictures per round
    int numeroParadasMosca = 0;      // stops of the route
    float velocidadMosca = 0.f;      // seconds per leg of the flight
};

// The row of mode 1 (Relax) or 2 (Desafio) for a level; a level outside 1 to 30 takes the
// "any other" row of its mode. Any other mode sets nothing.
std::optional<NivelSigueElCamino> NivelDeSigueElCamino(int modo, int nivel);

}  // namespace quivela
