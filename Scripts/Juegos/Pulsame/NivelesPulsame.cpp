/*
 * Turns a mode and level into a table row, and a random number into the sprite name of the next
 * object. The draw is kept apart from the choice, so TipoDeObjeto gives the same answer for the
 * same numbers.
 */
#include "Scripts/Juegos/Pulsame/NivelesPulsame.hpp"

#include "Scripts/Juegos/Flujo/FilaNivel.hpp"
#include "engine/core/Random.hpp"

namespace quivela {

namespace {

using N = NivelPulsame;

constexpr N kRelax[30] = {
    {45, 2, 0.40f}, {46, 2, 0.40f}, {47, 2, 0.40f}, {48, 2, 0.40f}, {49, 2, 0.39f}, {50, 2, 0.39f},
    {51, 3, 0.39f}, {52, 3, 0.39f}, {53, 3, 0.39f}, {54, 3, 0.39f}, {55, 3, 0.38f}, {56, 3, 0.38f},
    {56, 3, 0.38f}, {56, 3, 0.38f}, {57, 3, 0.38f}, {58, 3, 0.38f}, {58, 4, 0.37f}, {59, 4, 0.37f},
    {59, 4, 0.37f}, {60, 4, 0.37f}, {60, 4, 0.36f}, {61, 4, 0.36f}, {61, 4, 0.35f}, {62, 4, 0.35f},
    {62, 4, 0.35f}, {63, 4, 0.35f}, {63, 4, 0.35f}, {64, 4, 0.34f}, {64, 4, 0.34f}, {65, 4, 0.33f}};

constexpr N kDesafio[30] = {
    {45, 2, 0.40f},  {48, 2, 0.40f},  {51, 2, 0.40f},  {55, 2, 0.40f},  {58, 2, 0.39f},
    {60, 2, 0.38f},  {62, 3, 0.37f},  {64, 3, 0.36f},  {66, 3, 0.35f},  {68, 3, 0.34f},
    {70, 3, 0.33f},  {72, 3, 0.32f},  {74, 3, 0.32f},  {76, 3, 0.32f},  {78, 3, 0.31f},
    {80, 3, 0.31f},  {82, 4, 0.31f},  {84, 4, 0.31f},  {86, 4, 0.30f},  {88, 4, 0.30f},
    {90, 4, 0.30f},  {92, 4, 0.29f},  {94, 4, 0.29f},  {96, 4, 0.29f},  {98, 4, 0.28f},
    {100, 4, 0.28f}, {102, 4, 0.28f}, {104, 4, 0.27f}, {106, 4, 0.27f}, {110, 4, 0.26f}};

}  // namespace

NivelPulsame NivelDePulsame(int modo, int nivel) {
    const FilaNivel fila = FilaDeNivel(modo, nivel);
    // Row 0 holds level 1. The index stays inside the table because FilaDeNivel has already
    // brought the level into 1 to 30.
    return (fila.relax ? kRelax : kDesafio)[fila.nivel - 1];
}

std::string_view TipoDeObjeto(int tipos, int r) {
    // The target's share is 80 in 100 whatever the level; more kinds only split the other 20. With
    // 4 kinds, r = 5 gives the red circle, 10 the green square, 17 the triangle and 20 the target.
    if (r >= 20) return kCirculoVerde;
    switch (tipos) {
        case 2:
            return kCirculoRojo;
        case 3:
            return r < 10 ? kCirculoRojo : kCuadradoVerde;
        case 4:
            return r < 7 ? kCirculoRojo : r < 14 ? kCuadradoVerde : kTrianguloVerde;
        default:
            return kCirculoVerde;
    }
}

std::string_view SorteoTipoDeObjeto(engine::Random& random, int tipos) {
    // Returns before drawing, so an odd count of kinds leaves the random sequence where it was.
    if (tipos < 2 || tipos > 4) return kCirculoVerde;
    return TipoDeObjeto(tipos, random.range(0, 100));
}

}  // namespace quivela
