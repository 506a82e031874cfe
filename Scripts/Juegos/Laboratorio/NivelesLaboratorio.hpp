#pragma once
namespace quivela {

// Set-up of one Laboratorio level.
struct NivelLaboratorio {
    int divisor = 0;  // points divisor
    int toques = 0;   // scramble touches per board
};

// The row of a stored mode and level (FilaDeNivel); the "any other" row is Relax 6 and 9
// touches, Desafio 8 and 9.
NivelLaboratorio NivelDeLaboratorio(int modo, int nivel);

}  // namespace quivela
