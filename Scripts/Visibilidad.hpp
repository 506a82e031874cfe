#pragma once
#include <type_traits>

#include "engine/core/Handle.hpp"
#include "engine/core/Node.hpp"

namespace quivela {

// Shows or hides a scene object; a reference that is gone is left alone.
template <class T>
void Mostrar(const engine::Handle<T>& objeto, bool visible) {
    if (!objeto) return;
    if constexpr (std::is_same_v<T, engine::Node>)
        objeto->setActive(visible);
    else
        objeto->node().setActive(visible);
}

}  // namespace quivela
