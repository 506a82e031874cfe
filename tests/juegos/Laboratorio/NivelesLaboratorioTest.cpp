/*
 * Checks the laboratory's level table against a hand-written copy of levels 1 to 30 in both modes.
 * Each row's level and mode go to NivelDeLaboratorio, and the divisor that comes back is fed into
 * PuntosPorAcierto, so the points check covers the two functions together.
 */
#include <gtest/gtest.h>

#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/Juegos/Laboratorio/NivelesLaboratorio.hpp"
#include "Scripts/TablaNiveles.hpp"

namespace quivela {
namespace {

// Every row of both modes: divisor, the points of a solve before its extra 1, and the
// scramble touches.
TEST(NivelesLaboratorio, CadaFilaDeAmbosModos) {
    // The rows fill these by position, so reordering the fields would silently change what each
    // number means.
    struct Modo {
        int divisor, puntos, toques;
    };
    struct Fila {
        int nivel;
        Modo relax, desafio;
    };
    // Points depend on the mode only through the divisor: level 5 has divisor 4 and 1409 points in
    // both modes though the touches differ (4 and 5), while at level 7 divisors 4 and 5 give 2102
    // and 1681.
    const Fila filas[] = {
        {1, {3, 333, 3}, {3, 333, 3}},      {2, {4, 515, 4}, {4, 515, 4}},
        {3, {4, 796, 4}, {4, 796, 4}},      {4, {4, 1093, 4}, {4, 1093, 4}},
        {5, {4, 1409, 4}, {4, 1409, 5}},    {6, {4, 1745, 4}, {4, 1745, 5}},
        {7, {4, 2102, 4}, {5, 1681, 5}},    {8, {4, 2480, 5}, {5, 1984, 5}},
        {9, {4, 2881, 5}, {5, 2305, 5}},    {10, {4, 3308, 5}, {5, 2647, 6}},
        {11, {4, 3763, 5}, {5, 3010, 6}},   {12, {4, 4247, 5}, {5, 3398, 6}},
        {13, {4, 4764, 5}, {5, 3811, 6}},   {14, {4, 5315, 5}, {6, 3543, 6}},
        {15, {4, 5904, 5}, {6, 3936, 6}},   {16, {4, 6532, 5}, {6, 4354, 6}},
        {17, {4, 7202, 6}, {6, 4801, 6}},   {18, {4, 7916, 6}, {6, 5277, 6}},
        {19, {4, 8679, 6}, {6, 5786, 6}},   {20, {4, 9492, 6}, {6, 6328, 7}},
        {21, {4, 10359, 6}, {6, 6906, 7}},  {22, {4, 11283, 6}, {6, 7522, 7}},
        {23, {4, 12268, 6}, {6, 8178, 7}},  {24, {4, 13316, 6}, {6, 8877, 7}},
        {25, {4, 14432, 6}, {6, 9621, 7}},  {26, {4, 15620, 6}, {6, 10413, 7}},
        {27, {4, 16884, 7}, {6, 11256, 7}}, {28, {4, 18228, 7}, {6, 12152, 8}},
        {29, {4, 19656, 7}, {7, 11232, 8}}, {30, {5, 16939, 8}, {7, 12099, 9}},
    };
    for (const Fila& f : filas)
        for (int modo : {1, 2}) {
            // The checks below don't stop the loop, so one run reports each wrong row, and this
            // names its mode and level.
            SCOPED_TRACE(testing::Message() << "modo " << modo << " nivel " << f.nivel);
            const Modo& m = modo == 1 ? f.relax : f.desafio;
            const NivelLaboratorio n = NivelDeLaboratorio(modo, f.nivel);
            EXPECT_EQ(n.divisor, m.divisor);
            EXPECT_EQ(n.toques, m.toques);
            // Uses the returned divisor, not the expected one, so a wrong divisor can fail here
            // too.
            EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, f.nivel, n.divisor), m.puntos);
        }
}

}  // namespace
}  // namespace quivela
