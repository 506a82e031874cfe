/*
 * Checks how DulceDefensa puzzles are made, from level row to sequence to candidate numbers. Fixed
 * cases pin the term arithmetic and the rows at the edges of the level table. Seeded random draws
 * then go through the same path as a puzzle: a row gives the operation and range, a draw gives six
 * terms, and some of those terms become the hidden values from which candidates are built. The
 * last test gathers many draws to see that the ends of the ranges are really reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Scripts/Juegos/DulceDefensa/NivelesDulceDefensa.hpp"
#include "Scripts/Juegos/DulceDefensa/SecuenciasDulceDefensa.hpp"
#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/TablaNiveles.hpp"
#include "engine/core/Random.hpp"

namespace quivela {
namespace {

TEST(SecuenciasDulceDefensa, TerminosPorOperacion) {
    struct Caso {
        int inicial, paso, operacion;
        std::array<int, 6> terminos;
    };
    // Each term applies the step to the one before, so the sixth has had it five times: 24 times 4
    // to the fifth power is 24576.
    constexpr Caso kCasos[] = {
        {3, 4, kSumar, {3, 7, 11, 15, 19, 23}},
        {-87, 13, kSumar, {-87, -74, -61, -48, -35, -22}},
        {10, -3, kSumar, {10, 7, 4, 1, -2, -5}},  // adding a negative step falls
        {40, 7, kRestar, {40, 33, 26, 19, 12, 5}},
        {-5, -2, kRestar, {-5, -3, -1, 1, 3, 5}},  // subtracting one rises
        {6, 0, kRestar, {6, 6, 6, 6, 6, 6}},       // step 0: all equal
        {3, 4, kMultiplicar, {3, 12, 48, 192, 768, 3072}},
        {24, 4, kMultiplicar, {24, 96, 384, 1536, 6144, 24576}},  // the largest term
    };
    for (const Caso& c : kCasos)
        EXPECT_EQ(TerminosDeSecuencia(c.inicial, c.paso, c.operacion), c.terminos)
            << c.inicial << " " << c.paso << " " << c.operacion;
}

TEST(NivelesDulceDefensa, PuntosYFilasExtremas) {
    EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, 1, NivelDeDulceDefensa(1, 1)->divisor), 333);
    const auto d16 = *NivelDeDulceDefensa(2, 16);
    EXPECT_EQ(d16.numeroHuecosSolucion, 2);
    EXPECT_EQ(d16.rangoNumeros, 2);
    EXPECT_EQ(d16.dificultadOperacion, 3);
    EXPECT_EQ(NivelDeDulceDefensa(1, 25)->numeroHuecosSolucion, 4);
    EXPECT_EQ(NivelDeDulceDefensa(1, 29)->rangoNumeros, 3);
    EXPECT_EQ(NivelDeDulceDefensa(2, 30)->divisor, 5);
    // Levels outside 1 to 30 still give a row, so the lookup is not empty for them: relax 31 has
    // divisor 4 and 3 hidden terms, desafio 0 has divisor 7 and 4 hidden terms.
    const auto otroR = *NivelDeDulceDefensa(1, 31);
    const auto otroD = *NivelDeDulceDefensa(2, 0);
    EXPECT_EQ(otroR.divisor, 4);
    EXPECT_EQ(otroR.numeroHuecosSolucion, 3);
    EXPECT_EQ(otroD.divisor, 7);
    EXPECT_EQ(otroD.numeroHuecosSolucion, 4);
    EXPECT_EQ(NivelDeDulceDefensa(0, 1)->divisor, NivelDeDulceDefensa(2, 1)->divisor);
}

// The ten candidates: the hidden values (repeats kept) and distractors, each distinct from
// every value before it and from -7 to +6 of some hidden value.
void ComprobarCandidatos(const std::vector<int>& ocultos, const std::vector<int>& c) {
    // The size comes first because the comparison below reads as many elements of c as there are
    // hidden values. A fatal failure leaves only this helper, not the test that called it.
    ASSERT_EQ(c.size(), 10u);
    ASSERT_TRUE(std::equal(ocultos.begin(), ocultos.end(), c.begin()));
    // Starts after the hidden values, since those may repeat among themselves; only distractors
    // have to be new.
    for (std::size_t i = ocultos.size(); i < c.size(); ++i) {
        ASSERT_EQ(std::count(c.begin(), c.begin() + static_cast<long>(i), c[i]), 0) << c[i];
        // Being near one hidden value is enough. With a hidden 5 the window is -2 to 11.
        ASSERT_TRUE(std::any_of(ocultos.begin(), ocultos.end(), [&](int h) {
            return c[i] - h >= -7 && c[i] - h <= 6;
        })) << c[i];
    }
}

// Every row of both modes, many seeds: terms in their bounds, and the candidate property,
// also with step 0 and four hidden terms (values repeat).
TEST(SecuenciasDulceDefensa, CadaFilaSobreMuchasSemillas) {
    // The fixed seed makes each run draw the same sequences, so a failure can be repeated.
    engine::Random random(9);
    for (int modo : {1, 2})
        for (int nivel = 1; nivel <= 30; ++nivel) {
            SCOPED_TRACE(testing::Message() << "modo " << modo << " nivel " << nivel);
            const auto n = *NivelDeDulceDefensa(modo, nivel);
            for (int i = 0; i < 200; ++i) {
                const auto s = SorteoSecuencia(random, n.dificultadOperacion, n.rangoNumeros);
                for (int t : s.terminos) {
                    ASSERT_LE(t, 24576);
                    // Only sums and subtractions have the narrow bounds; a multiplication may go
                    // up to the general limit above.
                    if (s.operacionSumORest != kMultiplicar) {
                        ASSERT_GE(t, -220);
                        ASSERT_LE(t, 219);
                    }
                }
                if (n.dificultadOperacion == 1) {
                    ASSERT_EQ(s.operacionSumORest, kSumar);
                }
                // The first terms serve as the hidden ones, because the candidates are built from
                // values alone and no slot position is passed.
                std::vector<int> ocultos(s.terminos.begin(),
                                         s.terminos.begin() + n.numeroHuecosSolucion);
                ComprobarCandidatos(ocultos, CandidatosSinBarajar(random, ocultos));
            }
        }
    // Four equal values leave 13 possible distractors, -2 to 11 without 5, for the six places to
    // fill.
    for (int i = 0; i < 200; ++i) {
        const std::vector<int> iguales{5, 5, 5, 5};
        ComprobarCandidatos(iguales, CandidatosSinBarajar(random, iguales));
    }
}

TEST(SecuenciasDulceDefensa, RangosYMultiplicacion) {
    engine::Random random(4);
    std::set<int> pasosRango3, desplazamientos;
    // Operation 3 does not have to draw a multiplication each time, so without this flag the
    // bounds inside the branch could pass without ever being tested.
    bool vistaMultiplicacion = false;
    for (int i = 0; i < 5000; ++i) {
        const auto s = SorteoSecuencia(random, 2, 3);
        ASSERT_GE(s.numeroInicial, -50);
        ASSERT_LE(s.numeroInicial, 49);
        pasosRango3.insert(s.numeroVariable);
        const auto m = SorteoSecuencia(random, 3, 4);
        if (m.operacionSumORest == kMultiplicar) {
            vistaMultiplicacion = true;
            ASSERT_GE(m.numeroInicial, 1);
            ASSERT_LE(m.numeroInicial, 24);
            ASSERT_GE(m.numeroVariable, 2);
            ASSERT_LE(m.numeroVariable, 4);
        }
        // The hidden values are far apart so that their windows, -7 to 6 and 93 to 106, cannot
        // overlap. Splitting at 50 then tells which one a distractor belongs to: 93 gives offset
        // -7.
        const auto c = CandidatosSinBarajar(random, {0, 100});
        for (std::size_t k = 2; k < c.size(); ++k)
            desplazamientos.insert(c[k] >= 50 ? c[k] - 100 : c[k]);
    }
    EXPECT_TRUE(vistaMultiplicacion);
    EXPECT_EQ(*pasosRango3.begin(), -10);
    EXPECT_EQ(*pasosRango3.rbegin(), 11);
    // A step of 0 is a legal draw and makes all six terms equal.
    EXPECT_TRUE(pasosRango3.count(0));
    // Offsets -7 to +6, never +7 (0 is a hidden value, so it is never a distractor).
    EXPECT_EQ(*desplazamientos.begin(), -7);
    EXPECT_EQ(*desplazamientos.rbegin(), 6);
    // From -7 to 6 there are 14 offsets, and leaving out 0 makes 13, so this size means every
    // allowed offset appeared.
    EXPECT_EQ(desplazamientos.size(), 13u);
}

}  // namespace
}  // namespace quivela
