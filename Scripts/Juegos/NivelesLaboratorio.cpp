/*
 * Turns a mode and a level into a set-up by reading the divisor and the touches from two parallel
 * 30-entry tables of that mode.
 */
#include "Scripts/Juegos/NivelesLaboratorio.hpp"

namespace quivela {

namespace {

// Keep 30 values in each table: a shorter list still compiles and fills its tail with zeros.
constexpr int kRelaxDivisor[30] = {3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                   4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5};
constexpr int kRelaxToques[30] = {3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5,
                                  5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 8};
constexpr int kDesafioDivisor[30] = {3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 6, 6,
                                     6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7};
constexpr int kDesafioToques[30] = {3, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6,
                                    6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 9};

}  // namespace

std::optional<NivelLaboratorio> NivelDeLaboratorio(int modo, int nivel) {
    if (modo != 1 && modo != 2) return std::nullopt;
    const bool relax = modo == 1;
    if (nivel < 1 || nivel > 30) return NivelLaboratorio{relax ? 6 : 8, 9};
    const int i = nivel - 1;
    // One index serves both tables of a mode, so their entries must stay aligned: Relax level 8
    // reads index 7, divisor 4 and 5 touches.
    return relax ? NivelLaboratorio{kRelaxDivisor[i], kRelaxToques[i]}
                 : NivelLaboratorio{kDesafioDivisor[i], kDesafioToques[i]};
}

}  // namespace quivela
