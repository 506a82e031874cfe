#pragma once
#include <string_view>

#include "engine/core/Math.hpp"

namespace engine {
class Text;
}

namespace quivela {

// Numbers and formulas drawn turned on a board, read at a glance whatever their turn.

// Whether a turned text needs a line under it to show which way is down: it holds a 1 (a
// turned 1 looks like a 7), or it is all 0, 1, 6, 8, 9, signs and spaces with a 6 or a 9, so
// that upside down it reads as another number ("6", "68", "9 - 6").
bool SubrayarAlGirar(std::string_view texto);

// The ink of a halo around a text of colour `color`: the game's dark ink or white, whichever
// stands further from it.
engine::Color TintaDeHalo(engine::Color color);

// The halo of TintaDeHalo around `texto`, and its underline when SubrayarAlGirar.
void VestirNumeroGirado(engine::Text& texto);

}  // namespace quivela
