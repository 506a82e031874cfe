#pragma once
#include <vector>

namespace engine {
class Random;
}

namespace quivela {

// The distinct draw of a round's pictures: `copia` becomes `totales`, then n times a random
// element of `copia` moves to the end of `elegidos` (emptied first). Stops early when `copia`
// runs out.
void SorteoDistinto(engine::Random& random, const std::vector<int>& totales,
                    std::vector<int>& copia, std::vector<int>& elegidos, int n);

// Places n pictures: n times a random element of `huecosLibres` (slot numbers) is taken out
// and returned, in placing order. Stops early when no slot is free.
std::vector<int> SortearHuecos(engine::Random& random, std::vector<int>& huecosLibres, int n);

// The route: `paradas` positions into the round's used slots (0 to numeroHuecos - 1), each
// drawn uniformly and drawn again while it equals the stop just before it. A slot may come
// back later (A, B, A) but never follows itself; with a single slot every stop is that slot,
// with none the route is empty.
std::vector<int> SortearRecorrido(engine::Random& random, int numeroHuecos, int paradas);

}  // namespace quivela
