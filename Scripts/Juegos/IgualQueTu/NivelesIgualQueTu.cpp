/*
 * Finds the set-up of a level in tables that store one row per run of levels. NivelDeIgualQueTu
 * picks the table by mode, and Buscar walks it to the first run that reaches the level.
 */
#include "Scripts/Juegos/IgualQueTu/NivelesIgualQueTu.hpp"

#include <array>

#include "Scripts/Juegos/Flujo/FilaNivel.hpp"

namespace quivela {

namespace {

// Runs of levels sharing a row: the last level of the run and its row.
struct Tramo {
    // Inclusive; the run starts just after the previous entry's last level.
    int hastaNivel;
    NivelIgualQueTu fila;
};

// Entries must stay in rising order of last level, because the search takes the first that fits.
// Each row gives model pictures, extra pictures and divisor.
constexpr std::array<Tramo, 11> kRelax{{{2, {8, 3, 3}},
                                        {4, {8, 3, 4}},
                                        {5, {8, 3, 5}},
                                        {9, {9, 3, 5}},
                                        {13, {9, 4, 5}},
                                        {16, {10, 4, 5}},
                                        {20, {10, 5, 5}},
                                        {25, {10, 6, 5}},
                                        {27, {10, 6, 6}},
                                        {29, {11, 6, 6}},
                                        {30, {12, 7, 7}}}};

constexpr std::array<Tramo, 15> kDesafio{{{1, {10, 3, 5}},
                                          {2, {10, 4, 5}},
                                          {4, {11, 5, 5}},
                                          {6, {12, 5, 5}},
                                          {8, {12, 5, 6}},
                                          {10, {13, 5, 6}},
                                          {12, {13, 6, 6}},
                                          {13, {14, 6, 6}},
                                          {16, {14, 6, 7}},
                                          {19, {15, 6, 7}},
                                          {20, {15, 6, 8}},
                                          {23, {16, 6, 8}},
                                          {28, {16, 7, 9}},
                                          {29, {16, 7, 10}},
                                          {30, {16, 7, 11}}}};

// Relax level 7 passes the runs ending at 2, 4 and 5 and stops at the one ending at 9, which gives
// {9, 3, 5}.
template <std::size_t N>
NivelIgualQueTu Buscar(const std::array<Tramo, N>& tabla, int nivel) {
    for (const Tramo& t : tabla)
        if (nivel <= t.hastaNivel) return t.fila;
    // A level above the last run gets the last row, so there is a result for any number.
    return tabla.back().fila;
}

}  // namespace

NivelIgualQueTu NivelDeIgualQueTu(int modo, int nivel) {
    const FilaNivel fila = FilaDeNivel(modo, nivel);
    return fila.relax ? Buscar(kRelax, fila.nivel) : Buscar(kDesafio, fila.nivel);
}

}  // namespace quivela
