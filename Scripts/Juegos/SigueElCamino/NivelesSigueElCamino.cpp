/*
 * Holds two constant tables of level settings and returns one row by value. FilaDeNivel first
 * turns the stored mode and level into a table choice, a level number and a flag for levels
 * without a row of their own, so the lookup itself only indexes.
 */
#include "Scripts/Juegos/SigueElCamino/NivelesSigueElCamino.hpp"

#include "Scripts/Juegos/Flujo/FilaNivel.hpp"

namespace quivela {

namespace {

// Levels 1 to 30, then the "any other" row.
constexpr NivelSigueElCamino kRelax[31] = {
    {18, 3, 4, 1.0f}, {19, 3, 4, 1.0f}, {21, 3, 4, 1.0f}, {23, 4, 4, 1.0f}, {25, 4, 4, 1.0f},
    {27, 4, 5, 1.0f}, {28, 4, 5, 1.0f}, {29, 4, 5, 1.0f}, {30, 4, 5, 1.0f}, {30, 5, 5, 1.0f},
    {31, 5, 5, 1.0f}, {32, 5, 5, 1.0f}, {33, 5, 6, 1.0f}, {33, 5, 6, 1.0f}, {33, 5, 6, 1.0f},
    {34, 6, 6, 1.0f}, {34, 6, 6, 1.0f}, {34, 6, 6, 1.0f}, {34, 6, 6, 1.0f}, {34, 6, 7, 1.0f},
    {35, 6, 7, 1.0f}, {35, 6, 7, 1.0f}, {35, 6, 7, 1.0f}, {35, 6, 7, 1.0f}, {35, 6, 7, 1.0f},
    {35, 7, 7, 1.0f}, {36, 7, 7, 1.0f}, {37, 7, 7, 1.0f}, {38, 7, 7, 1.0f}, {39, 8, 8, 1.0f},
    {40, 8, 8, 1.0f}};
// From level 15 on, some rows have more pictures than stops, such as 8 and 7, so their route
// cannot touch every picture.
constexpr NivelSigueElCamino kDesafio[31] = {
    {27, 4, 5, 1.0f},    {27, 5, 6, 1.0f},    {29, 5, 6, 1.0f},    {29, 5, 6, 1.0f},
    {30, 6, 6, 1.0f},    {30, 6, 6, 1.0f},    {30, 6, 7, 1.0f},    {30, 6, 7, 1.0f},
    {31, 6, 7, 1.0f},    {31, 7, 7, 1.0f},    {31, 7, 7, 0.9f},    {31, 7, 7, 0.9f},
    {32, 7, 7, 0.9f},    {32, 7, 7, 0.9f},    {32, 8, 7, 0.9f},    {33, 8, 8, 0.9f},
    {33, 8, 8, 0.9f},    {33, 8, 8, 0.7f},    {33, 8, 8, 0.9f},    {34, 9, 8, 0.8f},
    {35, 9, 8, 0.8f},    {35, 9, 9, 0.8f},    {35, 9, 9, 0.8f},    {35, 10, 9, 0.8f},
    {36, 10, 9, 0.75f},  {36, 10, 10, 0.75f}, {36, 10, 10, 0.75f}, {37, 10, 10, 0.75f},
    {38, 11, 10, 0.75f}, {39, 11, 10, 0.7f},  {40, 12, 10, 0.7f}};

// Index of the row after the 30 numbered ones; both tables need 31 entries for it.
constexpr int kFilaOtroNivel = 30;

}  // namespace

NivelSigueElCamino NivelDeSigueElCamino(int modo, int nivel) {
    const FilaNivel fila = FilaDeNivel(modo, nivel);
    // Levels count from 1 and rows from 0: Desafio level 1 reads kDesafio[0], {27, 4, 5, 1.0f}.
    return (fila.relax ? kRelax : kDesafio)[fila.otroNivel ? kFilaOtroNivel : fila.nivel - 1];
}

}  // namespace quivela
