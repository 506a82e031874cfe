/*
 * Maps a mode and level to the points divisor and the number of scramble touches, using one pair
 * of 30-entry tables per mode. Both values come from the same index, so the two tables of a mode
 * must stay aligned.
 */
#include "Scripts/Juegos/Laboratorio/NivelesLaboratorio.hpp"

#include "Scripts/Juegos/Flujo/FilaNivel.hpp"

namespace quivela {

namespace {

constexpr int kRelaxDivisor[30] = {3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                   4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5};
constexpr int kRelaxToques[30] = {3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5,
                                  5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 8};
constexpr int kDesafioDivisor[30] = {3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 6, 6,
                                     6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7};
constexpr int kDesafioToques[30] = {3, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6,
                                    6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 9};

}  // namespace

NivelLaboratorio NivelDeLaboratorio(int modo, int nivel) {
    const FilaNivel fila = FilaDeNivel(modo, nivel);
    if (fila.otroNivel) return NivelLaboratorio{fila.relax ? 6 : 8, 9};
    // Levels count from 1 and the tables from 0: Relax level 30 reads index 29, divisor 5 and 8
    // touches.
    const int i = fila.nivel - 1;
    return fila.relax ? NivelLaboratorio{kRelaxDivisor[i], kRelaxToques[i]}
                      : NivelLaboratorio{kDesafioDivisor[i], kDesafioToques[i]};
}

}  // namespace quivela
