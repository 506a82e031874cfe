#pragma once
namespace quivela {

// Set-up of one SigueElCamino level.
struct NivelSigueElCamino {
    int divisor = 0;                 // points divisor
    int numeroObjetosSecuencia = 0;  // pictures per round
    int numeroParadasMosca = 0;      // stops of the route
    float velocidadMosca = 0.f;      // seconds per leg of the flight
};

// The row of a stored mode and level (FilaDeNivel).
NivelSigueElCamino NivelDeSigueElCamino(int modo, int nivel);

}  // namespace quivela
