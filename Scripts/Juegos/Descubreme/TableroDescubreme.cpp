/*
 * Draws a hidden code, builds a palette that can solve it and marks an attempt against it. The
 * functions keep no state: randomness comes from the generator passed in, and the palette is made
 * from the code, so the code must be drawn first.
 */
#include "Scripts/Juegos/Descubreme/TableroDescubreme.hpp"

#include <algorithm>

#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "engine/core/Random.hpp"

namespace quivela {

engine::Color8 ColorDeId(int id) {
    if (id < 1 || id > kColoresDescubreme) return kBlancoDefecto;
    return kColoresCodigo[static_cast<std::size_t>(id - 1)];
}

std::vector<int> MarcasDeFila(std::span<const int> codigo, std::span<const int> fila) {
    // The shorter length rules, so a code of 3 judges the first 3 of 5 slots.
    const std::size_t n = std::min(codigo.size(), fila.size());
    std::vector<int> marcas(n, kPendiente);
    std::vector<int> libres(codigo.begin(), codigo.begin() + static_cast<std::ptrdiff_t>(n));
    constexpr int kUsado = -1;
    for (std::size_t i = 0; i < n; ++i)
        if (fila[i] == libres[i]) {
            libres[i] = kUsado;
            marcas[i] = kExacto;
        }
    // Exact matches are already used up here. Code 1 2 3 against row 1 1 2 gives exact, wrong,
    // near: the second 1 finds no free 1 left.
    for (std::size_t i = 0; i < n; ++i) {
        if (marcas[i] != kPendiente) continue;
        const auto it = std::find(libres.begin(), libres.end(), fila[i]);
        if (fila[i] != 0 && it != libres.end()) {
            *it = kUsado;
            marcas[i] = kCasi;
        } else {
            marcas[i] = kFallo;
        }
    }
    return marcas;
}

std::vector<int> SortearCodigo(engine::Random& azar, int n) {
    std::vector<int> codigo;
    for (int i = 0; i < n; ++i) codigo.push_back(azar.range(1, kColoresDescubreme + 1));
    return codigo;
}

std::vector<int> ConstruirPaleta(engine::Random& azar, std::span<const int> codigo, int tamano) {
    std::vector<int> paleta;
    for (int id : codigo)
        if (std::find(paleta.begin(), paleta.end(), id) == paleta.end()) paleta.push_back(id);
    std::vector<int> resto;
    for (int id = 1; id <= kColoresDescubreme; ++id)
        if (std::find(codigo.begin(), codigo.end(), id) == codigo.end()) resto.push_back(id);
    // A size below the number of distinct code colours drops none of them.
    while (static_cast<int>(paleta.size()) < tamano && !resto.empty())
        paleta.push_back(TomarAlAzar(azar, resto));
    return Barajar(azar, paleta);
}

}  // namespace quivela
