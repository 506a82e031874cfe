#pragma once
#include <array>
#include <vector>

namespace engine {
class Random;
}

namespace quivela {

// Set-up of one DeMenorAMayor level.
struct NivelDeMenorAMayor {
    int divisor = 0;         // points divisor
    int numeros = 0;         // numbers on every board
    int colores = 0;         // colour groups, 1 to 4
    int rango = 0;           // row of the number ranges, 1 to 8
    bool negativos = false;  // the signed column of the ranges
};

// The row of mode 1 (Relax) or of any other mode (Desafio); a level outside 1 to 30 takes the
// nearest of them.
NivelDeMenorAMayor NivelDeDeMenorAMayor(int modo, int nivel);

// Numbers are drawn from `minimo` to `maximo` - 1.
struct RangoNumeros {
    int minimo = 1;
    int maximo = 300;
    int Valores() const { return maximo - minimo; }
};
// A row outside 1 to 8 takes the widest range.
RangoNumeros RangoDeNumeros(int rango, bool negativos);

// The numbers of one board: `colores` groups (1 to 4) holding `numeros` numbers in all, each
// group distinct and ascending, every group at least one number. Each group's size is drawn
// only among the sizes that leave every group, drawn and still to come, room in the range;
// each group is then drawn without replacement, so no draw can loop.
std::array<std::vector<int>, 4> SacarGruposDeNumeros(engine::Random& random, int numeros,
                                                     int colores, RangoNumeros rango);

}  // namespace quivela
