/*
 * Turns a stored mode and level into the set-up of one board, read from two tables of 30 rows, one
 * per mode. Level 27 and levels without a row keep the member defaults of NivelEncuentrame, with
 * only the divisor chosen by mode.
 */
#include "Scripts/Juegos/Encuentrame/NivelesEncuentrame.hpp"

#include "Scripts/Juegos/Flujo/FilaNivel.hpp"

namespace quivela {

namespace {

struct Fila {
    int divisor;
    int cartas;
    char tipo;  // '-' none, 'r' rotate, 'c' rotate + change card, 't' rotate + change all
};

// Levels 1 to 30; level 27 is a placeholder for the default row.
constexpr Fila kRelax[30] = {
    {30, 24, '-'}, {30, 25, '-'}, {30, 26, '-'}, {30, 27, '-'}, {30, 28, '-'}, {31, 29, '-'},
    {31, 30, '-'}, {31, 31, 'r'}, {31, 32, 'r'}, {31, 33, 'r'}, {31, 34, 'r'}, {31, 35, 'r'},
    {32, 36, 'r'}, {32, 37, 'r'}, {32, 38, 'r'}, {29, 39, 'c'}, {31, 40, 'c'}, {32, 40, 'c'},
    {33, 41, 'c'}, {34, 41, 'c'}, {34, 41, 't'}, {35, 42, 't'}, {35, 42, 't'}, {35, 42, 't'},
    {36, 42, 't'}, {37, 42, 't'}, {40, 42, 't'}, {37, 42, 't'}, {38, 42, 't'}, {39, 42, 't'}};
constexpr Fila kDesafio[30] = {
    {35, 24, '-'}, {36, 25, '-'}, {37, 26, '-'}, {38, 28, '-'}, {39, 30, '-'}, {39, 31, '-'},
    {40, 32, '-'}, {41, 33, 'r'}, {42, 34, 'r'}, {43, 35, 'r'}, {44, 36, 'r'}, {36, 34, 'c'},
    {36, 34, 'c'}, {37, 35, 'c'}, {37, 35, 'c'}, {37, 36, 'c'}, {38, 36, 'c'}, {38, 37, 'c'},
    {38, 38, 'c'}, {38, 38, 'c'}, {38, 39, 't'}, {38, 39, 't'}, {39, 40, 't'}, {39, 40, 't'},
    {39, 41, 't'}, {39, 41, 't'}, {42, 42, 't'}, {40, 42, 't'}, {40, 42, 't'}, {41, 42, 't'}};

// Both tables still need a row here to keep later levels at index level - 1, but its values are
// not read; a change to level 27 has to be made in the defaults.
constexpr int kNivelSinFila = 27;

}  // namespace

NivelEncuentrame NivelDeEncuentrame(int modo, int nivel) {
    const FilaNivel fila = FilaDeNivel(modo, nivel);
    NivelEncuentrame n;
    n.divisor = fila.relax ? 40 : 42;
    if (fila.otroNivel || fila.nivel == kNivelSinFila) return n;
    // The index is in range only because otroNivel was ruled out above.
    const Fila& f = (fila.relax ? kRelax : kDesafio)[fila.nivel - 1];
    n.divisor = f.divisor;
    n.cartas = f.cartas;
    // The defaults describe a 't' level, so every flag is written again here. Relax level 16, {29,
    // 39, 'c'}, gives 39 turned cards with cambiarCarta on and both cambiarTodo and cambiarCentral
    // off.
    n.rotar = f.tipo != '-';
    n.cambiarCarta = f.tipo == 'c';
    n.cambiarTodo = f.tipo == 't';
    n.cambiarCentral = f.tipo == 't';
    return n;
}

}  // namespace quivela
