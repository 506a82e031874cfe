/*
 * Pins the difficulty rows that NivelDeIguales returns for mode 1 (Relax) and mode 2 (Desafio).
 * For levels 1 to 30 the row's divisor goes through PuntosPorAcierto with the shared level
 * thresholds, and the points and both switches are compared with a table; levels outside that
 * range are checked on the raw row.
 */
#include <gtest/gtest.h>

#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/Juegos/Iguales/NivelesIguales.hpp"
#include "Scripts/TablaNiveles.hpp"

namespace quivela {
namespace {

// One level in both modes: the Relax columns come first, then the Desafio ones. Contours start at
// level 6 in both, while the inner figure starts at 16 in Relax and at 12 in Desafio.
struct FilaEsperada {
    int nivel;
    int puntosRelax;
    bool contornoRelax, interiorRelax;
    int puntosDesafio;
    bool contornoDesafio, interiorDesafio;
};

// Points per hit and the two switches, level by level.
constexpr FilaEsperada kTabla[] = {
    {1, 25, false, false, 20, false, false},  {2, 47, false, false, 39, false, false},
    {3, 70, false, false, 58, false, false},  {4, 93, false, false, 74, false, false},
    {5, 112, false, false, 90, false, false}, {6, 134, true, false, 107, true, false},
    {7, 155, true, false, 123, true, false},  {8, 180, true, false, 141, true, false},
    {9, 205, true, false, 160, true, false},  {10, 232, true, false, 178, true, false},
    {11, 259, true, false, 200, true, false}, {12, 287, true, false, 220, true, true},
    {13, 317, true, false, 241, true, true},  {14, 342, true, false, 262, true, true},
    {15, 374, true, false, 284, true, true},  {16, 401, true, true, 307, true, true},
    {17, 436, true, true, 331, true, true},   {18, 465, true, true, 355, true, true},
    {19, 503, true, true, 381, true, true},   {20, 534, true, true, 408, true, true},
    {21, 575, true, true, 440, true, true},   {22, 609, true, true, 475, true, true},
    {23, 654, true, true, 511, true, true},   {24, 700, true, true, 549, true, true},
    {25, 749, true, true, 589, true, true},   {26, 801, true, true, 631, true, true},
    {27, 854, true, true, 675, true, true},   {28, 911, true, true, 721, true, true},
    {29, 958, true, true, 770, true, true},   {30, 1008, true, true, 822, true, true},
};

TEST(NivelesIguales, PuntosYAjustesPorNivelEnAmbosModos) {
    for (const FilaEsperada& f : kTabla) {
        SCOPED_TRACE(f.nivel);
        const auto relax = NivelDeIguales(1, f.nivel);
        const auto desafio = NivelDeIguales(2, f.nivel);
        // The points depend on the thresholds as well as on the divisor, so a change to
        // kUmbralesNivel also fails here. At level 5 the results must be 112 in Relax and 90 in
        // Desafio.
        EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, f.nivel, relax.divisor), f.puntosRelax);
        EXPECT_EQ(relax.conContornos, f.contornoRelax);
        EXPECT_EQ(relax.conFiguraInterior, f.interiorRelax);
        EXPECT_EQ(PuntosPorAcierto(kUmbralesNivel, f.nivel, desafio.divisor), f.puntosDesafio);
        EXPECT_EQ(desafio.conContornos, f.contornoDesafio);
        EXPECT_EQ(desafio.conFiguraInterior, f.interiorDesafio);
    }
}

TEST(NivelesIguales, NivelFueraDeRangoTomaLaFilaPorDefecto) {
    // 0 and 31 sit just outside the table's two ends. Level 0 does occur in play: a stored mode
    // other than 1 or 2 leaves the level at 0.
    for (int nivel : {0, -3, 31, 100}) {
        SCOPED_TRACE(nivel);
        const auto relax = NivelDeIguales(1, nivel);
        const auto desafio = NivelDeIguales(2, nivel);
        // The divisor is compared directly, so no threshold is looked up for a level outside the
        // table.
        EXPECT_EQ(relax.divisor, 86);
        EXPECT_EQ(desafio.divisor, 104);
        EXPECT_TRUE(relax.conContornos && relax.conFiguraInterior);
        EXPECT_TRUE(desafio.conContornos && desafio.conFiguraInterior);
    }
}

}  // namespace
}  // namespace quivela
