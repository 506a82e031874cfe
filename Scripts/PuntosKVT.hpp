#pragma once
#include <array>
#include <span>
#include <string>

namespace engine {
class SettingsStore;
}

namespace quivela {

// The mode word the screens use: "Relax" when the stored mode is 1, "Desafio" otherwise.
std::string PalabraModoPantallas(int dificultad);
// The mode's picture on the screens: the medal for Relax (1), the trophy otherwise.
const char* ImagenModo(int dificultad);

// Average of KVT values in integer division truncating toward zero. The sum is taken in 64
// bits, so extreme stored values cannot overflow.
int MediaKVT(std::span<const int> valores);

// The six KVT values of a mode word, indexed like kCategorias, as the KVT screens show them:
// read in the order Memoria, Logica, InteligenciaEspacial, Calculo, Reaccion, Concentracion
// and capped at 1000; the capped ones are stored back, in one transaction.
std::array<int, 6> LeerKVTAcotados(engine::SettingsStore& store, const std::string& modo);

// valor + cambio, held within the range of a stored integer.
int SumaAcotada(int valor, int cambio);

}  // namespace quivela
