#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "engine/core/Scene.hpp"
#include "tests/shell/EntornoShell.hpp"

namespace quivela::prueba {
namespace {

// Thousands of taps anywhere on the shell's screens, following the loads they cause, with
// frames of random length. Nothing may crash or hang, and the store must still read.
TEST(EntradaAleatoria, RandomTapsAcrossTheShell) {
    const std::set<std::string> escenasShell = {
        "InicioBienvenida", "InicioGeneral",       "TodosLosJuegos",        "Estadisticas",
        "ExplicacionKVT",   "EntrenamientoDiario", "ResultadoEntrenamiento"};
    for (std::uint64_t semilla : {1u, 2u, 3u}) {
        EntornoShell e({}, semilla);
        std::mt19937_64 azar(semilla);
        std::uniform_real_distribution<float> x(0.f, 1080.f), paso(0.f, 0.2f);
        std::set<std::string> visitadas;
        e.Abrir("InicioBienvenida");
        for (int i = 0; i < 4000; ++i) {
            const float alto = e.app().canvasSize().y;
            std::uniform_real_distribution<float> y(0.f, alto);
            e.app().tapCanvas({x(azar), y(azar)});
            e.app().frame(paso(azar));
            visitadas.insert(e.app().sceneName());
            ASSERT_TRUE(escenasShell.count(e.app().sceneName())) << e.app().sceneName();
            // Now and then start over from the first scene, as a new start of the app would.
            if (i % 1000 == 999) e.Abrir("InicioBienvenida");
        }
        EXPECT_GE(visitadas.size(), 4u) << "seed " << semilla;
        EXPECT_FALSE(e.store().keys().empty());
        EXPECT_TRUE(e.store().setInt("pruebaLectura", 5));
        EXPECT_EQ(e.store().getInt("pruebaLectura"), 5);
    }
}

}  // namespace
}  // namespace quivela::prueba
