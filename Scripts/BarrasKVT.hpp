#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace engine {
class Image;
struct Time;
}  // namespace engine

namespace quivela {

// One category's KVT bar on a scale of 1000, and what shows when it stops.
struct BarraKVT {
    int valor = 0;
    engine::Handle<engine::Image> barra;
    std::function<void()> alLlenarse;
};

// The bars of the KVT screens, one after the other in the given order: each grows from 1 at
// 500 points a second until the first frame that passes its value (a value of 1 or less
// leaves its bar untouched), then its `alLlenarse` runs. `alTerminar` runs after the last one.
engine::Routine SubirBarrasKVT(const engine::Time& tiempo, std::vector<BarraKVT> barras,
                               float esperaInicial = 0.f, std::function<void()> alTerminar = {});

}  // namespace quivela
