/*
 * Drives the daily training screen and its results screen through the store: a test writes keys,
 * loads a scene, taps or lets time pass, and reads back keys and nodes. The plan's rules are also
 * tested directly, without a scene, through the functions that draw games, pick icons and detect
 * the last slot. Most screen tests open the training once to get a valid plan for the current
 * date, then change one thing and open it again. That second load is the one under test.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Claves.hpp"
#include "Scripts/ControladorEstadisticasFinEntren.hpp"
#include "Scripts/ListaJuegos.hpp"
#include "Scripts/PlanEntrenamiento.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/shell/EntornoShell.hpp"

namespace quivela::prueba {
namespace {

// The home screen's training button leads here, and the catalogue is made on the way in the
// app; the tests pass through the welcome to make it.
void AbrirEntrenamiento(EntornoShell& e) {
    if (!e.app().shared<ListaJuegos>()) e.Abrir("InicioBienvenida");
    e.Abrir("EntrenamientoDiario");
}

// The games in button order. These keys count from 1 like the buttons, while the JugadosONo_ flags
// count from 0: button 3 goes with JuegoAyer_3 and JugadosONo_2.
std::vector<std::string> Plan(EntornoShell& e) {
    std::vector<std::string> plan;
    for (int i = 1; i <= 6; ++i)
        plan.push_back(e.store().getString("JuegoAyer_" + std::to_string(i)));
    return plan;
}

// Titles and categories as the buttons show them, by game and category name.
std::vector<std::string> Botones(EntornoShell& e) {
    std::vector<std::string> botones;
    for (int i = 1; i <= 6; ++i) {
        engine::Node* boton = e.Nodo("botonPrueba" + std::to_string(i));
        // What is collected is the icon path on child 0. The games have distinct icons, so two
        // equal vectors mean the same games in the same slots.
        botones.push_back(boton->child(0)->get<engine::Image>()->sprite);
    }
    return botones;
}

// The done mark is found by position, as child 3 of the button. Reordering the button's children
// in the scene would make this read another node.
bool Hecho(EntornoShell& e, int boton) {
    return e.Nodo("botonPrueba" + std::to_string(boton))->child(3)->activeSelf();
}

// A name the catalogue does not hold gives an empty category instead of a null access, so a bad
// plan shows up as a failed expectation and not as a crash.
std::string Categoria(const ListaJuegos& lista, const std::string& juego) {
    const Juegos* j = lista.BuscarJuego(juego);
    return j ? j->tipoJuego : "";
}

// Turns a counter into a valid date by using only the first 28 days of each month: 0 is
// 2027-01-01, 27 is January 28, 28 is February 1 and 59 is March 4. Neighbouring values differ,
// which is all a new day needs. The year is fixed, so the dates repeat after 336 values.
engine::Date Dia(int n) {
    return {2027, 1 + (n / 28) % 12, 1 + n % 28};
}

TEST(PlanEntrenamiento, IconsOfEveryGameAndNoLetterG) {
    std::set<std::string> rutas;
    const std::array<const char*, 18> juegos = {
        "Encuentrame",   "LlevameACasa", "EncuentraMiPareja", "CualSoy",       "Stop",
        "TodoEnOrden",   "EnElEspejo",   "Pulsame",           "Iguales",       "DeMenorAMayor",
        "HoraDelPostre", "AComer",       "IgualQueTu",        "SigueElCamino", "Descubreme",
        "Laboratorio",   "Repetidos",    "DulceDefensa"};
    for (const char* juego : juegos) {
        // The path is relative to the assets folder and has no extension; the file on disk is the
        // .svg of that name.
        const std::string ruta = CogerImagenJuego(juego);
        EXPECT_TRUE(std::filesystem::exists(CarpetaAssets() / (ruta + ".svg"))) << juego;
        rutas.insert(ruta);
    }
    // Had two games shared an icon, the set would hold fewer than 18 paths.
    EXPECT_EQ(rutas.size(), 18u);
    EXPECT_FALSE(rutas.count("Imagenes/iconoG"));
    // Names outside the 18 games give an empty path, not a default icon.
    EXPECT_EQ(CogerImagenJuego("EncuentrameInicial"), "");
    EXPECT_EQ(CogerImagenJuego(""), "");
}

TEST(PlanEntrenamiento, LastGameOnlyWhenItIsTheOneSlotLeft) {
    struct Caso {
        std::array<int, 6> hechos;
        // A slot index from 0, unlike the button numbers. The result is true only when this slot
        // is the one still open: with slots 1 and 5 both undone, opening slot 1 leaves another to
        // play. Indices outside 0 to 5 must give false.
        int abierto;
        bool ultimo;
    };
    const Caso casos[] = {
        {{1, 1, 1, 1, 1, 0}, 5, true},   // five done, the sixth opened
        {{1, 1, 1, 1, 1, 0}, 2, false},  // five done, a done one opened again
        {{1, 1, 1, 1, 1, 1}, 3, false},  // all six done
        {{0, 0, 0, 0, 0, 0}, 0, false},  // a new day
        {{1, 0, 1, 1, 1, 0}, 1, false},  {{1, 1, 1, 1, 1, 0}, 6, false},  // out of range
        {{1, 1, 1, 1, 1, 0}, -1, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EsUltimoJuegoDelDia(c.hechos, c.abierto), c.ultimo) << c.abierto;
}

TEST(PlanEntrenamiento, DrawAvoidsYesterdayUniformly) {
    const std::vector<Juegos> lista = {
        {1, "A", "Logica", "", ""}, {2, "B", "Logica", "", ""}, {3, "C", "Logica", "", ""}};
    engine::Random random(11);
    std::array<int, 3> veces{};
    // The draw returns a position in the list, so "B" is position 1 and must stay at zero. The
    // other two should get about 1500 each. The bound of 1300 lies some seven standard deviations
    // below that (one is about 27), and the fixed seed makes the counts repeatable.
    for (int i = 0; i < 3000; ++i) ++veces[SortearJuegoCategoria(random, lista, "B")];
    EXPECT_EQ(veces[1], 0);
    EXPECT_GT(veces[0], 1300);
    EXPECT_GT(veces[2], 1300);
    // A yesterday that names none of them leaves all three possible.
    std::set<int> todos;
    // With three equal chances, 200 draws all but surely hit each one.
    for (int i = 0; i < 200; ++i) todos.insert(SortearJuegoCategoria(random, lista, "Z"));
    EXPECT_EQ(todos.size(), 3u);
}

TEST(EntrenamientoDiario, FirstVisitDrawsOneGameOfEachCategory) {
    EntornoShell e;
    AbrirEntrenamiento(e);
    auto& s = e.store();
    EXPECT_EQ(s.getInt("jugadoAyer"), 1);
    EXPECT_EQ(s.getString("FechaUltimoEntrenamiento"), "2026-12-26");
    const auto lista = e.app().shared<ListaJuegos>();
    std::set<std::string> categorias;
    for (const auto& juego : Plan(e)) categorias.insert(Categoria(*lista, juego));
    // Six slots and six different categories leave room for exactly one game of each.
    EXPECT_EQ(categorias.size(), 6u);
    // A second set of keys, juegoAyer plus the category name, holds the draw by category, while
    // JuegoAyer_ plus a number holds it by slot. They differ by the capital letter as well, so
    // take care when editing either.
    for (auto c : kCategorias)
        EXPECT_EQ(Categoria(*lista, s.getString("juegoAyer" + std::string(c))), c);
    // Each button shows its slot: icon, title and category phrase.
    const auto plan = Plan(e);
    for (int i = 0; i < 6; ++i) {
        engine::Node* boton = e.Nodo("botonPrueba" + std::to_string(i + 1));
        EXPECT_EQ(boton->child(0)->get<engine::Image>()->sprite, CogerImagenJuego(plan[i]));
        EXPECT_FALSE(Hecho(e, i + 1));
    }
    EXPECT_EQ(e.Texto("monedasPanelEntrenamiento"), std::to_string(s.getInt("Monedas")));
}

TEST(EntrenamientoDiario, ConsecutiveDaysNeverRepeatACategorysGame) {
    EntornoShell e;
    AbrirEntrenamiento(e);
    const auto lista = e.app().shared<ListaJuegos>();
    std::set<std::string> vistos;
    // The first pass moves from kHoy to 2027-01-01, so each of the 60 passes, the first included,
    // is a change of day and draws a new plan.
    for (int dia = 0; dia < 60; ++dia) {
        std::array<std::string, 6> ayer;
        for (std::size_t c = 0; c < 6; ++c)
            ayer[c] = e.store().getString("juegoAyer" + std::string(kCategorias[c]));
        e.CambiarHoy(Dia(dia));
        e.Abrir("EntrenamientoDiario");
        // Stops the test here if the load did not take the new date, since the comparisons below
        // would then say nothing about a draw.
        ASSERT_EQ(e.store().getString("FechaUltimoEntrenamiento"), engine::toIso(Dia(dia)));
        std::set<std::string> categorias;
        for (const auto& juego : Plan(e)) {
            categorias.insert(Categoria(*lista, juego));
            vistos.insert(juego);
        }
        ASSERT_EQ(categorias.size(), 6u) << dia;
        for (std::size_t c = 0; c < 6; ++c)
            ASSERT_NE(e.store().getString("juegoAyer" + std::string(kCategorias[c])), ayer[c])
                << kCategorias[c] << " on day " << dia;
    }
    // Every game comes up: the one of two draws ago may come back.
    EXPECT_EQ(vistos.size(), 18u);
}

TEST(EntrenamientoDiario, SameDayKeepsThePlanAndMarksOpenedSlots) {
    EntornoShell e;
    AbrirEntrenamiento(e);
    auto& s = e.store();
    // Taken before the tap, to compare with what the screen holds after it is opened again.
    const auto plan = Plan(e);
    const auto iconos = Botones(e);

    // Opening a game marks its slot at once, even when the game is left before its end (its
    // scene is not in this folder, so the screen stays).
    ASSERT_TRUE(e.Pulsar("botonPrueba3"));
    // Button 3 writes flag 2. With only one slot of six opened, the last game flag stays at 0.
    EXPECT_EQ(s.getInt("JugadosONo_2"), 1);
    EXPECT_EQ(s.getInt("Entrenando"), 1);
    EXPECT_EQ(s.getInt("UltimoJuegoEntrenamiento"), 0);

    // A language change on the way changes no stored date form.
    e.app().phrases().setLanguage("en");
    // The stored date still equals the clock's, so this load must keep the plan and show the one
    // flag as a done mark. A date written in a form that follows the language would differ here
    // and cause a new draw.
    e.Abrir("EntrenamientoDiario");
    EXPECT_EQ(Plan(e), plan);
    EXPECT_EQ(Botones(e), iconos);
    for (int b = 1; b <= 6; ++b) EXPECT_EQ(Hecho(e, b), b == 3) << b;
}

TEST(EntrenamientoDiario, NewDayResetsSlotsAndBothModesDeltas) {
    EntornoShell e;
    AbrirEntrenamiento(e);
    auto& s = e.store();
    // Flags and deltas start at values other than zero, so the zeros expected later can only come
    // from the reset.
    for (int i = 0; i < 6; ++i) s.setInt("JugadosONo_" + std::to_string(i), 1);
    for (auto c : kCategorias)
        for (const char* modo : {"Relax", "Desafio"}) s.setInt(ClaveKVTEntreno(c, modo), 7);
    s.setInt("KVTTotalMemoriaRelax", 300);

    e.CambiarHoy({2026, 12, 27});
    e.Abrir("EntrenamientoDiario");
    // The default of -1 tells a stored 0 from a missing key: the reset has to write the zeros, not
    // just remove the keys.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.getInt("JugadosONo_" + std::to_string(i), -1), 0);
    for (auto c : kCategorias)
        for (const char* modo : {"Relax", "Desafio"})
            EXPECT_EQ(s.getInt(ClaveKVTEntreno(c, modo), -1), 0) << c << modo;
    for (int b = 1; b <= 6; ++b) EXPECT_FALSE(Hecho(e, b));
    // Only the day's deltas start over; the accumulated totals carry on from one day to the next.
    EXPECT_EQ(s.getInt("KVTTotalMemoriaRelax"), 300);

    // A date stored in some other form reads as another day too.
    s.setString("FechaUltimoEntrenamiento", "12/27/2026");
    // The previous load left all the flags at 0, so one is raised again to make this second reset
    // visible. The date text means the current day, yet it is not in the ISO form and so does not
    // match.
    s.setInt("JugadosONo_4", 1);
    e.Abrir("EntrenamientoDiario");
    EXPECT_EQ(s.getInt("JugadosONo_4"), 0);
    EXPECT_EQ(s.getString("FechaUltimoEntrenamiento"), "2026-12-27");
}

TEST(EntrenamientoDiario, LastGameFlagFollowsTheSlotsDoneAtLoad) {
    struct Caso {
        const char* que;
        std::array<int, 6> hechos;
        int boton;  // 1..6
        // The stored flag before the tap and after it. With all six done the tap leaves it as it
        // was, at 0 or at 1; the cases with an open slot start from 0, and only the one that opens
        // the sole remaining slot ends at 1.
        int ultimoAntes, ultimoDespues;
    };
    const Caso casos[] = {
        {"five done, the sixth opened", {1, 1, 1, 1, 1, 0}, 6, 0, 1},
        {"five done, a done one opened", {1, 1, 1, 1, 1, 0}, 2, 0, 0},
        {"six done, kept at 1", {1, 1, 1, 1, 1, 1}, 1, 1, 1},
        {"six done, kept at 0", {1, 1, 1, 1, 1, 1}, 4, 0, 0},
        {"four done", {0, 1, 1, 1, 1, 0}, 6, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        EntornoShell e;
        // This first load stores today's date. Without it, the load below would see a new day and
        // clear the flags written by hand.
        AbrirEntrenamiento(e);
        auto& s = e.store();
        for (int i = 0; i < 6; ++i) s.setInt("JugadosONo_" + std::to_string(i), c.hechos[i]);
        s.setInt("UltimoJuegoEntrenamiento", c.ultimoAntes);
        // Loaded again so that the screen works from the flags just written, not from those of the
        // empty day.
        e.Abrir("EntrenamientoDiario");
        ASSERT_TRUE(e.Pulsar("botonPrueba" + std::to_string(c.boton)));
        EXPECT_EQ(s.getInt("UltimoJuegoEntrenamiento"), c.ultimoDespues);
        EXPECT_EQ(s.getInt("JugadosONo_" + std::to_string(c.boton - 1)), 1);
        EXPECT_EQ(s.getInt("Entrenando"), 1);
    }

    // On a new day nothing is done, so the game opened is not the last.
    EntornoShell e;
    AbrirEntrenamiento(e);
    e.store().setInt("JugadosONo_0", 1);
    e.CambiarHoy({2026, 12, 27});
    e.Abrir("EntrenamientoDiario");
    ASSERT_TRUE(e.Pulsar("botonPrueba6"));
    EXPECT_EQ(e.store().getInt("UltimoJuegoEntrenamiento"), 0);
}

TEST(EntrenamientoDiario, BrokenStoredPlansAreDrawnAgain) {
    struct Caso {
        const char* que;
        std::array<const char*, 6> plan;
    };
    const Caso casos[] = {
        {"empty", {"", "", "", "", "", ""}},
        {"half written", {"Stop", "Iguales", "Laboratorio", "", "", ""}},
        {"not a game", {"Stop", "Iguales", "Laboratorio", "IgualQueTu", "Pulsame", "x'; --"}},
        {"two of a category",
         {"Stop", "CualSoy", "Laboratorio", "IgualQueTu", "Pulsame", "TodoEnOrden"}},
        {"a hidden game",
         {"Stop", "Iguales", "Laboratorio", "IgualQueTu", "Pulsame", "EncuentrameInicial"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        EntornoShell e;
        AbrirEntrenamiento(e);
        auto& s = e.store();
        // The date in the store is already today's, so only the contents of these six names can
        // cause the new draw.
        for (int i = 0; i < 6; ++i) s.setString("JuegoAyer_" + std::to_string(i + 1), c.plan[i]);
        // A plan drawn again must also drop the progress made on the old one, and this flag shows
        // whether it does.
        s.setInt("JugadosONo_1", 1);
        e.Abrir("EntrenamientoDiario");
        const auto lista = e.app().shared<ListaJuegos>();
        std::set<std::string> categorias;
        // Checks the repaired plan by its categories, as the games themselves depend on the draw.
        for (const auto& juego : Plan(e)) categorias.insert(Categoria(*lista, juego));
        EXPECT_EQ(categorias.size(), 6u);
        EXPECT_EQ(s.getInt("JugadosONo_1"), 0);
        EXPECT_TRUE(e.app().log().contains("stored plan"));
    }
}

TEST(EntrenamientoDiario, BackGoesHome) {
    EntornoShell e;
    AbrirEntrenamiento(e);
    ASSERT_TRUE(e.Pulsar("botonAtras"));
    EXPECT_EQ(e.app().sceneName(), "InicioGeneral");
    ASSERT_TRUE(e.Pulsar("botonEntrenamiento"));
    EXPECT_EQ(e.app().sceneName(), "EntrenamientoDiario");
}

// The results screen.

void GuardarResultados(EntornoShell& e, const char* modo, std::array<int, 6> totales,
                       std::array<int, 6> deltas) {
    // Position i of both arrays belongs to kCategorias[i]; the checks further down rely on
    // Concentracion being at 0 and Memoria at 4. Only the keys of the given mode are written.
    for (std::size_t i = 0; i < 6; ++i) {
        e.store().setInt(ClaveKVTTotal(kCategorias[i], modo), totales[i]);
        e.store().setInt(ClaveKVTEntreno(kCategorias[i], modo), deltas[i]);
    }
}

TEST(ResultadoEntrenamiento, DeltaTexts) {
    struct Caso {
        int delta;
        const char* texto;
    };
    // Zero carries no sign, and the minus is the number's own, so only positive values gain a
    // character.
    for (const Caso& c : {Caso{5, "+5"}, Caso{1, "+1"}, Caso{0, "0"}, Caso{-3, "-3"}})
        EXPECT_EQ(TextoDeltaEntreno(c.delta), c.texto);
}

TEST(ResultadoEntrenamiento, ValuesDeltasAndColoursOfTheMode) {
    struct Caso {
        int dificultad;
        std::array<int, 6> deltas;  // kCategorias order
        std::array<const char*, 6> textos;
    };
    // kCategorias order; in Desafio every delta shows 5 more, Logica's "+" like the others.
    const Caso casos[] = {
        {1, {4, 0, 5, 12, -3, 1}, {"+4", "0", "+5", "+12", "-3", "+1"}},
        {2, {0, -5, 0, 3, -9, 0}, {"+5", "0", "+5", "+8", "-4", "+5"}},
    };
    for (const auto& c : casos) {
        EntornoShell e;
        e.store().setInt("Dificultad", c.dificultad);
        const char* modo = c.dificultad == 1 ? "Relax" : "Desafio";
        // Concentracion is stored above the limit of 1000 and Memoria below zero, to show that
        // only the upper side is limited.
        GuardarResultados(e, modo, {1250, 400, 735, 0, -20, 250}, c.deltas);
        e.Abrir("ResultadoEntrenamiento");
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string nombre = "punto" + std::string(kCategorias[i]) + "Entreno";
            EXPECT_EQ(e.Texto(nombre), c.textos[i]) << nombre;
            // The colour follows the text shown, not the stored delta. In Desafio a delta of -5
            // reads "0" and is red like the negatives, while a delta of 0 reads "+5" and is green.
            const bool positivo = c.textos[i][0] == '+';
            const auto color = e.Nodo(nombre)->get<engine::Text>()->color;
            EXPECT_EQ(color, positivo ? engine::Color::from8(10, 168, 1)
                                      : engine::Color::from8(181, 31, 1))
                << nombre;
        }
        // (1000 + 400 - 20 + 0 + 735 + 250) / 6
        EXPECT_EQ(e.Texto("KVTTotalText"), "394 / 1000");
        // The limited total is written back to the store, and the average uses it: 2365 / 6 gives
        // 394, where the raw 1250 would have given 435. The negative total stays as it is.
        EXPECT_EQ(e.store().getInt(ClaveKVTTotal("Concentracion", modo)), 1000);
        EXPECT_EQ(e.store().getInt(ClaveKVTTotal("Memoria", modo)), -20);
        // The deltas are never written here.
        EXPECT_EQ(e.store().getInt(ClaveKVTEntreno("Concentracion", modo)), c.deltas[0]);
    }
}

TEST(ResultadoEntrenamiento, NegativeSumTruncatesTowardZero) {
    EntornoShell e;
    // -7 / 6 is -1 in integer division, where rounding down would give -2. No difficulty is stored
    // here, and the screen then reads the Desafio keys.
    GuardarResultados(e, "Desafio", {-7, 0, 0, 0, 0, 0}, {});
    e.Abrir("ResultadoEntrenamiento");
    EXPECT_EQ(e.Texto("KVTTotalText"), "-1 / 1000");
}

TEST(ResultadoEntrenamiento, ContinueOnlyAfterTheLastBar) {
    EntornoShell e;
    // Bars fill at 500 points a second, so 600 points take the 1.2 s counted below.
    GuardarResultados(e, "Desafio", {600, 600, 600, 600, 600, 600}, {});
    e.Abrir("ResultadoEntrenamiento");
    EXPECT_FALSE(e.Visible("botonContinuar"));
    for (auto c : kCategorias) {
        EXPECT_FALSE(e.Visible("KVT" + std::string(c) + "Text"));
        EXPECT_FALSE(e.Visible("punto" + std::string(c) + "Entreno"));
    }
    // 1.6 s, then six bars of 1.2 s each.
    e.Avanzar(1.6f + 5 * 1.2f + 0.5f);
    EXPECT_FALSE(e.Visible("botonContinuar"));
    EXPECT_TRUE(e.Visible("KVTLogicaText"));
    EXPECT_FALSE(e.Visible("KVTReaccionText"));
    e.Avanzar(1.f);
    EXPECT_TRUE(e.Visible("botonContinuar"));
    EXPECT_EQ(e.Texto("KVTReaccionText"), "600 / 1000");
    EXPECT_TRUE(e.Visible("puntoReaccionEntreno"));
}

TEST(ResultadoEntrenamiento, ContinueWithTheRatingPrompt) {
    EntornoShell e;
    auto& s = e.store();
    s.setInt("NumeroRateo", 6);
    e.Abrir("ResultadoEntrenamiento");
    // No totals are stored, so the bars have nothing to fill and 4 s are enough for the button to
    // appear.
    e.Avanzar(4.f);
    ASSERT_TRUE(e.Pulsar("botonContinuar"));
    EXPECT_EQ(e.app().sceneName(), "ResultadoEntrenamiento");
    EXPECT_TRUE(e.Visible("panelRatear"));
    // The counter is set back when the prompt appears, not when it is answered. That is why the
    // second press, after closing the panel, goes home instead of asking again.
    EXPECT_EQ(s.getInt("NumeroRateo", -1), 0);
    ASSERT_TRUE(e.Pulsar("botonCerrarRatear"));
    EXPECT_FALSE(e.Visible("panelRatear"));
    ASSERT_TRUE(e.Pulsar("botonContinuar"));
    EXPECT_EQ(e.app().sceneName(), "InicioGeneral");

    // Declined: the declined panel's button goes home.
    EntornoShell n;
    n.store().setInt("NumeroRateo", 6);
    n.Abrir("ResultadoEntrenamiento");
    n.Avanzar(4.f);
    ASSERT_TRUE(n.Pulsar("botonContinuar"));
    ASSERT_TRUE(n.Pulsar("botonNoRatear"));
    EXPECT_EQ(n.store().getInt("RateadoNO"), 1);
    EXPECT_TRUE(n.Visible("panelNoGustar"));
    ASSERT_TRUE(n.Pulsar("botonContinuarNoGustar"));
    EXPECT_EQ(n.app().sceneName(), "InicioGeneral");

    // Not due: straight home, whatever "RateadoNO" holds.
    EntornoShell d;
    d.store().setInt("RateadoNO", 1);
    d.store().setInt("NumeroRateo", 24);
    d.Abrir("ResultadoEntrenamiento");
    d.Avanzar(4.f);
    ASSERT_TRUE(d.Pulsar("botonContinuar"));
    EXPECT_EQ(d.app().sceneName(), "InicioGeneral");
    // A visit without the prompt must leave the counter alone.
    EXPECT_EQ(d.store().getInt("NumeroRateo"), 24);
}

}  // namespace
}  // namespace quivela::prueba
