/*
 * Turns a mode and a level into a set-up by reading the points divisor from a 30-entry table and
 * deriving the two figure switches from level thresholds.
 */
#include "Scripts/Juegos/NivelesIguales.hpp"

namespace quivela {

namespace {

constexpr int kRelaxDivisor[30] = {39, 43, 45, 47, 50, 52, 54, 55, 56, 57, 58, 59, 60, 62, 63,
                                   65, 66, 68, 69, 71, 72, 74, 75, 76, 77, 78, 79, 80, 82, 84};
constexpr int kDesafioDivisor[30] = {50, 52, 54, 59, 62, 65, 68,  70,  72,  74,
                                     75, 77, 79, 81, 83, 85, 87,  89,  91,  93,
                                     94, 95, 96, 97, 98, 99, 100, 101, 102, 103};

// First level with a contour, and with an inner figure, by mode.
constexpr int kPrimerNivelContorno = 6;
constexpr int kPrimerNivelInteriorRelax = 16;
constexpr int kPrimerNivelInteriorDesafio = 12;

}  // namespace

std::optional<NivelIguales> NivelDeIguales(int modo, int nivel) {
    if (modo != 1 && modo != 2) return std::nullopt;
    const bool relax = modo == 1;
    // Caught before the tables are indexed, so nivel - 1 stays within 0 to 29 below.
    if (nivel < 1 || nivel > 30) return NivelIguales{relax ? 86 : 104, true, true};
    const int interior = relax ? kPrimerNivelInteriorRelax : kPrimerNivelInteriorDesafio;
    // Level 12 shows the modes apart: Relax gives divisor 59 with a contour only (12 < 16),
    // Desafio gives 77 with both.
    return NivelIguales{(relax ? kRelaxDivisor : kDesafioDivisor)[nivel - 1],
                        nivel >= kPrimerNivelContorno, nivel >= interior};
}

}  // namespace quivela
