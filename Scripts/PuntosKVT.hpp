#pragma once
#include <span>
#include <string>

namespace quivela {

// The mode word the screens use: "Relax" when the stored mode is 1, "Desafio" otherwise.
std::string PalabraModoPantallas(int dificultad);
// The mode's picture on the screens: the medal for Relax (1), the trophy otherwise.
const char* ImagenModo(int dificultad);

// Average of KVT values in integer division truncating toward zero. The sum is taken in 64
// bits, so extreme stored values cannot overflow.
int MediaKVT(std::span<const int> valores);

// valor + cambio, held within the range of a stored integer.
int SumaAcotada(int valor, int cambio);

}  // namespace quivela
