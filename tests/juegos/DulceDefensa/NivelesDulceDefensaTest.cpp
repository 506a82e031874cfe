/*
 * Compares the row that the DulceDefensa level lookup gives for levels 1 to 30 in modes 1 and 2
 * with a literal table, field by field.
 */
#include <gtest/gtest.h>

#include "Scripts/Juegos/DulceDefensa/NivelesDulceDefensa.hpp"
#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/TablaNiveles.hpp"

namespace quivela {
namespace {

// Every row of both modes: divisor, operations, number ranges and hidden terms.
TEST(NivelesDulceDefensa, CadaFilaDeAmbosModos) {
    struct Modo {
        int divisor, operacion, rango, huecos;
    };
    struct Fila {
        int nivel;
        Modo relax, desafio;
    };
    // The values do not simply grow with the level. When desafio reaches operation 3 at level 16,
    // the range falls from 4 to 2 and the hidden terms from 3 to 2; relax does likewise at level
    // 26, going from 4 hidden terms to 3. A dip here is an expected value.
    const Fila filas[] = {
        {1, {3, 1, 1, 2}, {3, 1, 1, 2}},  {2, {3, 1, 1, 2}, {4, 2, 2, 2}},
        {3, {3, 1, 2, 2}, {4, 2, 2, 2}},  {4, {3, 1, 2, 2}, {4, 2, 2, 2}},
        {5, {3, 1, 2, 2}, {4, 2, 2, 2}},  {6, {3, 1, 2, 2}, {3, 2, 3, 3}},
        {7, {3, 1, 2, 2}, {3, 2, 3, 3}},  {8, {4, 1, 2, 2}, {4, 2, 3, 3}},
        {9, {4, 1, 2, 2}, {4, 2, 3, 3}},  {10, {4, 2, 2, 2}, {4, 2, 3, 3}},
        {11, {3, 2, 2, 3}, {4, 2, 3, 3}}, {12, {3, 2, 2, 3}, {3, 2, 4, 3}},
        {13, {3, 2, 2, 3}, {3, 2, 4, 3}}, {14, {3, 2, 2, 3}, {4, 2, 4, 3}},
        {15, {3, 2, 3, 3}, {4, 2, 4, 3}}, {16, {3, 2, 3, 3}, {4, 3, 2, 2}},
        {17, {3, 2, 3, 3}, {4, 3, 3, 3}}, {18, {3, 2, 3, 3}, {4, 3, 3, 3}},
        {19, {3, 2, 3, 3}, {4, 3, 3, 3}}, {20, {2, 2, 3, 3}, {4, 3, 3, 3}},
        {21, {2, 2, 3, 3}, {4, 3, 3, 3}}, {22, {2, 2, 3, 3}, {4, 3, 3, 3}},
        {23, {2, 2, 4, 3}, {4, 3, 3, 3}}, {24, {2, 2, 4, 3}, {3, 3, 3, 4}},
        {25, {2, 2, 4, 4}, {3, 3, 3, 4}}, {26, {3, 3, 4, 3}, {4, 3, 3, 4}},
        {27, {3, 3, 4, 3}, {4, 3, 3, 4}}, {28, {3, 3, 4, 3}, {4, 3, 3, 4}},
        {29, {3, 3, 3, 3}, {5, 3, 3, 4}}, {30, {4, 3, 3, 3}, {5, 3, 4, 4}},
    };
    for (const Fila& f : filas)
        for (int modo : {1, 2}) {
            // Both modes run through the same checks, so this trace is what tells which mode and
            // level failed.
            SCOPED_TRACE(testing::Message() << "modo " << modo << " nivel " << f.nivel);
            const Modo& m = modo == 1 ? f.relax : f.desafio;
            const auto n = NivelDeDulceDefensa(modo, f.nivel);
            // The lookup result can be empty and is dereferenced below, so this has to be a fatal
            // check; a failure ends the whole test, leaving later rows unchecked.
            ASSERT_TRUE(n.has_value());
            EXPECT_EQ(n->divisor, m.divisor);
            EXPECT_EQ(n->dificultadOperacion, m.operacion);
            EXPECT_EQ(n->rangoNumeros, m.rango);
            EXPECT_EQ(n->numeroHuecosSolucion, m.huecos);
        }
}

}  // namespace
}  // namespace quivela
