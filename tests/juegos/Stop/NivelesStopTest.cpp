/*
 * Compares the Stop level rows of both modes with a table written out by hand, then samples the
 * random draws that a row's family selects. The two halves meet in familia: the level row gives a
 * number from 0 to 4, and the draws use it to pick the range of the target and of the squares.
 * Levels 1 to 30 use families 0 to 3; family 4 comes from the Desafio row for levels out of range.
 */
#include <gtest/gtest.h>

#include <map>

#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/Juegos/Stop/NivelesStop.hpp"
#include "Scripts/Juegos/Stop/SorteosStop.hpp"
#include "Scripts/TablaNiveles.hpp"
#include "engine/core/Random.hpp"

namespace quivela {
namespace {

// One level's expected values in both modes. The points are those of a hit before the game's own
// extra point, not the divisor: 2647 at level 10 is the threshold 13235 div 5.
struct FilaStop {
    int nivel;
    int puntosRelax, casillasRelax, familiaRelax;
    int puntosDesafio, casillasDesafio, familiaDesafio;
};

// The points column is worked out from the thresholds, so it checks every divisor.
constexpr FilaStop kTabla[] = {
    {1, 250, 5, 0, 142, 5, 0},        {2, 515, 5, 0, 294, 6, 0},
    {3, 636, 5, 0, 454, 7, 0},        {4, 875, 5, 0, 729, 8, 1},
    {5, 1127, 6, 0, 939, 9, 1},       {6, 1163, 6, 0, 997, 10, 1},
    {7, 1401, 6, 0, 1201, 10, 1},     {8, 1653, 6, 0, 1653, 10, 2},
    {9, 1921, 6, 0, 1921, 11, 2},     {10, 2647, 6, 1, 2647, 11, 2},
    {11, 3010, 6, 1, 3010, 12, 2},    {12, 3398, 6, 1, 3398, 12, 2},
    {13, 3811, 7, 1, 3811, 12, 2},    {14, 4252, 7, 1, 4252, 12, 2},
    {15, 4723, 8, 1, 4723, 12, 2},    {16, 5225, 8, 1, 5225, 12, 2},
    {17, 5761, 8, 1, 5761, 13, 2},    {18, 6333, 9, 1, 6333, 13, 2},
    {19, 5786, 9, 1, 5786, 13, 2},    {20, 6328, 9, 1, 6328, 13, 2},
    {21, 10359, 9, 2, 10359, 13, 2},  {22, 11283, 9, 2, 11283, 13, 2},
    {23, 12268, 9, 2, 12268, 13, 2},  {24, 13316, 9, 2, 13316, 13, 2},
    {25, 11546, 10, 2, 14432, 14, 2}, {26, 15620, 10, 3, 12496, 15, 3},
    {27, 16884, 10, 3, 13507, 15, 3}, {28, 18228, 11, 3, 14582, 16, 3},
    {29, 19656, 11, 3, 15725, 17, 3}, {30, 21174, 11, 3, 14116, 18, 3},
};

TEST(NivelesStop, CadaNivelDeAmbosModos) {
    for (const FilaStop& f : kTabla) {
        SCOPED_TRACE(f.nivel);
        const auto relax = NivelDeStop(1, f.nivel);
        const auto desafio = NivelDeStop(2, f.nivel);
        // Both results are tested before they are dereferenced; a missing row ends the test here.
        ASSERT_TRUE(relax && desafio);
        EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, f.nivel, relax->divisor), f.puntosRelax);
        EXPECT_EQ(relax->casillas, f.casillasRelax);
        EXPECT_EQ(relax->familia, f.familiaRelax);
        EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, f.nivel, desafio->divisor), f.puntosDesafio);
        EXPECT_EQ(desafio->casillas, f.casillasDesafio);
        EXPECT_EQ(desafio->familia, f.familiaDesafio);
    }
}

TEST(NivelesStop, FilaPorDefectoYOtroModo) {
    // Just below, just above and well below the levels 1 to 30: all must get the same default row,
    // not the nearest level's.
    for (int nivel : {0, 31, -4}) {
        const auto relax = NivelDeStop(1, nivel);
        const auto desafio = NivelDeStop(2, nivel);
        ASSERT_TRUE(relax && desafio);
        EXPECT_EQ(relax->divisor, 5);
        EXPECT_EQ(relax->casillas, 11);
        EXPECT_EQ(relax->familia, 3);
        EXPECT_EQ(desafio->divisor, 6);
        EXPECT_EQ(desafio->casillas, 18);
        EXPECT_EQ(desafio->familia, 4);
    }
    // Mode 0 is not rejected: at level 5 it gives the 9 squares of Desafio, not the 6 of Relax.
    EXPECT_EQ(NivelDeStop(0, 5)->casillas, NivelDeStop(2, 5)->casillas);
}

// Every draw lies in its family's range, a square is never 0, and every allowed value comes
// up (so the skip of 0 loses no end of the range).
TEST(SorteosStop, RangosDeCadaFamilia) {
    struct Caso {
        int familia, objMin, objMax, casMin, casMax;
    };
    constexpr Caso kCasos[] = {{0, 10, 19, 1, 4},
                               {1, 15, 29, -2, 7},
                               {2, 30, 50, -3, 15},
                               {3, 50, 70, -5, 30},
                               {4, 70, 100, -7, 50}};
    engine::Random random(7);
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.familia);
        std::map<int, int> objetivos, casillas;
        // The widest range, family 4, has 57 square values, so 20000 draws give each about 350
        // chances if they are even; far fewer draws could miss an end and fail the test.
        for (int i = 0; i < 20000; ++i) {
            ++objetivos[SorteoObjetivoStop(random, c.familia)];
            ++casillas[SorteoNumeroCasillaStop(random, c.familia)];
        }
        // The map is sorted by key, so its first and last keys are the lowest and highest values
        // drawn, and its size shows whether a value between them is missing.
        EXPECT_EQ(objetivos.begin()->first, c.objMin);
        EXPECT_EQ(objetivos.rbegin()->first, c.objMax);
        EXPECT_EQ(objetivos.size(), static_cast<std::size_t>(c.objMax - c.objMin + 1));
        EXPECT_EQ(casillas.count(0), 0u);
        EXPECT_EQ(casillas.begin()->first, c.casMin);
        EXPECT_EQ(casillas.rbegin()->first, c.casMax);
        // Zero is taken off only where the range spans it: -2 to 7 has 10 integers and 9 allowed
        // values, while 1 to 4 keeps all 4.
        const int sinCero = c.casMax - c.casMin + 1 - (c.casMin <= 0 ? 1 : 0);
        EXPECT_EQ(casillas.size(), static_cast<std::size_t>(sinCero));
    }
}

}  // namespace
}  // namespace quivela
