/*
 * Turns a stored mode and level into the set-up of an Iguales level, using a table of divisors for
 * each mode and the levels from which the distractions appear.
 */
#include "Scripts/Juegos/Iguales/NivelesIguales.hpp"

#include "Scripts/Juegos/Flujo/FilaNivel.hpp"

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

NivelIguales NivelDeIguales(int modo, int nivel) {
    const FilaNivel fila = FilaDeNivel(modo, nivel);
    // Returns before the tables are read, as this row has no entry in them.
    if (fila.otroNivel) return NivelIguales{fila.relax ? 86 : 104, true, true};
    const int interior = fila.relax ? kPrimerNivelInteriorRelax : kPrimerNivelInteriorDesafio;
    // Levels start at 1 and the tables at 0: relax level 16 reads entry 15, divisor 65, with
    // contour and inner figure; level 11 of the other mode reads 75 with the contour only.
    return NivelIguales{(fila.relax ? kRelaxDivisor : kDesafioDivisor)[fila.nivel - 1],
                        fila.nivel >= kPrimerNivelContorno, fila.nivel >= interior};
}

}  // namespace quivela
