/*
 * Checks the first-run welcome: what it stores on opening, which panels each tap brings, and when
 * the first run counts as done. Each test makes its own EntornoShell, opens a scene with Abrir,
 * taps objects by name with Pulsar, and then reads the store, the scene name and the visible
 * objects. The key datosInicialesCargados decides the way: without it the welcome stays and stores
 * its defaults, with it the app goes on to InicioGeneral.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/EntornoShell.hpp"

namespace quivela::prueba {
namespace {

// Each panel is followed by the fondo shown with it. The tests compare whole lists from Mostrados,
// so the order here is the order they expect, and an object left out of this list would go
// unnoticed when it shows.
const std::vector<std::string> kPanelesBienvenida = {
    "panelTerminosYCondiciones", "fondo1", "panelElijeDif",           "fondo2",
    "panelExplicacionDifNormal", "fondo3", "panelExplicacionDifAlta", "fondo4",
    "panelExplicacionPrueba",    "fondo5"};

// The welcome objects shown, in the order of kPanelesBienvenida.
std::vector<std::string> Mostrados(const EntornoShell& e) {
    std::vector<std::string> v;
    for (const auto& p : kPanelesBienvenida)
        if (e.Visible(p)) v.push_back(p);
    return v;
}

TEST(Bienvenida, FirstStartStoresTheFifteenDefaultsInOrder) {
    EntornoShell e;
    e.Abrir("InicioBienvenida");

    const std::vector<std::string> esperadas = {"SonidoActivado",
                                                "KVTTotalLogicaRelax",
                                                "KVTTotalMemoriaRelax",
                                                "KVTTotalCalculoRelax",
                                                "KVTTotalInteligenciaEspacialRelax",
                                                "KVTTotalReaccionRelax",
                                                "KVTTotalConcentracionRelax",
                                                "KVTTotalLogicaDesafio",
                                                "KVTTotalMemoriaDesafio",
                                                "KVTTotalCalculoDesafio",
                                                "KVTTotalInteligenciaEspacialDesafio",
                                                "KVTTotalReaccionDesafio",
                                                "KVTTotalConcentracionDesafio",
                                                "Monedas",
                                                "FechaUltimaVezAbierto"};
    // Comparing the whole list fixes the names, their number and their order, so one extra key
    // fails too.
    EXPECT_EQ(e.store().keys(), esperadas);
    EXPECT_EQ(e.store().getInt("SonidoActivado", -1), 1);
    // Places 1 to 12 are the KVTTotal keys, between SonidoActivado at 0 and Monedas at 13. The
    // fallback of -1 makes a missing key fail instead of passing for a stored value.
    for (std::size_t i = 1; i <= 12; ++i) EXPECT_EQ(e.store().getInt(esperadas[i], -1), 200);
    EXPECT_EQ(e.store().getInt("Monedas", -1), 35);
    EXPECT_EQ(e.store().getString("FechaUltimaVezAbierto"), "2026-12-26");
    // The mode is not a default: the key appears once the player picks one.
    EXPECT_FALSE(e.store().hasKey("Dificultad"));

    EXPECT_EQ(e.app().sceneName(), "InicioBienvenida");
    EXPECT_EQ(Mostrados(e), (std::vector<std::string>{"panelTerminosYCondiciones", "fondo1"}));
    EXPECT_TRUE(e.app().device().backLeavesApp);
    EXPECT_FALSE(e.app().device().multiTouch);
    EXPECT_TRUE(e.app().device().keepAwake);
}

TEST(Bienvenida, LaterStartGoesHomeAndStoresNoDefaults) {
    EntornoShell e;
    auto& s = e.store();
    // The values below differ from the defaults (sound 0 against 1, coins 7 against 35, total 640
    // against 200), so a default written over them would show.
    s.setInt("datosInicialesCargados", 1);
    s.setInt("SonidoActivado", 0);
    s.setInt("Monedas", 7);
    s.setInt("KVTTotalMemoriaDesafio", 640);
    s.setInt("Dificultad", 2);
    s.setString("FechaUltimaVezAbierto", "2026-12-26");

    e.Abrir("InicioBienvenida");
    e.app().frame(1.f / 60.f);

    EXPECT_EQ(e.app().sceneName(), "InicioGeneral");
    EXPECT_EQ(s.getInt("SonidoActivado", -1), 0);
    EXPECT_EQ(s.getInt("Monedas", -1), 7);
    EXPECT_EQ(s.getInt("KVTTotalMemoriaDesafio", -1), 640);
    // This key was not set above; its absence shows that gaps are not filled with defaults either.
    EXPECT_FALSE(s.hasKey("KVTTotalMemoriaRelax"));
}

TEST(Bienvenida, FlowThroughTermsModeHelpAndOffer) {
    EntornoShell e;
    e.Abrir("InicioBienvenida");
    // Taken after the opening, so the defaults are already in it. It holds names only: a changed
    // value under an old key would not be noticed.
    const auto antes = e.store().keys();

    struct Paso {
        std::string boton;
        std::vector<std::string> mostrados;
    };
    const std::vector<Paso> pasos = {
        {"botonAceptarTerminos", {"panelElijeDif", "fondo2"}},
        {"opcionRelaxAyuda", {"panelExplicacionDifNormal", "fondo3"}},
        {"botonAtrasRelax", {"panelElijeDif", "fondo2"}},
        {"opcionDesafioAyuda", {"panelExplicacionDifAlta", "fondo4"}},
        {"botonAtrasDesafio", {"panelElijeDif", "fondo2"}},
    };
    // The steps form one chain: each tap needs the panel left by the one before, so a failed tap
    // ends the test instead of failing all the later steps.
    for (const auto& p : pasos) {
        ASSERT_TRUE(e.Pulsar(p.boton)) << p.boton;
        EXPECT_EQ(Mostrados(e), p.mostrados) << "after " << p.boton;
    }
    // Opening and closing the help panels stores nothing.
    EXPECT_EQ(e.store().keys(), antes);

    ASSERT_TRUE(e.Pulsar("opcionRelax"));
    EXPECT_EQ(e.store().getInt("Dificultad", -1), 1);
    EXPECT_EQ(Mostrados(e), (std::vector<std::string>{"panelExplicacionPrueba", "fondo5"}));
}

TEST(Bienvenida, ChoosingDesafioStoresTwo) {
    EntornoShell e;
    e.Abrir("InicioBienvenida");
    e.Pulsar("botonAceptarTerminos");
    // The tap on the terms is not checked itself; this one is, as the mode panel comes after the
    // terms.
    ASSERT_TRUE(e.Pulsar("opcionDesafio"));
    EXPECT_EQ(e.store().getInt("Dificultad", -1), 2);
    EXPECT_TRUE(e.Visible("panelExplicacionPrueba"));
}

TEST(Bienvenida, SkippingTheEvaluationCompletesTheFirstRun) {
    EntornoShell e;
    e.Abrir("InicioBienvenida");
    e.Pulsar("botonAceptarTerminos");
    e.Pulsar("opcionRelax");
    ASSERT_TRUE(e.Pulsar("botonSaltarPrueba"));
    // The flag is written on leaving the welcome this way, which is what sends later starts
    // straight home.
    EXPECT_EQ(e.store().getInt("datosInicialesCargados", -1), 1);
    EXPECT_EQ(e.app().sceneName(), "InicioGeneral");
}

// The evaluation scenes come later; until then the load is refused and the welcome stays.
TEST(Bienvenida, StartingTheEvaluationStoresNothing) {
    EntornoShell e;
    e.Abrir("InicioBienvenida");
    e.Pulsar("botonAceptarTerminos");
    e.Pulsar("opcionDesafio");
    const auto antes = e.store().keys();
    // Pulsar is true here although the scene does not change: it tells of the tap, not of the load
    // that follows.
    ASSERT_TRUE(e.Pulsar("botonEmpezarPrueba"));
    EXPECT_EQ(e.app().sceneName(), "InicioBienvenida");
    EXPECT_TRUE(e.app().log().contains("LlevameACasaInicial"));
    EXPECT_EQ(e.store().keys(), antes);
    EXPECT_FALSE(e.store().hasKey("datosInicialesCargados"));
}

TEST(Bienvenida, EvaluationSceneIsLoadedWhenItExists) {
    // An empty scene under that name is enough for the load to succeed.
    EntornoShell e(Escenas{{"LlevameACasaInicial", R"({"nodes": []})"}});
    e.Abrir("InicioBienvenida");
    e.Pulsar("botonAceptarTerminos");
    e.Pulsar("opcionRelax");
    e.Pulsar("botonEmpezarPrueba");
    EXPECT_EQ(e.app().sceneName(), "LlevameACasaInicial");
    // Going to the evaluation does not by itself complete the first run.
    EXPECT_FALSE(e.store().hasKey("datosInicialesCargados"));
}

TEST(Bienvenida, LeavingBeforeTheEndShowsTheWelcomeAgain) {
    EntornoShell e;
    e.Abrir("InicioBienvenida");
    e.Pulsar("botonAceptarTerminos");
    e.Pulsar("opcionRelax");
    // A value unlike the default of 35, to see whether the second opening writes it again. It
    // does, because the first run was not completed.
    e.store().setInt("Monedas", 12);
    e.Abrir("InicioBienvenida");
    EXPECT_EQ(e.app().sceneName(), "InicioBienvenida");
    EXPECT_EQ(e.store().getInt("Monedas", -1), 35);
}

TEST(Bienvenida, LinksOpenTheConfiguredPages) {
    EntornoShell e;
    e.Abrir("InicioBienvenida");
    ASSERT_TRUE(e.Pulsar("botonEnlaceTerminos"));
    ASSERT_TRUE(e.Pulsar("botonEnlacePrivacidad"));
    const auto& a = e.app().device().actions;
    // The size must hold before the entries are read by index.
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].kind, "url");
    EXPECT_EQ(a[0].value, "https://quivela.example.com/terminos");
    EXPECT_EQ(a[1].value, "https://quivela.example.com/privacidad");
}

}  // namespace
}  // namespace quivela::prueba
