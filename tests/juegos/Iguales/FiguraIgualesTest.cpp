/*
 * Draws figures from SacarFigura with fixed seeds, so runs repeat, and checks the rules of a draw:
 * a first figure is not reported as kept, later ones repeat the previous figure about half the
 * time, and a contour or inner figure that is switched off keeps its earlier values.
 */
#include <gtest/gtest.h>

#include <array>

#include "Scripts/Juegos/Iguales/FiguraIguales.hpp"
#include "engine/core/Random.hpp"

namespace quivela {
namespace {

constexpr std::array<int, 4> kValores{1, 2, 3, 4};

TEST(FiguraIguales, LaPrimeraFiguraSiempreSeSortea) {
    engine::Random random(7);
    for (int i = 0; i < 200; ++i) {
        const auto sorteo = SacarFigura(random, kValores, {}, false, true, true);
        EXPECT_FALSE(sorteo.mantenida);
        EXPECT_GE(sorteo.figura.figura, 1);
        EXPECT_LE(sorteo.figura.figura, 4);
        EXPECT_GE(sorteo.figura.colorFiguraInterior, 1);
    }
}

TEST(FiguraIguales, SeMantieneLaMitadDeLasVecesYSiNoCambiaDeForma) {
    engine::Random random(11);
    FiguraIguales actual = SacarFigura(random, kValores, {}, false, true, true).figura;
    int mantenidas = 0;
    // Indexed by the shape number itself, 1 to 4, so slot 0 stays unused.
    std::array<int, 5> formas{};
    constexpr int kSorteos = 4000;
    for (int i = 0; i < kSorteos; ++i) {
        const auto sorteo = SacarFigura(random, kValores, actual, true, true, true);
        if (sorteo.mantenida) {
            ++mantenidas;
            const FiguraIguales& f = sorteo.figura;
            EXPECT_TRUE(f.figura == actual.figura && f.color == actual.color &&
                        f.colorContorno == actual.colorContorno &&
                        f.figuraInterior == actual.figuraInterior &&
                        f.colorFiguraInterior == actual.colorFiguraInterior);
        } else {
            ASSERT_NE(sorteo.figura.figura, actual.figura);
            ++formas[static_cast<std::size_t>(sorteo.figura.figura)];
        }
        // Each draw is compared with the one before it, so the result becomes the previous figure
        // whether it was kept or not.
        actual = sorteo.figura;
    }
    // The kept count may stray 200 from 2000. The other 2000 or so draws spread over four shapes
    // at about 500 each, so the floor of 400 catches a shape that comes up too rarely.
    EXPECT_NEAR(mantenidas, kSorteos / 2, kSorteos / 20);
    for (int forma = 1; forma <= 4; ++forma) EXPECT_GT(formas[forma], kSorteos / 10) << forma;
}

TEST(FiguraIguales, ContornoEInteriorSoloSeSorteanConSusAjustes) {
    engine::Random random(3);
    // The last three values, 4, 1 and 2, must come back in every draw.
    const FiguraIguales previa{2, 3, 4, 1, 2};
    for (int i = 0; i < 200; ++i) {
        const auto sorteo = SacarFigura(random, kValores, previa, false, false, false);
        EXPECT_EQ(sorteo.figura.colorContorno, 4);
        EXPECT_EQ(sorteo.figura.figuraInterior, 1);
        EXPECT_EQ(sorteo.figura.colorFiguraInterior, 2);
    }
}

}  // namespace
}  // namespace quivela
