#pragma once
#include "Scripts/Juegos/Flujo/FilaNivel.hpp"
#include "Scripts/TablaNiveles.hpp"

namespace quivela {

// The row of a table of 30 rows per mode with an "any other" row per mode, by the one row rule
// of FilaNivel.hpp.
template <class Fila>
Fila FilaDeNivel(int modo, int nivel, const Fila (&relax)[kNivelMaximo],
                 const Fila (&desafio)[kNivelMaximo], const Fila& relaxOtro,
                 const Fila& desafioOtro) {
    const FilaNivel f = FilaDeNivel(modo, nivel);
    if (f.otroNivel) return f.relax ? relaxOtro : desafioOtro;
    return (f.relax ? relax : desafio)[f.nivel - 1];
}

}  // namespace quivela
