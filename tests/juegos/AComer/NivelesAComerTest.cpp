/*
 * Checks the level table row by row: for levels 1 to 30 in both modes, the values NivelDeAComer
 * returns are compared with a literal copy kept here. The points are not part of that result, so
 * they are computed from the returned divisor and the shared threshold table. A change to either
 * the level rules or kUmbralesNivel can therefore fail a row, and the expected figures have to
 * change along with it.
 */
#include <gtest/gtest.h>

#include "Scripts/Juegos/AComer/NivelesAComer.hpp"
#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/TablaNiveles.hpp"

namespace quivela {
namespace {

// Every row of both modes: divisor, points per hit (threshold div divisor, plus 1), dishes
// per bill, price family, totals offered, dish speed and the bin.
TEST(NivelesAComer, CadaFilaDeAmbosModos) {
    // Rows fill this by position, so the field order must match the table: two swapped ints would
    // still compile and only change what is expected.
    struct Modo {
        int divisor, puntos, platos, familia, cuentas;
        float velocidad;
        // Once on, it stays on for the higher levels listed: from level 6 in relax, from level 5
        // in desafio.
        bool papelera;
    };
    struct Fila {
        int nivel;
        Modo relax, desafio;
    };
    // Both modes share one threshold per level, so equal divisors give equal points. At level 3
    // they differ: a threshold of 3184 gives 3184 / 3 + 1 = 1062 and 3184 / 4 + 1 = 797, the
    // divisions dropping the remainder.
    const Fila filas[] = {
        {1, {3, 334, 5, 1, 4, 1.0f, false}, {3, 334, 5, 1, 4, 1.3f, false}},
        {2, {3, 687, 5, 1, 4, 1.0f, false}, {3, 687, 6, 1, 4, 1.3f, false}},
        {3, {3, 1062, 5, 1, 4, 1.0f, false}, {4, 797, 5, 2, 4, 1.3f, false}},
        {4, {4, 1094, 6, 1, 4, 1.0f, false}, {4, 1094, 6, 2, 6, 1.3f, false}},
        {5, {4, 1410, 6, 1, 4, 1.0f, false}, {4, 1410, 6, 2, 6, 1.3f, true}},
        {6, {4, 1746, 6, 2, 4, 1.0f, true}, {4, 1746, 7, 3, 6, 1.3f, true}},
        {7, {4, 2103, 6, 2, 6, 1.0f, true}, {4, 2103, 7, 3, 6, 1.4f, true}},
        {8, {4, 2481, 5, 2, 6, 1.0f, true}, {4, 2481, 5, 3, 8, 1.4f, true}},
        {9, {4, 2882, 5, 2, 6, 1.0f, true}, {4, 2882, 5, 3, 8, 1.4f, true}},
        {10, {4, 3309, 5, 3, 6, 1.0f, true}, {4, 3309, 6, 3, 8, 1.4f, true}},
        {11, {4, 3764, 6, 3, 8, 1.2f, true}, {4, 3764, 6, 4, 8, 1.4f, true}},
        {12, {4, 4248, 6, 3, 8, 1.2f, true}, {4, 4248, 7, 4, 8, 1.4f, true}},
        {13, {4, 4765, 6, 3, 8, 1.2f, true}, {4, 4765, 5, 4, 8, 1.4f, true}},
        {14, {4, 5316, 6, 3, 8, 1.2f, true}, {4, 5316, 5, 4, 8, 1.4f, true}},
        {15, {4, 5905, 7, 3, 8, 1.2f, true}, {4, 5905, 6, 4, 8, 1.4f, true}},
        {16, {4, 6533, 7, 3, 8, 1.2f, true}, {4, 6533, 6, 4, 8, 1.4f, true}},
        {17, {4, 7203, 7, 3, 8, 1.2f, true}, {4, 7203, 7, 4, 8, 1.4f, true}},
        {18, {4, 7917, 7, 3, 8, 1.2f, true}, {4, 7917, 7, 4, 8, 1.4f, true}},
        {19, {4, 8680, 7, 3, 8, 1.2f, true}, {4, 8680, 8, 4, 8, 1.4f, true}},
        {20, {4, 9493, 7, 3, 8, 1.2f, true}, {5, 7595, 9, 4, 8, 1.5f, true}},
        {21, {4, 10360, 7, 3, 8, 1.2f, true}, {5, 8288, 5, 5, 8, 1.5f, true}},
        {22, {4, 11284, 6, 3, 8, 1.2f, true}, {5, 9027, 6, 5, 8, 1.5f, true}},
        {23, {4, 12269, 6, 4, 8, 1.2f, true}, {5, 9815, 6, 5, 8, 1.6f, true}},
        {24, {4, 13317, 6, 4, 8, 1.2f, true}, {5, 10654, 7, 5, 8, 1.6f, true}},
        {25, {4, 14433, 6, 4, 8, 1.3f, true}, {5, 11547, 7, 5, 8, 1.6f, true}},
        {26, {5, 12497, 7, 4, 8, 1.3f, true}, {5, 12497, 9, 5, 8, 1.6f, true}},
        {27, {5, 13508, 7, 4, 8, 1.3f, true}, {5, 13508, 5, 6, 8, 1.6f, true}},
        {28, {5, 14583, 7, 4, 8, 1.3f, true}, {5, 14583, 6, 6, 8, 1.6f, true}},
        {29, {5, 15726, 7, 4, 8, 1.3f, true}, {5, 15726, 7, 6, 8, 1.7f, true}},
        {30, {5, 16940, 8, 5, 8, 1.3f, true}, {5, 16940, 10, 6, 8, 1.8f, true}},
    };
    for (const Fila& f : filas)
        for (int modo : {1, 2}) {
            // EXPECT failures don't end the test, so one run can report many wrong cells; this
            // names the mode and level of each.
            SCOPED_TRACE(testing::Message() << "modo " << modo << " nivel " << f.nivel);
            const Modo& m = modo == 1 ? f.relax : f.desafio;
            const NivelAComer n = NivelDeAComer(modo, f.nivel);
            EXPECT_EQ(n.divisor, m.divisor);
            // Uses the returned divisor, so a wrong one usually fails here as well as above.
            EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, f.nivel, n.divisor, true), m.puntos);
            EXPECT_EQ(n.platos, m.platos);
            EXPECT_EQ(n.familia, m.familia);
            EXPECT_EQ(n.cuentas, m.cuentas);
            EXPECT_FLOAT_EQ(n.velocidad, m.velocidad);
            EXPECT_EQ(n.papelera, m.papelera);
        }
}

}  // namespace
}  // namespace quivela
