/*
 * Checks which song SoundManager starts for a scene and how long the manager lives. The scenes are
 * stubs that include only the shared game panels, so the scene name and the sound setting alone
 * decide the outcome.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/SoundManager.hpp"
#include "tests/shell/EntornoShell.hpp"

namespace quivela::prueba {
namespace {

// A scene with the services every game scene carries, and no game.
constexpr const char* kEscenaConSonidos = R"({"nodes": [{"include": "comun/PanelesJuego"}]})";

// Returns -1 when there is no manager, no source of that name or nothing bound to it, which keeps
// these cases apart from a bound source that has not played.
int Reproducciones(EntornoShell& e, const std::string& fuente) {
    auto sm = e.app().shared<SoundManager>();
    const SoundManager::Fuente* f = sm ? sm->FuentePorNombre(fuente) : nullptr;
    return f && *f ? (*f)->playCount() : -1;
}

// An unbound song adds -1, so it shifts the total instead of passing unnoticed as silent.
int TotalReproducciones(EntornoShell& e) {
    auto sm = e.app().shared<SoundManager>();
    int total = 0;
    for (auto* n : {"cancionStop", "cancionDulceDefensa", "cancionEncuentrame",
                    "cancionLlevameACasa", "cancionTodoEnOrden"})
        total += Reproducciones(e, n);
    return total;
}

TEST(Musica, PonerMusicaJuegoPlaysTheSongOfTheRunningScene) {
    struct Caso {
        const char* escena;
        int sonido;          // -1: key missing
        const char* fuente;  // null: nothing plays
    };
    const Caso casos[] = {
        {"AComer", 1, "cancionDulceDefensa"}, {"Stop", 1, "cancionStop"},
        {"AComerInicial", 1, nullptr},        {"Stop", 0, nullptr},
        {"Stop", -1, "cancionStop"},
    };
    for (const auto& c : casos) {
        EntornoShell e(Escenas{{c.escena, kEscenaConSonidos}});
        // A negative value leaves the key out. The last row shows that music then plays, so a
        // missing key counts as sound on here.
        if (c.sonido >= 0) e.store().setInt("SonidoActivado", c.sonido);
        e.Abrir(c.escena);
        auto sm = e.app().shared<SoundManager>();
        ASSERT_TRUE(sm) << c.escena;
        sm->PonerMusicaJuego();
        if (c.fuente) {
            EXPECT_EQ(Reproducciones(e, c.fuente), 1) << c.escena;
            // With the named song at 1, a total of 1 means that no other song of the list started.
            EXPECT_EQ(TotalReproducciones(e), 1) << c.escena;
        } else {
            EXPECT_EQ(TotalReproducciones(e), 0) << c.escena;
        }
    }
}

TEST(Musica, EverySourceIsBoundAndTheManagerGoesWithItsScene) {
    EntornoShell e(Escenas{{"Stop", kEscenaConSonidos}});
    e.Abrir("Stop");
    auto sm = e.app().shared<SoundManager>();
    ASSERT_TRUE(sm);
    for (auto* f : {"respuestaCorrecta", "descubremeAciertoArriba", "cancionLaboratorio"})
        EXPECT_TRUE(sm->FuentePorNombre(f) && *sm->FuentePorNombre(f)) << f;
    e.Abrir("InicioGeneral");
    EXPECT_FALSE(e.app().shared<SoundManager>());
    // The handle taken earlier does not keep the manager alive: it turns false once its scene is
    // replaced.
    EXPECT_FALSE(sm);
}

}  // namespace
}  // namespace quivela::prueba
