/*
 * Tests the statistics screen, which limits the stored totals of the current mode to 1000 as it
 * loads and then fills six bars one after another. Totals are written to the store before the
 * scene opens, because the load reads and corrects them. Time is then advanced by hand to look at
 * the bars partway and at the end. The timing checks follow from a speed of 500 points a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Claves.hpp"
#include "engine/ui/Image.hpp"
#include "tests/shell/EntornoShell.hpp"

namespace quivela::prueba {
namespace {

// The filled part of a category's bar, where 1 stands for 1000 points.
float Relleno(EntornoShell& e, const std::string& categoria) {
    return e.Nodo("barra" + categoria)->get<engine::Image>()->fillAmount();
}

TEST(Estadisticas, CapsTheCurrentModeOnly) {
    EntornoShell e;
    auto& s = e.store();
    s.setInt("Dificultad", 1);
    for (auto c : kCategorias) {
        s.setInt(ClaveKVTTotal(c, "Relax"), 500);
        // The other mode is also over the limit, so limiting the wrong keys would show.
        s.setInt(ClaveKVTTotal(c, "Desafio"), 1250);
    }
    s.setInt("KVTTotalMemoriaRelax", 1250);
    s.setInt("KVTTotalLogicaRelax", -20);

    e.Abrir("Estadisticas");

    // The limit is written back to the store, while a negative total is not raised to zero. The
    // sum of 2980 over six is cut to 496.
    EXPECT_EQ(s.getInt("KVTTotalMemoriaRelax"), 1000);
    EXPECT_EQ(s.getInt("KVTTotalLogicaRelax"), -20);
    for (auto c : kCategorias) EXPECT_EQ(s.getInt(ClaveKVTTotal(c, "Desafio")), 1250);
    EXPECT_EQ(e.Texto("KVTTotalText"), "496");  // (1000 - 20 + 4 x 500) / 6
    EXPECT_TRUE(e.Visible("modoRelaxText"));
    EXPECT_FALSE(e.Visible("modoDesafioText"));
    EXPECT_EQ(e.Sprite("imagenDificultad"), "Imagenes/medalla");

    // The home screen then averages the capped value.
    s.setString("FechaUltimaVezAbierto", "2026-12-26");
    e.Abrir("InicioGeneral");
    EXPECT_EQ(e.Texto("puntosKVTText"), "496");
}

TEST(Estadisticas, BarsFillOneAfterAnotherAndLabelsAppearAsTheyStop) {
    EntornoShell e;
    auto& s = e.store();
    s.setInt("KVTTotalConcentracionDesafio", 1250);
    s.setInt("KVTTotalMemoriaDesafio", 400);
    s.setInt("KVTTotalCalculoDesafio", -20);
    s.setInt("KVTTotalInteligenciaEspacialDesafio", 1);
    s.setInt("KVTTotalLogicaDesafio", 735);
    s.setInt("KVTTotalReaccionDesafio", 250);

    e.Abrir("Estadisticas");
    // With the mode missing the screen shows the Desafio keys, text and picture.
    EXPECT_TRUE(e.Visible("modoDesafioText"));
    EXPECT_FALSE(e.Visible("modoRelaxText"));
    EXPECT_EQ(e.Sprite("imagenDificultad"), "Imagenes/trofeo");
    for (auto c : kCategorias) EXPECT_FALSE(e.Visible("KVT" + std::string(c) + "Text")) << c;

    // Half a second in, only the first bar (Concentracion) has moved.
    e.Avanzar(0.5f);
    // Half a second is 250 points, a fill near 0.25; the margins allow for the length of a frame.
    EXPECT_GT(Relleno(e, "Concentracion"), 0.2f);
    EXPECT_LT(Relleno(e, "Concentracion"), 0.3f);
    EXPECT_FLOAT_EQ(Relleno(e, "Memoria"), 0.f);
    EXPECT_FALSE(e.Visible("KVTConcentracionText"));

    // The bars need about 4.8 s in all: 2 s for the limited 1000, then 0.8, 1.47 and 0.5 s for
    // 400, 735 and 250. Totals of 1 or less take no filling time.
    e.Avanzar(6.f);
    const std::pair<const char*, const char*> textos[] = {
        {"Concentracion", "1000/1000"},     {"Memoria", "400/1000"}, {"Calculo", "-20/1000"},
        {"InteligenciaEspacial", "1/1000"}, {"Logica", "735/1000"},  {"Reaccion", "250/1000"}};
    for (const auto& [c, t] : textos) {
        EXPECT_TRUE(e.Visible(std::string("KVT") + c + "Text")) << c;
        EXPECT_EQ(e.Texto(std::string("KVT") + c + "Text"), t);
    }
    // The fill of one frame at 60 frames a second, about 0.0083. A bar stops on reaching or
    // passing its value, so 400 may end anywhere from 0.4 to 0.4083. A full bar ends at exactly 1.
    const float unPaso = 500.f / 60.f / 1000.f;
    EXPECT_FLOAT_EQ(Relleno(e, "Concentracion"), 1.f);
    EXPECT_GE(Relleno(e, "Memoria"), 0.4f);
    EXPECT_LE(Relleno(e, "Memoria"), 0.4f + unPaso + 1e-4f);
    EXPECT_GE(Relleno(e, "Logica"), 0.735f);
    EXPECT_LE(Relleno(e, "Logica"), 0.735f + unPaso + 1e-4f);
    // Values of 1 or less leave their bar untouched.
    EXPECT_FLOAT_EQ(Relleno(e, "Calculo"), 0.f);
    EXPECT_FLOAT_EQ(Relleno(e, "InteligenciaEspacial"), 0.f);
    EXPECT_EQ(e.store().getInt("KVTTotalConcentracionDesafio"), 1000);
}

TEST(Estadisticas, ExplanationAndBack) {
    EntornoShell e;
    e.store().setInt("KVTTotalMemoriaDesafio", 600);
    e.Abrir("Estadisticas");
    // Long enough for the 600 points to finish, so a low fill later can only mean a new start.
    e.Avanzar(5.f);
    ASSERT_TRUE(e.Pulsar("botonExplicacionKVT"));
    EXPECT_EQ(e.app().sceneName(), "ExplicacionKVT");
    ASSERT_TRUE(e.Pulsar("botonCerrarKVT"));
    EXPECT_EQ(e.app().sceneName(), "Estadisticas");
    // The statistics animate again from the start.
    EXPECT_LT(Relleno(e, "Memoria"), 0.02f);
    EXPECT_FALSE(e.Visible("KVTMemoriaText"));
    ASSERT_TRUE(e.Pulsar("botonAtras"));
    EXPECT_EQ(e.app().sceneName(), "InicioGeneral");
}

}  // namespace
}  // namespace quivela::prueba
