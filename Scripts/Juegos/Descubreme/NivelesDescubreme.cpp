/*
 * Looks up the set-up of a Descubreme level in one of two fixed tables, one for each mode.
 * FilaDeNivel turns the stored mode and level into a table choice and a row, and the answer is
 * used directly as an index, so it must stay within the 31 rows.
 */
#include "Scripts/Juegos/Descubreme/NivelesDescubreme.hpp"

#include "Scripts/Juegos/Flujo/FilaNivel.hpp"

namespace quivela {

namespace {

// Levels 1 to 30, then the "any other" row: code length, palette size, divisor.
constexpr NivelDescubreme kRelax[31] = {
    {3, 5, 3}, {4, 5, 3}, {4, 5, 3}, {4, 5, 3}, {4, 6, 3}, {4, 6, 3}, {5, 6, 3}, {5, 6, 3},
    {5, 6, 3}, {5, 6, 3}, {5, 6, 3}, {5, 6, 3}, {5, 6, 3}, {5, 6, 3}, {5, 6, 3}, {5, 6, 3},
    {5, 6, 3}, {5, 7, 3}, {5, 7, 3}, {5, 7, 3}, {5, 7, 3}, {5, 7, 4}, {5, 7, 4}, {5, 7, 4},
    {5, 7, 4}, {5, 7, 4}, {5, 7, 4}, {5, 7, 4}, {5, 7, 4}, {5, 7, 5}, {5, 7, 6},
};
constexpr NivelDescubreme kDesafio[31] = {
    {3, 5, 3}, {4, 5, 3}, {4, 5, 4}, {4, 5, 4}, {4, 6, 4}, {4, 6, 4}, {5, 6, 4}, {5, 6, 4},
    {5, 7, 4}, {5, 7, 4}, {5, 7, 5}, {5, 7, 5}, {5, 7, 5}, {5, 7, 5}, {5, 7, 6}, {5, 7, 6},
    {5, 7, 6}, {5, 7, 6}, {5, 7, 6}, {5, 7, 6}, {5, 7, 6}, {5, 7, 6}, {5, 7, 6}, {5, 7, 6},
    {5, 7, 7}, {5, 7, 7}, {5, 7, 7}, {5, 7, 7}, {5, 7, 7}, {5, 7, 8}, {5, 7, 9},
};

constexpr int kFilaOtroNivel = 30;

}  // namespace

NivelDescubreme NivelDeDescubreme(int modo, int nivel) {
    const FilaNivel fila = FilaDeNivel(modo, nivel);
    // Level 7 reads row 6, which is {5, 6, 3} in Relax and {5, 6, 4} in Desafio.
    return (fila.relax ? kRelax : kDesafio)[fila.otroNivel ? kFilaOtroNivel : fila.nivel - 1];
}

}  // namespace quivela
