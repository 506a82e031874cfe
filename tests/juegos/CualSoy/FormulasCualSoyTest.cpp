/*
 * Checks the arithmetic behind the formula cards, from fixed texts and values up to thousands of
 * seeded draws. A mode and level select a row from NivelDeCualSoy, three of its fields select a
 * family through FamiliaDeFormulas, and that family drives both draws. The correct formula is
 * drawn first because its value is the central number the wrong draw has to avoid.
 */
#include <gtest/gtest.h>

#include <set>

#include "Scripts/Juegos/CualSoy/FormulasCualSoy.hpp"
#include "Scripts/Juegos/CualSoy/NivelesCualSoy.hpp"
#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/TablaNiveles.hpp"
#include "engine/core/Random.hpp"

namespace quivela {
namespace {

TEST(FormulasCualSoy, TextoYValor) {
    struct Caso {
        Formula formula;
        const char* texto;
        int valor;
    };
    // Two operands are written with spaces and three without. A negative operand keeps its own
    // sign after the operator, so 5, -3, -1 with + and - reads "5+-3--1" and is worth 5 - 3 + 1 =
    // 3. Evaluation runs left to right: 7-7-7 is -7, not 7.
    const Caso kCasos[] = {
        {{{3, 1}, {'+'}}, "3 + 1", 4},          {{{4, 2}, {'-'}}, "4 - 2", 2},
        {{{1, 4}, {'-'}}, "1 - 4", -3},         {{{5, -3, -1}, {'+', '-'}}, "5+-3--1", 3},
        {{{7, 7, 7}, {'-', '-'}}, "7-7-7", -7}, {{{-12, 11, 0}, {'+', '+'}}, "-12+11+0", -1},
    };
    for (const Caso& c : kCasos) {
        EXPECT_EQ(c.formula.Texto(), c.texto);
        EXPECT_EQ(c.formula.Valor(), c.valor) << c.texto;
    }
}

TEST(FormulasCualSoy, FamiliasDeCadaTriple) {
    struct Caso {
        int lr, dr, dn;
        bool existe;
        int operandos, minimo, maximo;
        bool conHuecos;
    };
    // Triples 212 and 222 share operand count and range, so only conHuecos tells them apart.
    constexpr Caso kCasos[] = {
        {1, 1, 1, true, 2, 1, 4, false},   {1, 1, 2, true, 2, 1, 7, false},
        {2, 1, 2, true, 3, 1, 7, false},   {2, 2, 2, true, 3, 1, 7, true},
        {2, 2, 3, true, 3, -12, 11, true}, {2, 1, 3, true, 3, -12, 11, false},
        {0, 0, 0, false, 0, 0, 0, false},  {1, 2, 2, false, 0, 0, 0, false},
        {2, 1, 1, false, 0, 0, 0, false},  {1, 1, 3, false, 0, 0, 0, false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(testing::Message() << c.lr << c.dr << c.dn);
        const auto f = FamiliaDeFormulas(c.lr, c.dr, c.dn);
        ASSERT_EQ(f.has_value(), c.existe);
        // An absent family has already matched existe here; the zeros in its row are placeholders
        // and are not compared.
        if (!f) continue;
        EXPECT_EQ(f->operandos, c.operandos);
        EXPECT_EQ(f->minimo, c.minimo);
        EXPECT_EQ(f->maximo, c.maximo);
        EXPECT_EQ(f->conHuecos, c.conHuecos);
    }
}

TEST(NivelesCualSoy, PuntosYFilasPorDefecto) {
    // Relax 1 and Desafio 1 give 111 and 76 points per hit.
    EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, 1, NivelDeCualSoy(1, 1)->divisor), 111);
    EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, 1, NivelDeCualSoy(2, 1)->divisor), 76);
    // Levels 0 and 31 lie outside the 1 to 30 table and must give the same values as row 22.
    for (int nivel : {22, 0, 31}) {
        SCOPED_TRACE(nivel);
        const auto r = *NivelDeCualSoy(1, nivel);
        const auto d = *NivelDeCualSoy(2, nivel);
        EXPECT_EQ(r.divisor, 10);
        EXPECT_EQ(d.divisor, 13);
        EXPECT_EQ(r.dificultadRespuestas, 2);
        EXPECT_EQ(d.dificultadNumeros, 3);
    }
    // The neighbours of row 22 hold other divisors, so the loop above cannot pass on row 21 or 23.
    EXPECT_EQ(NivelDeCualSoy(1, 21)->divisor, 9);
    EXPECT_EQ(NivelDeCualSoy(1, 23)->divisor, 7);
    EXPECT_EQ(NivelDeCualSoy(2, 21)->divisor, 11);
    EXPECT_EQ(NivelDeCualSoy(2, 23)->divisor, 11);
    EXPECT_EQ(NivelDeCualSoy(2, 13)->dificultadNumeros, 3);
    EXPECT_EQ(NivelDeCualSoy(2, 12)->dificultadNumeros, 2);
    // Relax moves from two operands to three between these levels.
    EXPECT_EQ(NivelDeCualSoy(1, 16)->longitudRespuestas, 1);
    EXPECT_EQ(NivelDeCualSoy(1, 17)->longitudRespuestas, 2);
    // Mode 0 gets the Desafio divisor, 13, and not the 9 of Relax.
    EXPECT_EQ(NivelDeCualSoy(0, 1)->divisor, NivelDeCualSoy(2, 1)->divisor);
}

// Every row of both modes has a family; over many draws the correct formula is never worth 0
// and stays in range, no wrong formula is worth the central number, and the empty card comes
// only with the sign scheme that allows it.
TEST(NivelesCualSoy, CadaFilaDibujaFormulasValidas) {
    // The fixed seed repeats the same draws on each run. All rows share this generator, so an
    // extra draw in one row changes the draws of the rows after it.
    engine::Random random(3);
    for (int modo : {1, 2})
        for (int nivel = 1; nivel <= 30; ++nivel) {
            SCOPED_TRACE(testing::Message() << "modo " << modo << " nivel " << nivel);
            const NivelCualSoy n = *NivelDeCualSoy(modo, nivel);
            EXPECT_GE(n.numeroObjetosPanel, 4);
            EXPECT_LE(n.numeroObjetosPanel, 8);
            const auto familia = FamiliaDeFormulas(n.longitudRespuestas, n.dificultadRespuestas,
                                                   n.dificultadNumeros);
            ASSERT_TRUE(familia);
            int vacias = 0;
            for (int i = 0; i < 300; ++i) {
                const Formula correcta = SorteoFormulaCorrecta(random, *familia);
                const int central = correcta.Valor();
                ASSERT_NE(central, 0);
                ASSERT_EQ(correcta.operandos.size(), static_cast<std::size_t>(familia->operandos));
                for (int x : correcta.operandos) {
                    ASSERT_GE(x, familia->minimo);
                    ASSERT_LE(x, familia->maximo);
                }
                const auto mala = SorteoFormulaIncorrecta(random, *familia, central);
                // No value means the empty card, which has no formula to compare.
                if (!mala) {
                    ++vacias;
                    continue;
                }
                ASSERT_NE(mala->Valor(), central);
                ASSERT_NE(mala->Texto(), correcta.Texto());
            }
            if (familia->conHuecos)
                EXPECT_GT(vacias, 0);
            else
                EXPECT_EQ(vacias, 0);
        }
}

TEST(FormulasCualSoy, CentralDeRelax1) {
    engine::Random random(11);
    const FamiliaFormulas familia = *FamiliaDeFormulas(1, 1, 1);
    std::set<int> vistos;
    for (int i = 0; i < 5000; ++i) vistos.insert(SorteoFormulaCorrecta(random, familia).Valor());
    // Operands run from 1 to 4 inclusive: sums give 2 to 8 and differences -3 to 3. Zero is
    // missing because a correct formula is never worth 0.
    EXPECT_EQ(vistos, (std::set<int>{-3, -2, -1, 1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace quivela
