#pragma once
#include <optional>

#include "Scripts/TablaNiveles.hpp"

namespace quivela {

// The row of a level table by mode: mode 1 reads `relax`, mode 2 `desafio`, levels 1 to 30;
// a level outside them takes the mode's default row. Any other mode has no row.
template <class Fila>
std::optional<Fila> FilaDeNivel(int modo, int nivel, const Fila (&relax)[kNivelMaximo],
                                const Fila (&desafio)[kNivelMaximo], const Fila& relaxPorDefecto,
                                const Fila& desafioPorDefecto) {
    if (modo != 1 && modo != 2) return std::nullopt;
    const bool esRelax = modo == 1;
    if (nivel < 1 || nivel > kNivelMaximo) return esRelax ? relaxPorDefecto : desafioPorDefecto;
    return (esRelax ? relax : desafio)[nivel - 1];
}

}  // namespace quivela
