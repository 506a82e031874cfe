#pragma once
#include <optional>

namespace quivela {

// Farms of one LlevameACasa difficulty: the animal pool 1 to N, K animals per farm and the
// points divisor of the start of play.
struct NivelLlevameACasa {
    int animales = 0;        // N
    int animalesGranja = 0;  // K
    int divisor = 0;         // D
};

// The row of a stored mode and level (FilaDeNivel); a level outside 1 to 30 plays the nearest.
NivelLlevameACasa NivelDeLlevameACasa(int modo, int nivel);

// The divisor of a refill at in-play difficulty d (clamped into 1 to 30).
int DivisorDeRecarga(int modo, int dificultad);

// The refill schedule: the difficulty the farms are refilled at after the answer that made the
// count of answers `turno`, a hit or a miss, at stored level `nivel`; none when nothing is
// refilled. The result is always within 1 to 30.
std::optional<int> DificultadDeRecarga(int modo, int nivel, int turno, bool acierto);

}  // namespace quivela
