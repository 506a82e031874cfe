#pragma once
#include <array>
#include <limits>
#include <span>

namespace quivela {

// Level thresholds: entry L is the score at which game level L begins; entry L + 1 raises
// level L to L + 1. Index 1 holds 1, not 0.
inline constexpr std::array<int, 37> kUmbralesNivel{
    0,     1,     1000,  2060,  3184,  4375,  5638,  6980,  8408,   9921,   11527, 13235, 15053,
    16991, 19058, 21263, 23617, 26128, 28808, 31667, 34717, 37970,  41438,  45134, 49072, 53266,
    57731, 62483, 67538, 72913, 78626, 84696, 91143, 97977, 105221, 112796, 120726};

inline constexpr int kNivelMaximo = 30;

// Entry i of a threshold table with i clamped into the table, so a stored level outside the
// usual range never reads past either end. An empty table reads 0.
inline int LeerUmbral(std::span<const int> tabla, int indice) {
    if (tabla.empty()) return 0;
    if (indice < 0) indice = 0;
    if (indice >= static_cast<int>(tabla.size())) indice = static_cast<int>(tabla.size()) - 1;
    return tabla[static_cast<std::size_t>(indice)];
}

// The level after `nivel`; a stored level at the int maximum stays there instead of wrapping
// round to the least int (which reads threshold 0 and counts any score as a level-up).
inline int NivelSiguiente(int nivel) {
    return nivel < std::numeric_limits<int>::max() ? nivel + 1 : nivel;
}

}  // namespace quivela
