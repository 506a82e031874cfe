/*
 * Keeps the board set-up of the 30 levels for each of the two modes; FilaDeNivel resolves the
 * stored mode and level, and the lookup returns a copy of the matching row.
 */
#include "Scripts/Juegos/EncuentraMiPareja/NivelesEncuentraMiPareja.hpp"

#include "Scripts/Juegos/Flujo/FilaNivel.hpp"

namespace quivela {

namespace {

constexpr bool V = true;   // emptied
constexpr bool C = false;  // covered again

// Levels 1 to 30: cards, observation seconds, divisor, found card.
constexpr NivelEncuentraMiPareja kRelax[kNivelMaximo] = {
    {5, 8, 10, V}, {5, 8, 11, V},  {5, 8, 12, V},  {5, 8, 13, V},  {5, 8, 14, V},  {6, 7.5, 14, V},
    {6, 7, 14, V}, {6, 7, 14, V},  {6, 7, 15, V},  {7, 7, 16, V},  {7, 7, 16, V},  {7, 7, 17, V},
    {7, 7, 17, V}, {7, 7, 17, V},  {7, 7, 18, V},  {7, 7, 18, V},  {7, 7, 18, V},  {7, 7, 18, V},
    {8, 9, 19, V}, {8, 9, 19, V},  {8, 9, 19, V},  {8, 9, 20, V},  {8, 9, 20, V},  {8, 9, 20, V},
    {8, 9, 20, V}, {9, 10, 20, V}, {9, 10, 20, C}, {9, 10, 21, C}, {9, 10, 22, C}, {10, 11, 23, C},
};
// Here found cards are covered again from level 16 on, against level 27 in kRelax.
constexpr NivelEncuentraMiPareja kDesafio[kNivelMaximo] = {
    {4, 8, 12, V},   {4, 7, 12, V},   {5, 7, 12, V},   {5, 7, 12, V},   {6, 7, 12, V},
    {7, 7, 13, V},   {7, 7, 13, V},   {7, 7, 14, V},   {7, 7, 14, V},   {7, 7, 15, V},
    {8, 7, 15, V},   {8, 7, 16, V},   {8, 7, 16, V},   {9, 7, 17, V},   {9, 7, 18, V},
    {10, 8, 19, C},  {10, 8, 19, C},  {10, 8, 19, C},  {11, 8, 19, C},  {11, 8, 20, C},
    {12, 9, 21, C},  {12, 9, 21, C},  {12, 9, 20, C},  {12, 9, 20, C},  {13, 9, 20, C},
    {13, 10, 21, C}, {14, 10, 22, C}, {14, 10, 23, C}, {15, 11, 24, C}, {15, 10, 25, C},
};

}  // namespace

NivelEncuentraMiPareja NivelDeEncuentraMiPareja(int modo, int nivel) {
    const FilaNivel fila = FilaDeNivel(modo, nivel);
    // Levels count from 1 and rows from 0: Desafio level 16 reads index 15, {10, 8, 19, C}, which
    // means ten cards, 8 s of observation, divisor 19 and found cards covered again.
    return (fila.relax ? kRelax : kDesafio)[fila.nivel - 1];
}

}  // namespace quivela
