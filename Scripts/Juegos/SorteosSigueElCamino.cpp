/*
 * Makes the random draws of a round: distinct pictures, distinct slots and a route over the slots.
 * Pictures and slots share a helper that removes what it picks, which rules out repeats, while the
 * route keeps its positions and redraws instead.
 */
#include "Scripts/Juegos/SorteosSigueElCamino.hpp"

#include "engine/core/Random.hpp"

namespace quivela {

namespace {

// The list must not be empty, which both callers check before each call. The upper bound of range
// is exclusive, so k is a valid index.
int TomarAlAzar(engine::Random& random, std::vector<int>& lista) {
    const int k = random.range(0, static_cast<int>(lista.size()));
    const int valor = lista[static_cast<std::size_t>(k)];
    lista.erase(lista.begin() + k);
    return valor;
}

}  // namespace

void SorteoDistinto(engine::Random& random, const std::vector<int>& totales,
                    std::vector<int>& copia, std::vector<int>& elegidos, int n) {
    elegidos.clear();
    copia = totales;
    for (int i = 0; i < n && !copia.empty(); ++i) elegidos.push_back(TomarAlAzar(random, copia));
}

std::vector<int> SortearHuecos(engine::Random& random, std::vector<int>& huecosLibres, int n) {
    std::vector<int> huecos;
    for (int i = 0; i < n && !huecosLibres.empty(); ++i)
        huecos.push_back(TomarAlAzar(random, huecosLibres));
    return huecos;
}

std::vector<int> SortearRecorrido(engine::Random& random, int numeroHuecos, int paradas) {
    std::vector<int> recorrido;
    if (numeroHuecos <= 0) return recorrido;
    for (int i = 0; i < paradas; ++i) {
        int parada = random.range(0, numeroHuecos);
        // Without the size test a single slot would loop forever, since 0 would keep matching the
        // last stop.
        while (numeroHuecos > 1 && !recorrido.empty() && parada == recorrido.back())
            parada = random.range(0, numeroHuecos);
        recorrido.push_back(parada);
    }
    return recorrido;
}

}  // namespace quivela
