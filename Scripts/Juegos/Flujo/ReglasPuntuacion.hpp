#pragma once
#include <optional>
#include <span>

namespace quivela {

// Points per hit at game level `nivel`: threshold of level + 1 div the game's divisor, with 1
// added for the games that say so. A divisor of 0 or less gives a quotient of 0.
int PuntosPorAcierto(std::span<const int> umbrales, int nivel, int divisor, bool masUno = false);

// What a miss takes from the score, by mode and level, from the points per hit p.
// Relax: p div 3 up to level 9, p div 2 from 10 to 24, p from 25. Desafio: p up to level 2,
// then p times 1.1, 1.25, 1.4, 1.7, 1.9, 2.2, 2.5, 3 by band, the product taken in single
// precision and rounded half to even. Level 2, between the first two bands, costs p like
// level 1. Any other mode: no deduction at all (nullopt).
std::optional<int> DeduccionPorFallo(int modo, int nivel, int puntosPorAcierto);

// The score after a miss: the deduction taken, then a score below 0 becomes 0.
struct PasoFallo {
    int puntuacion = 0;
    bool restado = false;    // a deduction was taken (label rewritten, score shakes)
    bool recortado = false;  // it went below 0 and was set to 0 (label and shake again)
};
PasoFallo AplicarFallo(int puntuacion, std::optional<int> deduccion);

// The play that reaches the top level: from level 29, a score of at least threshold 30.
bool AlcanzaNivelMaestro(std::span<const int> umbrales, int nivel, int puntuacion);

}  // namespace quivela
