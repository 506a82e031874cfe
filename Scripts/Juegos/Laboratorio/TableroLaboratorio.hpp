#pragma once
#include <vector>

namespace quivela {

// The 5 x 5 lights of Laboratorio: light k stands in row k / 5 and column k % 5; 1 is lit,
// 0 dark.
inline constexpr int kLucesLado = 5;
inline constexpr int kLucesTablero = kLucesLado * kLucesLado;

// The lights a touch of light k switches, in switching order: k, then k - 1, k - 5, k + 1 and
// k + 5 where they exist. Empty for a k off the board.
std::vector<int> LucesQueConmuta(int k);

// Switches light k and its neighbours: a lit light goes dark, any other state lights up.
void ConmutarLuz(std::vector<int>& luces, int k);

// True when the board holds 25 lights and none of them is dark.
bool TodasEncendidas(const std::vector<int>& luces);

}  // namespace quivela
