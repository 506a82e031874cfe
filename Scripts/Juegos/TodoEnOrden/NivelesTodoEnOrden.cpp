/*
 * Turns a stored mode and level into the set-up of one level. FilaDeNivel picks the mode's table
 * and the level to look up, and Buscar scans that table for the run that covers it. Both tables
 * are constant and nothing is kept between calls.
 */
#include "Scripts/Juegos/TodoEnOrden/NivelesTodoEnOrden.hpp"

#include <array>

#include "Scripts/Juegos/Flujo/FilaNivel.hpp"

namespace quivela {

namespace {

// Runs of levels sharing a row: the last level of the run and its row.
struct Tramo {
    // Inclusive, and it must rise from row to row: Buscar stops at the first row that reaches the
    // level, so a row out of order would hide those after it.
    int hastaNivel;
    NivelTodoEnOrden fila;
};

constexpr std::array<Tramo, 10> kRelax{{{3, {4, 4, 1, 2.0f, 3}},
                                        {10, {5, 4, 1, 2.0f, 3}},
                                        {12, {5, 5, 1, 2.0f, 3}},
                                        {14, {5, 5, 1, 2.0f, 4}},
                                        {20, {6, 6, 2, 2.0f, 4}},
                                        {22, {6, 6, 2, 1.8f, 4}},
                                        {26, {7, 6, 2, 1.8f, 4}},
                                        {28, {7, 6, 2, 2.0f, 4}},
                                        {29, {8, 6, 2, 2.0f, 5}},
                                        {30, {8, 7, 2, 2.0f, 5}}}};

// In both tables `diferentes` stays within the buttons that `filas` gives (5 or 10). With more,
// some pictures of the sequence could be left without a button.
constexpr std::array<Tramo, 19> kDesafio{{{1, {4, 4, 1, 2.0f, 3}},
                                          {2, {5, 4, 1, 2.0f, 3}},
                                          {3, {5, 4, 1, 2.0f, 4}},
                                          {4, {5, 5, 1, 2.0f, 4}},
                                          {6, {5, 5, 1, 1.8f, 4}},
                                          {7, {6, 5, 1, 1.8f, 4}},
                                          {10, {7, 5, 1, 1.8f, 4}},
                                          {12, {8, 5, 1, 1.8f, 4}},
                                          {15, {8, 6, 2, 1.8f, 4}},
                                          {17, {8, 7, 2, 1.8f, 4}},
                                          {19, {9, 7, 2, 1.8f, 4}},
                                          {21, {9, 8, 2, 1.8f, 4}},
                                          {22, {10, 8, 2, 1.8f, 4}},
                                          {23, {10, 8, 2, 1.8f, 5}},
                                          {25, {10, 9, 2, 1.8f, 5}},
                                          {26, {10, 10, 2, 1.8f, 5}},
                                          {27, {11, 10, 2, 1.8f, 5}},
                                          {29, {11, 10, 2, 1.7f, 5}},
                                          {30, {12, 10, 2, 1.7f, 5}}}};

template <std::size_t N>
NivelTodoEnOrden Buscar(const std::array<Tramo, N>& tabla, int nivel) {
    // Level 5 of kDesafio passes the rows ending at 1, 2, 3 and 4 and stops at the one ending at
    // 6: {5, 5, 1, 1.8f, 4}. A level of 0 or less stops at the first row.
    for (const Tramo& t : tabla)
        if (nivel <= t.hastaNivel) return t.fila;
    // Reached only by a level beyond the last run, which then plays the last row.
    return tabla.back().fila;
}

}  // namespace

NivelTodoEnOrden NivelDeTodoEnOrden(int modo, int nivel) {
    const FilaNivel fila = FilaDeNivel(modo, nivel);
    return fila.relax ? Buscar(kRelax, fila.nivel) : Buscar(kDesafio, fila.nivel);
}

}  // namespace quivela
