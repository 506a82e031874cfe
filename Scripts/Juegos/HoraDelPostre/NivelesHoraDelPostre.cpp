/*
 * Looks up the starting pictures and points divisor of a level in one of two tables, chosen by
 * mode.
 */
#include "Scripts/Juegos/HoraDelPostre/NivelesHoraDelPostre.hpp"

#include "Scripts/Juegos/Flujo/FilaNivel.hpp"

namespace quivela {

namespace {

// Levels 1 to 30: pictures at the start of a round, divisor.
constexpr NivelHoraDelPostre kRelax[kNivelMaximo] = {
    {5, 36}, {5, 37}, {5, 37}, {5, 37}, {5, 38}, {5, 38}, {5, 39}, {5, 39}, {5, 40}, {5, 41},
    {5, 42}, {4, 43}, {4, 43}, {4, 44}, {4, 44}, {4, 44}, {4, 45}, {4, 45}, {4, 46}, {4, 46},
    {3, 47}, {3, 48}, {3, 48}, {3, 48}, {3, 48}, {3, 49}, {3, 49}, {2, 49}, {2, 49}, {2, 50},
};
// Row order is level order. A row left out would still compile and leave a zero divisor at the
// end.
constexpr NivelHoraDelPostre kDesafio[kNivelMaximo] = {
    {5, 30}, {5, 32}, {5, 34}, {5, 36}, {5, 38}, {5, 40}, {5, 41}, {5, 42}, {4, 43}, {4, 43},
    {4, 43}, {4, 44}, {4, 44}, {4, 45}, {3, 46}, {3, 47}, {3, 48}, {3, 49}, {3, 50}, {3, 51},
    {3, 52}, {3, 53}, {2, 53}, {2, 54}, {2, 55}, {2, 56}, {2, 57}, {2, 58}, {2, 59}, {2, 60},
};

}  // namespace

NivelHoraDelPostre NivelDeHoraDelPostre(int modo, int nivel) {
    const FilaNivel fila = FilaDeNivel(modo, nivel);
    // The level counts from 1 and must be within the table: Desafio level 23 reads index 22, {2,
    // 53}.
    return (fila.relax ? kRelax : kDesafio)[fila.nivel - 1];
}

}  // namespace quivela
