/*
 * Keeps one table of set-up rows per mode and returns a copy of the row that FilaDeNivel picks for
 * a stored mode and level.
 */
#include "Scripts/Juegos/EnElEspejo/NivelesEnElEspejo.hpp"

#include "Scripts/Juegos/Flujo/FilaNivel.hpp"

namespace quivela {

namespace {

// Levels 1 to 30: divisor, pictures.
constexpr NivelEnElEspejo kRelax[30] = {
    {4, 3}, {4, 3}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4},
    {3, 5}, {3, 5}, {3, 5}, {3, 5}, {3, 5}, {4, 5}, {4, 5}, {3, 6}, {3, 6}, {3, 6},
    {3, 6}, {3, 6}, {4, 6}, {4, 6}, {4, 6}, {4, 6}, {4, 6}, {4, 6}, {4, 7}, {4, 7},
};
constexpr NivelEnElEspejo kDesafio[30] = {
    {3, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {5, 4}, {5, 4}, {5, 4}, {5, 4}, {5, 4},
    {3, 5}, {3, 5}, {4, 5}, {4, 5}, {4, 5}, {4, 5}, {5, 5}, {5, 5}, {5, 5}, {3, 6},
    {3, 6}, {3, 6}, {3, 6}, {4, 6}, {4, 6}, {5, 6}, {4, 7}, {4, 7}, {4, 7}, {5, 7},
};

}  // namespace

NivelEnElEspejo NivelDeEnElEspejo(int modo, int nivel) {
    const FilaNivel fila = FilaDeNivel(modo, nivel);
    // Levels count from 1 and rows from 0: Relax level 11 reads index 10, {3, 5}, so divisor 3 and
    // five pictures.
    return (fila.relax ? kRelax : kDesafio)[fila.nivel - 1];
}

}  // namespace quivela
