/*
 * Holds the switching rule and the win test as functions of light numbers and states, with no
 * scene access.
 */
#include "Scripts/Juegos/Laboratorio/TableroLaboratorio.hpp"

#include <algorithm>

namespace quivela {

std::vector<int> LucesQueConmuta(int k) {
    if (k < 0 || k >= kLucesTablero) return {};
    const int fila = k / kLucesLado, columna = k % kLucesLado;
    std::vector<int> luces{k};
    // The edge tests stop a touch from wrapping into another row: light 4, at the end of row 0,
    // gives 4, 3 and 9, but not 5.
    if (columna != 0) luces.push_back(k - 1);
    if (fila != 0) luces.push_back(k - kLucesLado);
    if (columna != kLucesLado - 1) luces.push_back(k + 1);
    if (fila != kLucesLado - 1) luces.push_back(k + kLucesLado);
    return luces;
}

void ConmutarLuz(std::vector<int>& luces, int k) {
    for (int luz : LucesQueConmuta(k)) {
        if (luz >= static_cast<int>(luces.size())) continue;
        int& estado = luces[static_cast<std::size_t>(luz)];
        estado = estado == 1 ? 0 : 1;
    }
}

bool TodasEncendidas(const std::vector<int>& luces) {
    return luces.size() == static_cast<std::size_t>(kLucesTablero) &&
           std::none_of(luces.begin(), luces.end(), [](int l) { return l == 0; });
}

}  // namespace quivela
