/*
 * Holds the level rows of the game's two modes and hands out the one for a mode and level. A row
 * sets the points divisor, the number of formula cards and the three parameters that choose the
 * formula family.
 */
#include "Scripts/Juegos/CualSoy/NivelesCualSoy.hpp"

#include "Scripts/Juegos/Flujo/FilaDeNivel.hpp"

namespace quivela {

namespace {

// Columns: divisor, formula cards, longitudRespuestas, dificultadRespuestas, dificultadNumeros.
// The last three must form a triple FamiliaDeFormulas accepts, or the board stays empty.
constexpr NivelCualSoy kRelaxPorDefecto{10, 8, 2, 2, 2};
constexpr NivelCualSoy kDesafioPorDefecto{13, 8, 2, 2, 3};

// Levels 1 to 30; level 22 is the default row.
constexpr NivelCualSoy kRelax[30] = {
    {9, 4, 1, 1, 1},  {9, 5, 1, 1, 1},  {10, 5, 1, 1, 1}, {10, 5, 1, 1, 1}, {10, 5, 1, 1, 2},
    {10, 5, 1, 1, 2}, {10, 5, 1, 1, 2}, {10, 6, 1, 1, 2}, {10, 6, 1, 1, 2}, {11, 6, 1, 1, 2},
    {11, 6, 1, 1, 2}, {11, 6, 1, 1, 2}, {12, 6, 1, 1, 2}, {12, 7, 1, 1, 2}, {12, 7, 1, 1, 2},
    {12, 7, 1, 1, 2}, {8, 7, 2, 1, 2},  {8, 7, 2, 1, 2},  {8, 7, 2, 1, 2},  {8, 8, 2, 1, 2},
    {9, 8, 2, 1, 2},  kRelaxPorDefecto, {7, 8, 2, 2, 2},  {7, 8, 2, 2, 2},  {7, 8, 2, 2, 2},
    {8, 8, 2, 2, 2},  {8, 8, 2, 2, 2},  {8, 8, 2, 2, 2},  {8, 8, 2, 2, 2},  {9, 8, 2, 2, 2},
};
// Level 13, {9, 8, 2, 1, 3}, gives eight cards with three operands from -12 to 11 and divisor 9.
constexpr NivelCualSoy kDesafio[30] = {
    {13, 4, 1, 1, 1}, {14, 5, 1, 1, 1},   {14, 6, 1, 1, 1}, {12, 6, 1, 1, 2}, {12, 6, 1, 1, 2},
    {13, 6, 1, 1, 2}, {13, 7, 1, 1, 2},   {14, 7, 1, 1, 2}, {14, 8, 1, 1, 2}, {9, 8, 2, 1, 2},
    {9, 8, 2, 1, 2},  {9, 8, 2, 1, 2},    {9, 8, 2, 1, 3},  {10, 8, 2, 1, 3}, {10, 8, 2, 1, 3},
    {10, 8, 2, 1, 3}, {10, 8, 2, 1, 3},   {10, 8, 2, 2, 3}, {11, 8, 2, 2, 3}, {11, 8, 2, 2, 3},
    {11, 8, 2, 2, 3}, kDesafioPorDefecto, {11, 8, 2, 2, 3}, {12, 8, 2, 2, 3}, {12, 8, 2, 2, 3},
    {12, 8, 2, 2, 3}, {12, 8, 2, 2, 3},   {12, 8, 2, 2, 3}, {12, 8, 2, 2, 3}, {13, 8, 2, 2, 3},
};

}  // namespace

std::optional<NivelCualSoy> NivelDeCualSoy(int modo, int nivel) {
    return FilaDeNivel(modo, nivel, kRelax, kDesafio, kRelaxPorDefecto, kDesafioPorDefecto);
}

}  // namespace quivela
