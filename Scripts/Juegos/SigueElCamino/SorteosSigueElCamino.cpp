/*
 * Draws a route one stop at a time, handing SorteoSinRepetir the previous stop or, for the first,
 * -1, which matches no position.
 */
#include "Scripts/Juegos/SigueElCamino/SorteosSigueElCamino.hpp"

#include "Scripts/Juegos/Piezas/Sorteos.hpp"

namespace quivela {

std::vector<int> SortearRecorrido(engine::Random& random, int numeroHuecos, int paradas) {
    std::vector<int> recorrido;
    if (numeroHuecos <= 0) return recorrido;
    for (int i = 0; i < paradas; ++i)
        recorrido.push_back(
            SorteoSinRepetir(random, 0, numeroHuecos, recorrido.empty() ? -1 : recorrido.back()));
    return recorrido;
}

}  // namespace quivela
