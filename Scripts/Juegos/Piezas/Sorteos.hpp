#pragma once
#include <span>
#include <vector>

namespace engine {
class Random;
}

namespace quivela {

// Random draws the boards share. Every draw is an integer draw of the app's source.

// Takes a uniformly random element out of `lista` and returns it; 0 when `lista` is empty.
int TomarAlAzar(engine::Random& random, std::vector<int>& lista);

// The distinct draw of a board's pictures: `copia` becomes `totales`, then n times a random
// element of `copia` moves to the end of `elegidos` (emptied first). Stops early when `copia`
// runs out.
void SorteoDistinto(engine::Random& random, const std::vector<int>& totales,
                    std::vector<int>& copia, std::vector<int>& elegidos, int n);

// n elements taken out of `libres` one by one at random, in drawing order. Stops early when
// `libres` runs out.
std::vector<int> SortearHuecos(engine::Random& random, std::vector<int>& libres, int n);

// The shuffle the games use: random picks moved one by one from `lista` into a new list.
std::vector<int> Barajar(engine::Random& random, std::vector<int> lista);

// An integer from a to b - 1, drawn again while it equals `anterior`; `anterior` only when it
// is the one value of the range.
int SorteoSinRepetir(engine::Random& random, int a, int b, int anterior);

// A uniformly random element of `lista`, drawn again while it equals `anterior`; `anterior`
// only when the list holds no other value; 0 when it is empty.
int ElementoSinRepetir(engine::Random& random, std::span<const int> lista, int anterior);

}  // namespace quivela
