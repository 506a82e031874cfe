/*
 * Plays the same training day once for each of two "Dificultad" values, with new assets and a new
 * harness each time. The store is filled before the first scene loads, and the scenes are then
 * driven by button taps and simulated time. Only the scoring and the end of each game are called
 * on its controller. Each step needs the scene the previous one left, so scene changes are
 * asserted and stop the test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Scripts/Claves.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// A whole day of training, headless: home, the training screen, its six games played to their
// end in the plan's order, the results, and home again. Each game scores three hits.
TEST(EntrenamientoCompleto, DeInicioAResultadosYAInicio) {
    const std::array<const char*, 6> plan = {"Iguales",    "Stop",          "Laboratorio",
                                             "IgualQueTu", "HoraDelPostre", "DeMenorAMayor"};
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        AssetsDePrueba assets;
        Harness h(OpcionesCon(assets, 3));
        auto& s = h.store();
        s.setInt("Dificultad", modo);
        s.setInt("datosInicialesCargados", 1);
        s.setInt("jugadoAyer", 1);
        s.setString("FechaUltimoEntrenamiento", "2026-12-26");
        // Keys count from 1 and the array from 0: plan[1], "Stop", goes to "JuegoAyer_2" and is
        // expected behind "botonPrueba2".
        for (std::size_t i = 0; i < plan.size(); ++i)
            s.setString("JuegoAyer_" + std::to_string(i + 1), plan[i]);

        ASSERT_TRUE(h.load("InicioGeneral"));
        ASSERT_TRUE(h.tap("botonEntrenamiento"));
        h.frames(1);
        ASSERT_EQ(h.sceneName(), "EntrenamientoDiario");

        for (std::size_t i = 0; i < plan.size(); ++i) {
            SCOPED_TRACE(plan[i]);
            ASSERT_TRUE(h.tap("botonPrueba" + std::to_string(i + 1)));
            h.frames(1);
            ASSERT_EQ(h.sceneName(), plan[i]);
            // Read on entering the game, before it ends: 1 just for the sixth, where i is 5.
            EXPECT_EQ(s.getInt("UltimoJuegoEntrenamiento"), i + 1 == plan.size() ? 1 : 0);
            EmpezarJuego(h);
            auto* juego = Controlador(h);
            ASSERT_NE(juego, nullptr);
            for (int acierto = 0; acierto < 3; ++acierto) juego->SumarPuntosAcierto();
            juego->AcabarJuego();
            h.advance(5.f);
            ASSERT_TRUE(h.tap("botonContinuarFinal"));
            h.frames(2);
            ASSERT_EQ(h.sceneName(),
                      i + 1 == plan.size() ? "ResultadoEntrenamiento" : "EntrenamientoDiario");
            if (i + 1 == plan.size()) continue;
            // Rechecks every game finished so far, so after the third (i = 2) buttons 1 to 3 must
            // still show their mark.
            for (std::size_t hecho = 0; hecho <= i; ++hecho) {
                engine::Node* boton = h.node("botonPrueba" + std::to_string(hecho + 1));
                ASSERT_NE(boton, nullptr);
                EXPECT_TRUE(boton->child(3)->activeSelf());
            }
        }

        // The results show the day's deltas of the mode (Desafio: 5 more).
        h.advance(10.f);
        const std::string palabra = PalabraModo(modo);
        for (auto c : kCategorias) {
            // In mode 2 a stored 7 must read "+12" and a stored -5 plain "0".
            const int delta = s.getInt(ClaveKVTEntreno(c, palabra)) + (modo == 2 ? 5 : 0);
            EXPECT_EQ(h.text("punto" + std::string(c) + "Entreno"),
                      delta > 0 ? "+" + std::to_string(delta) : std::to_string(delta))
                << c;
        }
        // Keeps the loop above from passing on deltas that are all 0.
        EXPECT_NE(s.getInt(ClaveKVTEntreno("Concentracion", palabra)), 0);
        ASSERT_TRUE(h.active("botonContinuar"));
        ASSERT_TRUE(h.tap("botonContinuar"));
        // The panel is optional; once it is closed, continue has to be tapped again.
        if (h.active("panelRatear")) {
            ASSERT_TRUE(h.tap("botonCerrarRatear"));
            ASSERT_TRUE(h.tap("botonContinuar"));
        }
        h.frames(2);
        EXPECT_EQ(h.sceneName(), "InicioGeneral");
        // The -1 default tells a stored 0 from a missing key.
        EXPECT_EQ(s.getInt("Entrenando", -1), 0);
        EXPECT_EQ(s.getInt("UltimoJuegoEntrenamiento", -1), 0);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(s.getInt("JugadosONo_" + std::to_string(i)), 1);
    }
}

}  // namespace
}  // namespace quivela::test
