/*
 * Builds the boards' random draws on one primitive that removes a random element from a list, so a
 * position is not drawn twice. The two draws that avoid a previous value leave their source alone
 * and repeat until the value differs, after checking that another value exists.
 */
#include "Scripts/Juegos/Piezas/Sorteos.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"

namespace quivela {

int TomarAlAzar(engine::Random& random, std::vector<int>& lista) {
    if (lista.empty()) return 0;
    // The upper end is exclusive, so k is a valid index.
    const int k = random.range(0, static_cast<int>(lista.size()));
    const int valor = lista[static_cast<std::size_t>(k)];
    lista.erase(lista.begin() + k);
    return valor;
}

void SorteoDistinto(engine::Random& random, const std::vector<int>& totales,
                    std::vector<int>& copia, std::vector<int>& elegidos, int n) {
    elegidos.clear();
    // With totales {4, 7, 9} and n = 2, drawing 7 then 4 leaves {9} in `copia` for later draws.
    copia = totales;
    for (int i = 0; i < n && !copia.empty(); ++i) elegidos.push_back(TomarAlAzar(random, copia));
}

std::vector<int> SortearHuecos(engine::Random& random, std::vector<int>& libres, int n) {
    std::vector<int> huecos;
    for (int i = 0; i < n && !libres.empty(); ++i) huecos.push_back(TomarAlAzar(random, libres));
    return huecos;
}

std::vector<int> Barajar(engine::Random& random, std::vector<int> lista) {
    std::vector<int> barajada;
    barajada.reserve(lista.size());
    while (!lista.empty()) barajada.push_back(TomarAlAzar(random, lista));
    return barajada;
}

int SorteoSinRepetir(engine::Random& random, int a, int b, int anterior) {
    int valor = random.range(a, b);
    // Without this test a range such as 3 to 4 with `anterior` 3 would loop forever.
    const bool hayOtro = b - a > 1 || (b - a == 1 && a != anterior);
    while (hayOtro && valor == anterior) valor = random.range(a, b);
    return valor;
}

int ElementoSinRepetir(engine::Random& random, std::span<const int> lista, int anterior) {
    if (lista.empty()) return 0;
    const int cuenta = static_cast<int>(lista.size());
    int valor = lista[static_cast<std::size_t>(random.range(0, cuenta))];
    // Compares values, not positions: {5, 5} after 5 has no alternative and returns 5.
    const bool hayOtro =
        std::any_of(lista.begin(), lista.end(), [&](int v) { return v != anterior; });
    while (hayOtro && valor == anterior)
        valor = lista[static_cast<std::size_t>(random.range(0, cuenta))];
    return valor;
}

}  // namespace quivela
