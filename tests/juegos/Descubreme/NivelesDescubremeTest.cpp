/*
 * Compares the Descubreme level lookup with a literal table of expected rows and feeds the divisor
 * it returns into the scoring rule, so one loop covers the level rows, the scoring function and
 * the level thresholds together.
 */
#include <gtest/gtest.h>

#include "Scripts/Juegos/Descubreme/NivelesDescubreme.hpp"
#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/TablaNiveles.hpp"

namespace quivela {
namespace {

// Every row of both modes: code length, palette size, divisor and the points a solve pays.
TEST(NivelesDescubreme, CadaFilaDeAmbosModos) {
    // The rows below fill these by position and all four are int, so reordering the fields would
    // compile and check the wrong values.
    struct Modo {
        int huecos, colores, divisor, puntos;
    };
    struct Fila {
        int nivel;
        Modo relax, desafio;
    };
    // A larger divisor pays less at the same level: level 3 pays 1061 with divisor 3 and 796 with
    // divisor 4. Points can therefore drop as levels rise, as in relax from 13812 at level 21 to
    // 11283 at level 22, where the divisor goes from 3 to 4.
    const Fila filas[] = {
        {1, {3, 5, 3, 333}, {3, 5, 3, 333}},      {2, {4, 5, 3, 686}, {4, 5, 3, 686}},
        {3, {4, 5, 3, 1061}, {4, 5, 4, 796}},     {4, {4, 5, 3, 1458}, {4, 5, 4, 1093}},
        {5, {4, 6, 3, 1879}, {4, 6, 4, 1409}},    {6, {4, 6, 3, 2326}, {4, 6, 4, 1745}},
        {7, {5, 6, 3, 2802}, {5, 6, 4, 2102}},    {8, {5, 6, 3, 3307}, {5, 6, 4, 2480}},
        {9, {5, 6, 3, 3842}, {5, 7, 4, 2881}},    {10, {5, 6, 3, 4411}, {5, 7, 4, 3308}},
        {11, {5, 6, 3, 5017}, {5, 7, 5, 3010}},   {12, {5, 6, 3, 5663}, {5, 7, 5, 3398}},
        {13, {5, 6, 3, 6352}, {5, 7, 5, 3811}},   {14, {5, 6, 3, 7087}, {5, 7, 5, 4252}},
        {15, {5, 6, 3, 7872}, {5, 7, 6, 3936}},   {16, {5, 6, 3, 8709}, {5, 7, 6, 4354}},
        {17, {5, 6, 3, 9602}, {5, 7, 6, 4801}},   {18, {5, 7, 3, 10555}, {5, 7, 6, 5277}},
        {19, {5, 7, 3, 11572}, {5, 7, 6, 5786}},  {20, {5, 7, 3, 12656}, {5, 7, 6, 6328}},
        {21, {5, 7, 3, 13812}, {5, 7, 6, 6906}},  {22, {5, 7, 4, 11283}, {5, 7, 6, 7522}},
        {23, {5, 7, 4, 12268}, {5, 7, 6, 8178}},  {24, {5, 7, 4, 13316}, {5, 7, 6, 8877}},
        {25, {5, 7, 4, 14432}, {5, 7, 7, 8247}},  {26, {5, 7, 4, 15620}, {5, 7, 7, 8926}},
        {27, {5, 7, 4, 16884}, {5, 7, 7, 9648}},  {28, {5, 7, 4, 18228}, {5, 7, 7, 10416}},
        {29, {5, 7, 4, 19656}, {5, 7, 7, 11232}}, {30, {5, 7, 5, 16939}, {5, 7, 8, 10587}},
    };
    for (const Fila& f : filas)
        for (int modo : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "modo " << modo << " nivel " << f.nivel);
            const Modo& m = modo == 1 ? f.relax : f.desafio;
            const NivelDescubreme n = NivelDeDescubreme(modo, f.nivel);
            EXPECT_EQ(n.huecos, m.huecos);
            EXPECT_EQ(n.colores, m.colores);
            EXPECT_EQ(n.divisor, m.divisor);
            // Uses the divisor from the lookup, not the expected one, so the points depend on the
            // row the lookup really gave.
            EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, f.nivel, n.divisor), m.puntos);
        }
}

}  // namespace
}  // namespace quivela
