/*
 * Pins the level table of the game: which divisor, picture count, stop count and leg time
 * NivelDeSigueElCamino returns for a mode and a level. The first test compares exact rows, so an
 * intended change to the table has to be made in its list as well. The second sweeps both modes
 * and checks only limits, which catches a row that is well copied but not playable. The tests
 * share no state and the lookup needs no scene or set-up.
 */
#include <gtest/gtest.h>

#include "Scripts/Juegos/SigueElCamino/NivelesSigueElCamino.hpp"

namespace quivela {
namespace {

// One expected row. tramo is compared with velocidadMosca, which despite its name holds the
// seconds a leg takes: 0.7 is faster than 1.0.
struct Caso {
    int modo, nivel;
    int divisor, imagenes, paradas;
    float tramo;
};

// Levels outside the table do not fail; they get a row that depends on the mode. Level 31 gives 8
// pictures and 8 stops in mode 1, while level 44 gives 12 and 10 in mode 2.
TEST(NivelesSigueElCamino, TodasLasFilas) {
    // Every level of both modes, then levels outside 1 to 30 (the "any other" row).
    const Caso casos[] = {
        {1, 1, 18, 3, 4, 1.0f},     {2, 1, 27, 4, 5, 1.0f},     {1, 2, 19, 3, 4, 1.0f},
        {2, 2, 27, 5, 6, 1.0f},     {1, 3, 21, 3, 4, 1.0f},     {2, 3, 29, 5, 6, 1.0f},
        {1, 4, 23, 4, 4, 1.0f},     {2, 4, 29, 5, 6, 1.0f},     {1, 5, 25, 4, 4, 1.0f},
        {2, 5, 30, 6, 6, 1.0f},     {1, 6, 27, 4, 5, 1.0f},     {2, 6, 30, 6, 6, 1.0f},
        {1, 7, 28, 4, 5, 1.0f},     {2, 7, 30, 6, 7, 1.0f},     {1, 8, 29, 4, 5, 1.0f},
        {2, 8, 30, 6, 7, 1.0f},     {1, 9, 30, 4, 5, 1.0f},     {2, 9, 31, 6, 7, 1.0f},
        {1, 10, 30, 5, 5, 1.0f},    {2, 10, 31, 7, 7, 1.0f},    {1, 11, 31, 5, 5, 1.0f},
        {2, 11, 31, 7, 7, 0.9f},    {1, 12, 32, 5, 5, 1.0f},    {2, 12, 31, 7, 7, 0.9f},
        {1, 13, 33, 5, 6, 1.0f},    {2, 13, 32, 7, 7, 0.9f},    {1, 14, 33, 5, 6, 1.0f},
        {2, 14, 32, 7, 7, 0.9f},    {1, 15, 33, 5, 6, 1.0f},    {2, 15, 32, 8, 7, 0.9f},
        {1, 16, 34, 6, 6, 1.0f},    {2, 16, 33, 8, 8, 0.9f},    {1, 17, 34, 6, 6, 1.0f},
        {2, 17, 33, 8, 8, 0.9f},    {1, 18, 34, 6, 6, 1.0f},    {2, 18, 33, 8, 8, 0.7f},
        {1, 19, 34, 6, 6, 1.0f},    {2, 19, 33, 8, 8, 0.9f},    {1, 20, 34, 6, 7, 1.0f},
        {2, 20, 34, 9, 8, 0.8f},    {1, 21, 35, 6, 7, 1.0f},    {2, 21, 35, 9, 8, 0.8f},
        {1, 22, 35, 6, 7, 1.0f},    {2, 22, 35, 9, 9, 0.8f},    {1, 23, 35, 6, 7, 1.0f},
        {2, 23, 35, 9, 9, 0.8f},    {1, 24, 35, 6, 7, 1.0f},    {2, 24, 35, 10, 9, 0.8f},
        {1, 25, 35, 6, 7, 1.0f},    {2, 25, 36, 10, 9, 0.75f},  {1, 26, 35, 7, 7, 1.0f},
        {2, 26, 36, 10, 10, 0.75f}, {1, 27, 36, 7, 7, 1.0f},    {2, 27, 36, 10, 10, 0.75f},
        {1, 28, 37, 7, 7, 1.0f},    {2, 28, 37, 10, 10, 0.75f}, {1, 29, 38, 7, 7, 1.0f},
        {2, 29, 38, 11, 10, 0.75f}, {1, 30, 39, 8, 8, 1.0f},    {2, 30, 39, 11, 10, 0.7f},
        {1, 0, 40, 8, 8, 1.0f},     {1, 31, 40, 8, 8, 1.0f},    {2, -1, 40, 12, 10, 0.7f},
        {2, 44, 40, 12, 10, 0.7f},
    };
    for (const Caso& c : casos) {
        // The checks do not stop at the first mismatch, so the trace tells which mode and level
        // each failure belongs to.
        SCOPED_TRACE(testing::Message() << "modo " << c.modo << " nivel " << c.nivel);
        const auto fila = NivelDeSigueElCamino(c.modo, c.nivel);
        EXPECT_EQ(fila.divisor, c.divisor);
        EXPECT_EQ(fila.numeroObjetosSecuencia, c.imagenes);
        EXPECT_EQ(fila.numeroParadasMosca, c.paradas);
        // Exact float comparison: it holds while the table stores the same literals, but a leg
        // time worked out by arithmetic could differ in the last bit.
        EXPECT_EQ(fila.velocidadMosca, c.tramo);
    }
}

// Every row must be playable: at least two pictures for a route that does not repeat a stop
// back to back, at most 17 distinct pictures and 30 slots; all Relax legs take 1 s.
TEST(NivelesSigueElCamino, TodasLasFilasCabenEnElTablero) {
    for (int modo : {1, 2}) {
        // 0 and 31 lie just outside the real levels, so the fallback row of each mode is held to
        // the same limits.
        for (int nivel = 0; nivel <= 31; ++nivel) {
            SCOPED_TRACE(testing::Message() << "modo " << modo << " nivel " << nivel);
            const auto fila = NivelDeSigueElCamino(modo, nivel);
            EXPECT_GE(fila.numeroObjetosSecuencia, 3);
            EXPECT_LE(fila.numeroObjetosSecuencia, 12);
            EXPECT_GE(fila.numeroParadasMosca, 4);
            EXPECT_LE(fila.numeroParadasMosca, 10);
            EXPECT_GT(fila.velocidadMosca, 0.f);
            // Mode 2 shortens its legs down to 0.7 s, so there only a time above zero is required.
            if (modo == 1) {
                EXPECT_EQ(fila.velocidadMosca, 1.0f);
            }
        }
    }
}

}  // namespace
}  // namespace quivela
