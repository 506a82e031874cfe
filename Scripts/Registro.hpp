#pragma once
#include "engine/core/Registry.hpp"

namespace quivela {

// Adds every behaviour class of the game under the name scene files use.
void RegistrarControladores(engine::Registry& registro);

}  // namespace quivela
