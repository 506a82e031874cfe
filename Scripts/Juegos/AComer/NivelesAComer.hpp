#pragma once

namespace quivela {

// Set-up of one AComer level.
struct NivelAComer {
    int divisor = 0;        // points divisor (a hit pays threshold div divisor + 1)
    int platos = 0;         // dishes per bill
    int familia = 0;        // price family, 1 to 6
    int cuentas = 0;        // totals offered on the bill panel: 4, 6 or 8
    float velocidad = 0.f;  // dish speed factor
    bool papelera = false;  // the bin is in use
};

// The row of a stored mode and level (FilaDeNivel); a level outside 1 to 30 takes the mode's
// "any other" row.
NivelAComer NivelDeAComer(int modo, int nivel);

}  // namespace quivela
