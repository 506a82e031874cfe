/*
 * Holds the difficulty tables of DulceDefensa and picks a row by mode and level, with one extra
 * row for each mode for levels outside the tables. The operation kind and range feed
 * SorteoSecuencia, and the last number sets how many of the six terms are hidden.
 */
#include "Scripts/Juegos/DulceDefensa/NivelesDulceDefensa.hpp"

#include "Scripts/Juegos/Flujo/FilaDeNivel.hpp"

namespace quivela {

namespace {

// Levels 1 to 30: divisor, operation kind, range, hidden terms.
constexpr NivelDulceDefensa kRelax[30] = {
    {3, 1, 1, 2}, {3, 1, 1, 2}, {3, 1, 2, 2}, {3, 1, 2, 2}, {3, 1, 2, 2}, {3, 1, 2, 2},
    {3, 1, 2, 2}, {4, 1, 2, 2}, {4, 1, 2, 2}, {4, 2, 2, 2}, {3, 2, 2, 3}, {3, 2, 2, 3},
    {3, 2, 2, 3}, {3, 2, 2, 3}, {3, 2, 3, 3}, {3, 2, 3, 3}, {3, 2, 3, 3}, {3, 2, 3, 3},
    {3, 2, 3, 3}, {2, 2, 3, 3}, {2, 2, 3, 3}, {2, 2, 3, 3}, {2, 2, 4, 3}, {2, 2, 4, 3},
    {2, 2, 4, 4}, {3, 3, 4, 3}, {3, 3, 4, 3}, {3, 3, 4, 3}, {3, 3, 3, 3}, {4, 3, 3, 3},
};
// Harder operations come sooner here than in Relax: subtraction from level 2 instead of 10,
// multiplication from level 16 instead of 26.
constexpr NivelDulceDefensa kDesafio[30] = {
    {3, 1, 1, 2}, {4, 2, 2, 2}, {4, 2, 2, 2}, {4, 2, 2, 2}, {4, 2, 2, 2}, {3, 2, 3, 3},
    {3, 2, 3, 3}, {4, 2, 3, 3}, {4, 2, 3, 3}, {4, 2, 3, 3}, {4, 2, 3, 3}, {3, 2, 4, 3},
    {3, 2, 4, 3}, {4, 2, 4, 3}, {4, 2, 4, 3}, {4, 3, 2, 2}, {4, 3, 3, 3}, {4, 3, 3, 3},
    {4, 3, 3, 3}, {4, 3, 3, 3}, {4, 3, 3, 3}, {4, 3, 3, 3}, {4, 3, 3, 3}, {3, 3, 3, 4},
    {3, 3, 3, 4}, {4, 3, 3, 4}, {4, 3, 3, 4}, {4, 3, 3, 4}, {5, 3, 3, 4}, {5, 3, 4, 4},
};
constexpr NivelDulceDefensa kRelaxOtro{4, 3, 4, 3};
constexpr NivelDulceDefensa kDesafioOtro{7, 3, 4, 4};

}  // namespace

std::optional<NivelDulceDefensa> NivelDeDulceDefensa(int modo, int nivel) {
    // Level 10 in Desafio gives {4, 2, 3, 3}: divisor 4, add or subtract, range 3, three hidden
    // terms.
    return FilaDeNivel(modo, nivel, kRelax, kDesafio, kRelaxOtro, kDesafioOtro);
}

}  // namespace quivela
