/*
 * Pins the whole level table by comparing what NivelDeCualSoy returns for levels 1 to 30 in both
 * modes with literal rows. A deliberate change to a level's balance has to be made here as well.
 */
#include <gtest/gtest.h>

#include "Scripts/Juegos/CualSoy/NivelesCualSoy.hpp"
#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/TablaNiveles.hpp"

namespace quivela {
namespace {

// Every row of both modes: divisor, formula cards, formula length, sign rule and operand range.
TEST(NivelesCualSoy, CadaFilaDeAmbosModos) {
    // The rows below fill these fields by position, so reordering them would silently change what
    // each number is checked against.
    struct Modo {
        int divisor, tarjetas, longitud, signos, numeros;
    };
    struct Fila {
        int nivel;
        Modo relax, desafio;
    };
    // The divisor does not simply grow with the level: it drops where formulas get longer, from 12
    // to 8 at Relax 17 and from 14 to 9 at Desafio 10.
    const Fila filas[] = {
        {1, {9, 4, 1, 1, 1}, {13, 4, 1, 1, 1}},   {2, {9, 5, 1, 1, 1}, {14, 5, 1, 1, 1}},
        {3, {10, 5, 1, 1, 1}, {14, 6, 1, 1, 1}},  {4, {10, 5, 1, 1, 1}, {12, 6, 1, 1, 2}},
        {5, {10, 5, 1, 1, 2}, {12, 6, 1, 1, 2}},  {6, {10, 5, 1, 1, 2}, {13, 6, 1, 1, 2}},
        {7, {10, 5, 1, 1, 2}, {13, 7, 1, 1, 2}},  {8, {10, 6, 1, 1, 2}, {14, 7, 1, 1, 2}},
        {9, {10, 6, 1, 1, 2}, {14, 8, 1, 1, 2}},  {10, {11, 6, 1, 1, 2}, {9, 8, 2, 1, 2}},
        {11, {11, 6, 1, 1, 2}, {9, 8, 2, 1, 2}},  {12, {11, 6, 1, 1, 2}, {9, 8, 2, 1, 2}},
        {13, {12, 6, 1, 1, 2}, {9, 8, 2, 1, 3}},  {14, {12, 7, 1, 1, 2}, {10, 8, 2, 1, 3}},
        {15, {12, 7, 1, 1, 2}, {10, 8, 2, 1, 3}}, {16, {12, 7, 1, 1, 2}, {10, 8, 2, 1, 3}},
        {17, {8, 7, 2, 1, 2}, {10, 8, 2, 1, 3}},  {18, {8, 7, 2, 1, 2}, {10, 8, 2, 2, 3}},
        {19, {8, 7, 2, 1, 2}, {11, 8, 2, 2, 3}},  {20, {8, 8, 2, 1, 2}, {11, 8, 2, 2, 3}},
        {21, {9, 8, 2, 1, 2}, {11, 8, 2, 2, 3}},  {22, {10, 8, 2, 2, 2}, {13, 8, 2, 2, 3}},
        {23, {7, 8, 2, 2, 2}, {11, 8, 2, 2, 3}},  {24, {7, 8, 2, 2, 2}, {12, 8, 2, 2, 3}},
        {25, {7, 8, 2, 2, 2}, {12, 8, 2, 2, 3}},  {26, {8, 8, 2, 2, 2}, {12, 8, 2, 2, 3}},
        {27, {8, 8, 2, 2, 2}, {12, 8, 2, 2, 3}},  {28, {8, 8, 2, 2, 2}, {12, 8, 2, 2, 3}},
        {29, {8, 8, 2, 2, 2}, {12, 8, 2, 2, 3}},  {30, {9, 8, 2, 2, 2}, {13, 8, 2, 2, 3}},
    };
    for (const Fila& f : filas)
        for (int modo : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "modo " << modo << " nivel " << f.nivel);
            const Modo& m = modo == 1 ? f.relax : f.desafio;
            const auto n = NivelDeCualSoy(modo, f.nivel);
            // A missing row ends the test here, before n is dereferenced; the checks below let the
            // remaining fields and rows run after a mismatch.
            ASSERT_TRUE(n.has_value());
            EXPECT_EQ(n->divisor, m.divisor);
            EXPECT_EQ(n->numeroObjetosPanel, m.tarjetas);
            // The length counts operators: 1 means two operands and 2 means three.
            EXPECT_EQ(n->longitudRespuestas, m.longitud);
            EXPECT_EQ(n->dificultadRespuestas, m.signos);
            EXPECT_EQ(n->dificultadNumeros, m.numeros);
        }
}

}  // namespace
}  // namespace quivela
