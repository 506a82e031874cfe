/*
 * Checks the game list scene: its random background, coin label, game buttons, rating prompt and
 * outward actions. The scene reads the store when it opens, so tests set values first and open it
 * again to see a change.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Scripts/TablaJuegos.hpp"
#include "tests/shell/EntornoShell.hpp"

namespace quivela::prueba {
namespace {

TEST(TodosLosJuegos, BackgroundIsOneOfTheFourAndEachComes) {
    EntornoShell e;
    std::map<std::string, int> vistos;
    // If the four backgrounds are equally likely, the chance that 200 openings miss one is about 4
    // * 0.75^200, far below anything a test run would meet. An unexpected sprite also fails, since
    // it adds a fifth name to the set.
    for (int i = 0; i < 200; ++i) {
        e.Abrir("TodosLosJuegos");
        ++vistos[e.Sprite("fondoJuego")];
    }
    std::set<std::string> nombres;
    for (const auto& [sprite, veces] : vistos) nombres.insert(sprite);
    EXPECT_EQ(nombres, (std::set<std::string>{"Imagenes/fondo17", "Imagenes/fondo18",
                                              "Imagenes/fondo19", "Imagenes/fondo20"}));
}

TEST(TodosLosJuegos, CoinsLabel) {
    EntornoShell e;
    e.Abrir("TodosLosJuegos");
    EXPECT_EQ(e.Texto("numeroMonedasPanelGeneral"), "0");
    e.store().setInt("Monedas", 1234);
    e.Abrir("TodosLosJuegos");
    EXPECT_EQ(e.Texto("numeroMonedasPanelGeneral"), "1234");
}

TEST(TodosLosJuegos, EachGameButtonLoadsTheSceneOfItsGame) {
    std::map<std::string, std::string> escenas;
    // An empty scene per game lets the button load it by name without running that game.
    for (const Juegos& j : TablaJuegos()) escenas[j.nombreJuego] = R"({"nodes": []})";
    EntornoShell e(escenas);
    for (const Juegos& j : TablaJuegos()) {
        e.Abrir("TodosLosJuegos");
        const auto antes = e.store().keys();
        ASSERT_TRUE(e.Pulsar("boton" + j.nombreJuego)) << j.nombreJuego;
        EXPECT_EQ(e.app().sceneName(), j.nombreJuego);
        // Only the key names are compared: opening a game must not add or remove any.
        EXPECT_EQ(e.store().keys(), antes);
    }
}

TEST(TodosLosJuegos, RatingPromptOnReturnFromAGame) {
    EntornoShell e;
    e.store().setInt("NumeroRateo", 6);
    e.Abrir("TodosLosJuegos");
    EXPECT_TRUE(e.Visible("panelRatear"));
    EXPECT_TRUE(e.Visible("fondoPanelRatear"));
    EXPECT_EQ(e.store().getInt("NumeroRateo", -1), 0);
    ASSERT_TRUE(e.Pulsar("botonCerrarRatear"));
    EXPECT_FALSE(e.Visible("panelRatear"));

    // Showing the prompt already reset the counter, so it stays hidden on the next visit.
    e.Abrir("TodosLosJuegos");
    EXPECT_FALSE(e.Visible("panelRatear"));
}

TEST(TodosLosJuegos, OutwardActionsAndBack) {
    EntornoShell e;
    e.Abrir("TodosLosJuegos");
    ASSERT_TRUE(e.Pulsar("botonMail"));
    ASSERT_TRUE(e.Pulsar("botonCompartir"));
    ASSERT_TRUE(e.Pulsar("botonValorar"));
    const auto& a = e.app().device().actions;
    // Actions are recorded in the order of the taps: mail, share, store page.
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].value, "mailto:contacto@quivela.example.com?subject=Quivela");
    EXPECT_EQ(a[1].kind, "share");
    EXPECT_EQ(a[2].value, "https://tienda.example.com/apps/quivela");
    EXPECT_EQ(e.store().getInt("Rateado", -1), 1);

    ASSERT_TRUE(e.Pulsar("botonAtras"));
    EXPECT_EQ(e.app().sceneName(), "InicioGeneral");
}

}  // namespace
}  // namespace quivela::prueba
