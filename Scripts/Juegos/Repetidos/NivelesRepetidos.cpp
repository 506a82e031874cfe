/*
 * Builds the set-up of a level from two sources: a table row per mode for the counts, and the
 * level number itself for the copy limit and the turning of pictures.
 */
#include "Scripts/Juegos/Repetidos/NivelesRepetidos.hpp"

#include "Scripts/Juegos/Flujo/FilaNivel.hpp"

namespace quivela {

namespace {

struct Fila {
    int divisor, fichas, repetidos;
};

// Levels 1 to 30: divisor, tiles, repeated pictures.
constexpr Fila kRelax[kNivelMaximo] = {
    {13, 24, 6}, {14, 25, 6}, {14, 26, 6}, {14, 28, 6}, {14, 30, 6}, {13, 31, 5},
    {13, 32, 5}, {13, 32, 5}, {13, 32, 6}, {13, 33, 7}, {13, 34, 7}, {13, 34, 7},
    {13, 34, 7}, {13, 35, 7}, {14, 36, 7}, {14, 36, 7}, {14, 36, 8}, {14, 37, 8},
    {14, 37, 8}, {15, 37, 8}, {15, 38, 8}, {15, 38, 8}, {15, 38, 8}, {15, 38, 8},
    {15, 39, 8}, {15, 39, 8}, {18, 40, 8}, {16, 39, 8}, {16, 40, 8}, {17, 40, 8},
};
// From level 15 on the board stays at 40 tiles, and only the divisor and the repeated pictures
// still change.
constexpr Fila kDesafio[kNivelMaximo] = {
    {16, 24, 6}, {16, 25, 6}, {17, 26, 6}, {17, 28, 6}, {17, 30, 6}, {17, 31, 5},
    {17, 32, 5}, {17, 33, 5}, {17, 34, 6}, {18, 35, 7}, {18, 36, 7}, {18, 37, 7},
    {18, 38, 7}, {19, 39, 7}, {19, 40, 7}, {20, 40, 7}, {20, 40, 8}, {20, 40, 8},
    {21, 40, 8}, {21, 40, 8}, {21, 40, 8}, {22, 40, 8}, {22, 40, 8}, {23, 40, 8},
    {23, 40, 8}, {24, 40, 8}, {27, 40, 8}, {25, 40, 8}, {25, 40, 8}, {26, 40, 8},
};

}  // namespace

NivelRepetidos NivelDeRepetidos(int modo, int nivel) {
    const FilaNivel fila = FilaDeNivel(modo, nivel);
    const Fila& f = (fila.relax ? kRelax : kDesafio)[fila.nivel - 1];
    // Levels 1 to 3 may show a picture three times, and turning starts at level 8. Desafio level 8
    // thus gives divisor 17, 33 tiles, 5 repeated pictures, pairs only, turned.
    return {f.divisor, f.fichas, f.repetidos, fila.nivel <= 3 ? 3 : 2, fila.nivel >= 8};
}

}  // namespace quivela
