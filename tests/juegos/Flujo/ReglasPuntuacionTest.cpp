/*
 * Checks the scoring rules as plain functions, with no scene or controller. A level and its
 * divisor give the points per hit, those points give the cost of a miss, and AplicarFallo takes
 * that cost from the score. The Encuentrame level table supplies the divisors, card counts and
 * flags, so a change to it or to the shared thresholds shows up here. Much of the data sits on the
 * edges of level bands or outside the table, where an off-by-one would show.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "Scripts/Juegos/Encuentrame/NivelesEncuentrame.hpp"
#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/TablaNiveles.hpp"

namespace quivela {
namespace {

// Points per hit and cards of every Encuentrame level, both modes.
TEST(ReglasPuntuacion, PuntosPorAciertoDeEncuentrame) {
    // Points are the threshold after the level divided by the divisor, with the fraction dropped.
    // Level 5 in Relax gives 5638 / 30 = 187. The values need not rise at each step: levels 26 and
    // 27 both give 1688.
    const int relaxPuntos[30] = {33,   68,   106,  145,  187,  225,  271,  320,  371,  426,
                                 485,  548,  595,  664,  738,  900,  929,  989,  1052, 1116,
                                 1218, 1289, 1402, 1521, 1603, 1688, 1688, 1970, 2069, 2171};
    const int desafioPuntos[30] = {28,   57,   86,   115,  144,  178,  210,  241,  274,  307,
                                   342,  471,  529,  574,  638,  706,  758,  833,  913,  999,
                                   1090, 1187, 1258, 1365, 1480, 1602, 1608, 1822, 1965, 2065};
    const int relaxCartas[30] = {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                 39, 40, 40, 41, 41, 41, 42, 42, 42, 42, 42, 42, 42, 42, 42};
    const int desafioCartas[30] = {24, 25, 26, 28, 30, 31, 32, 33, 34, 35, 36, 34, 34, 35, 35,
                                   36, 36, 37, 38, 38, 39, 39, 40, 40, 41, 41, 42, 42, 42, 42};
    for (int nivel = 1; nivel <= 30; ++nivel) {
        SCOPED_TRACE(nivel);
        const auto relax = NivelDeEncuentrame(1, nivel);
        const auto desafio = NivelDeEncuentrame(2, nivel);
        // Levels count from 1 and the expected arrays from 0, hence nivel - 1.
        EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, nivel, relax.divisor), relaxPuntos[nivel - 1]);
        EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, nivel, desafio.divisor),
                  desafioPuntos[nivel - 1]);
        EXPECT_EQ(relax.cartas, relaxCartas[nivel - 1]);
        EXPECT_EQ(desafio.cartas, desafioCartas[nivel - 1]);
    }
}

// Rows stand on both sides of the band edges. Rotation starts at level 8 in both modes;
// single-card changes start at 16 in Relax and 12 in Desafio; from 21 the full change replaces
// them. Levels 0 and 31 get the flags of the top band, not those of the nearest level.
TEST(ReglasPuntuacion, BanderasDeEncuentramePorTramos) {
    struct Caso {
        int modo, nivel;
        bool rotar, cambiarCarta, cambiarTodo;
    } casos[] = {
        {1, 7, false, false, false}, {1, 8, true, false, false},  {1, 15, true, false, false},
        {1, 16, true, true, false},  {1, 20, true, true, false},  {1, 21, true, false, true},
        {1, 30, true, false, true},  {2, 7, false, false, false}, {2, 8, true, false, false},
        {2, 11, true, false, false}, {2, 12, true, true, false},  {2, 21, true, false, true},
        {2, 27, true, false, true},  {1, 0, true, false, true},   {2, 31, true, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "modo " << c.modo << " nivel " << c.nivel);
        const auto n = NivelDeEncuentrame(c.modo, c.nivel);
        EXPECT_EQ(n.rotar, c.rotar);
        EXPECT_EQ(n.cambiarCarta, c.cambiarCarta);
        EXPECT_EQ(n.cambiarTodo, c.cambiarTodo);
        // The central change has no column of its own because it must match the full change.
        EXPECT_EQ(n.cambiarCentral, c.cambiarTodo);
    }
}

TEST(ReglasPuntuacion, FilaPorDefectoFueraDeLaTabla) {
    // Level 27 and any level outside 1..30 take divisor 40 (Relax) or 42 with 42 cards.
    for (int nivel : {27, 0, -3, 31, 99}) {
        EXPECT_EQ(NivelDeEncuentrame(1, nivel).divisor, 40);
        EXPECT_EQ(NivelDeEncuentrame(2, nivel).divisor, 42);
        EXPECT_EQ(NivelDeEncuentrame(2, nivel).cartas, 42);
    }
    // A mode other than 1 plays the Desafio column.
    EXPECT_EQ(NivelDeEncuentrame(0, 5).divisor, 39);
}

TEST(ReglasPuntuacion, PuntosPorAciertoVariantes) {
    EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, 1, 3), 333);
    // The last argument turns the dropped fraction into one more point: 334 instead of 333.
    EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, 1, 3, true), 334);
    EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, 30, 103), 822);
    // A threshold smaller than the divisor gives 0 points: 1 / 42 is cut to 0.
    EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, 0, 42), 0);  // T[1] = 1
    // Out of the table, the lookup is clamped; a divisor of 0 gives 0.
    EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, 50, 1), 120726);
    EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, -9, 1), 0);
    // A stored level at the ends of int reads the end of the table, never wraps round.
    EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, INT_MAX, 1), 120726);
    EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, INT_MIN, 1), 0);
    EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, 5, 0), 0);
}

// Relax divides integers, so 187 / 3 costs 62. Desafio multiplies by a factor that grows with the
// level and rounds to the nearest integer: at level 18, 2.2 * 833 = 1832.6 costs 1833. From level
// 3 on, a Desafio miss can thus cost more than a hit earns.
TEST(ReglasPuntuacion, DeduccionPorTramos) {
    struct Caso {
        int modo, nivel, p;
        // Empty means the mode has no deduction, which AplicarFallo treats differently from a
        // number.
        std::optional<int> d;
    } casos[] = {
        // Relax: p div 3 up to 9, p div 2 from 10 to 24, p from 25.
        {1, -2, 100, 33},
        {1, 9, 100, 33},
        {1, 10, 100, 50},
        {1, 24, 100, 50},
        {1, 25, 100, 100},
        {1, 40, 100, 100},
        // Desafio, with level 2 costing p as level 1 does.
        {2, 0, 100, 100},
        {2, 1, 100, 100},
        {2, 2, 100, 100},
        {2, 3, 100, 110},
        {2, 4, 100, 110},
        {2, 5, 100, 125},
        {2, 7, 100, 125},
        {2, 8, 100, 140},
        {2, 10, 100, 140},
        {2, 11, 100, 170},
        {2, 14, 100, 170},
        {2, 15, 100, 190},
        {2, 17, 100, 190},
        {2, 18, 100, 220},
        {2, 22, 100, 220},
        {2, 23, 100, 250},
        {2, 26, 100, 250},
        {2, 27, 100, 300},
        {2, 60, 100, 300},
        // Encuentrame's points.
        {1, 5, 187, 62},
        {1, 10, 426, 213},
        {2, 3, 86, 95},
        {2, 8, 241, 337},
        {2, 18, 833, 1833},
        {2, 27, 1608, 4824},
        // Single-precision products that are exactly a half go to the even neighbour.
        {2, 3, 5, 6},   // 1.1f * 5 = 5.5
        {2, 23, 1, 2},  // 2.5
        {2, 23, 3, 8},  // 7.5
        // Another mode takes no deduction at all.
        {0, 5, 100, std::nullopt},
        {3, 5, 100, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << "modo " << c.modo << " nivel " << c.nivel << " p " << c.p);
        EXPECT_EQ(DeduccionPorFallo(c.modo, c.nivel, c.p), c.d);
    }
}

// The cut flag is set when the result would fall below 0, not when it lands on it: 62 - 62 gives 0
// uncut, while 30 - 62 = -32 is raised to 0 and marked. With no deduction the score stays and both
// flags are false.
TEST(ReglasPuntuacion, FalloRecortaEnCero) {
    struct Caso {
        int puntuacion;
        std::optional<int> d;
        PasoFallo esperado;
    } casos[] = {
        {500, 62, {438, true, false}},
        {62, 62, {0, true, false}},
        {30, 62, {0, true, true}},
        {30, std::nullopt, {30, false, false}},
    };
    for (const Caso& c : casos) {
        const PasoFallo paso = AplicarFallo(c.puntuacion, c.d);
        EXPECT_EQ(paso.puntuacion, c.esperado.puntuacion);
        EXPECT_EQ(paso.restado, c.esperado.restado);
        EXPECT_EQ(paso.recortado, c.esperado.recortado);
    }
}

// Holds at level 29 alone, and from the exact threshold on: 78626 passes and 78625 does not. At
// levels 28 and 30 even 90000 points are refused, so the level must match as well as the score.
TEST(ReglasPuntuacion, NivelMaestro) {
    EXPECT_TRUE(AlcanzaNivelMaestro(kUmbralesNivel, 29, 78626));
    EXPECT_FALSE(AlcanzaNivelMaestro(kUmbralesNivel, 29, 78625));
    EXPECT_FALSE(AlcanzaNivelMaestro(kUmbralesNivel, 28, 90000));
    EXPECT_FALSE(AlcanzaNivelMaestro(kUmbralesNivel, 30, 90000));
}

}  // namespace
}  // namespace quivela
