/*
 * Keeps a table of 30 rows and a default row for each of two modes, and hands all four to
 * FilaDeNivel, which makes the choice.
 */
#include "Scripts/Juegos/Stop/NivelesStop.hpp"

#include "Scripts/Juegos/Flujo/FilaDeNivel.hpp"

namespace quivela {

namespace {

// Levels 1 to 30: divisor, squares, family.
constexpr NivelStop kRelax[30] = {
    {4, 5, 0},  {4, 5, 0},  {5, 5, 0},  {5, 5, 0},  {5, 6, 0},  {6, 6, 0},  {6, 6, 0}, {6, 6, 0},
    {6, 6, 0},  {5, 6, 1},  {5, 6, 1},  {5, 6, 1},  {5, 7, 1},  {5, 7, 1},  {5, 8, 1}, {5, 8, 1},
    {5, 8, 1},  {5, 9, 1},  {6, 9, 1},  {6, 9, 1},  {4, 9, 2},  {4, 9, 2},  {4, 9, 2}, {4, 9, 2},
    {5, 10, 2}, {4, 10, 3}, {4, 10, 3}, {4, 11, 3}, {4, 11, 3}, {4, 11, 3},
};
// The first row is level 1, so level 4 is {6, 8, 1}: divisor 6, 8 squares filled and family 1.
constexpr NivelStop kDesafio[30] = {
    {7, 5, 0},  {7, 6, 0},  {7, 7, 0},  {6, 8, 1},  {6, 9, 1},  {7, 10, 1}, {7, 10, 1}, {6, 10, 2},
    {6, 11, 2}, {5, 11, 2}, {5, 12, 2}, {5, 12, 2}, {5, 12, 2}, {5, 12, 2}, {5, 12, 2}, {5, 12, 2},
    {5, 13, 2}, {5, 13, 2}, {6, 13, 2}, {6, 13, 2}, {4, 13, 2}, {4, 13, 2}, {4, 13, 2}, {4, 13, 2},
    {4, 14, 2}, {5, 15, 3}, {5, 15, 3}, {5, 16, 3}, {5, 17, 3}, {6, 18, 3},
};
constexpr NivelStop kRelaxPorDefecto{5, 11, 3};
// The only row that uses family 4; the numbered levels stop at 3.
constexpr NivelStop kDesafioPorDefecto{6, 18, 4};

}  // namespace

std::optional<NivelStop> NivelDeStop(int modo, int nivel) {
    return FilaDeNivel(modo, nivel, kRelax, kDesafio, kRelaxPorDefecto, kDesafioPorDefecto);
}

}  // namespace quivela
