#pragma once
#include <vector>

namespace engine {
class Random;
}

namespace quivela {

// The route: `paradas` positions into the round's used slots (0 to numeroHuecos - 1), each
// drawn uniformly and drawn again while it equals the stop just before it. A slot may come
// back later (A, B, A) but never follows itself; with a single slot every stop is that slot,
// with none the route is empty.
std::vector<int> SortearRecorrido(engine::Random& random, int numeroHuecos, int paradas);

}  // namespace quivela
