#pragma once
#include <algorithm>

#include "Scripts/TablaNiveles.hpp"

namespace quivela {

// Which row of a game's level table a stored mode and level play, for every game alike.
// Mode 1 plays the Relax rows and any other mode the Desafio rows (as the screens read it). A
// level 1 to 30 plays its own row; any other level (the 0 that a mode other than 1 or 2 leaves
// too) plays the table's "any other" row, or the nearest level's row in a table that has none.
// What the end of play stores is not changed by this: it follows the stored mode and level.
struct FilaNivel {
    bool relax = false;
    bool otroNivel = false;  // outside 1 to 30: the "any other" row
    int nivel = 1;           // the level clamped into 1 to 30: the nearest row
};

constexpr FilaNivel FilaDeNivel(int modo, int nivel) {
    return {modo == 1, nivel < 1 || nivel > kNivelMaximo, std::clamp(nivel, 1, kNivelMaximo)};
}

}  // namespace quivela
