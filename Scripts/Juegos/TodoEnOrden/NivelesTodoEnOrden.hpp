#pragma once

namespace quivela {

// Set-up of one TodoEnOrden level.
struct NivelTodoEnOrden {
    int secuencia = 0;    // N, pictures in the sequence
    int diferentes = 0;   // M, distinct pictures it is drawn from
    int filas = 0;        // answer rows: 1 (5 buttons) or 2 (10)
    float fundido = 0.f;  // seconds each shown picture takes to fade out
    int divisor = 0;      // points divisor
};

// The row of a stored mode and level (FilaDeNivel); the table has no "any other" row, so a
// level outside 1 to 30 plays the nearest one.
NivelTodoEnOrden NivelDeTodoEnOrden(int modo, int nivel);

}  // namespace quivela
