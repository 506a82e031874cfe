/*
 * Checks the home screen scene InicioGeneral and the free functions behind its rating prompt, URL
 * escaping and contact mail. The scene tests build an EntornoShell, put values in its settings
 * store, open the scene by name, and then read back the store, node visibility, texts, sprites and
 * recorded device actions. Store values and the date have to be in place before the scene opens,
 * because opening it applies the absence decay, decides on the prompt and fills the labels. Rule
 * tables run in loops, with a fresh environment per case wherever a scene is opened.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Scripts/Claves.hpp"
#include "Scripts/Rateo.hpp"
#include "engine/ui/Image.hpp"
#include "tests/shell/EntornoShell.hpp"

namespace quivela::prueba {
namespace {

// Giving all categories of a mode the same value makes their average equal to that value, so tests
// can compare the label with it directly.
void GuardarKVT(engine::SettingsStore& s, std::string_view modo, int valor) {
    for (auto c : kCategorias) s.setInt(ClaveKVTTotal(c, modo), valor);
}

// The INT_MIN default makes a missing key fail the comparison instead of passing for a stored
// value, and caso tells which table row failed.
void EsperarKVT(engine::SettingsStore& s, std::string_view modo, int valor,
                const std::string& caso) {
    for (auto c : kCategorias)
        EXPECT_EQ(s.getInt(ClaveKVTTotal(c, modo), INT_MIN), valor)
            << caso << ": " << ClaveKVTTotal(c, modo);
}

struct CasoAusencia {
    const char* caso;
    engine::Date hoy;
    const char* guardada;  // null: key missing
    int perdida;           // points lost per category of the current mode
};

// The loss is 5 points for each whole day after the first and stops at 35: d = 5 costs 4 * 5 = 20,
// d = 8 costs 7 * 5 = 35, and d = 365 still 35. Future dates, unreadable dates and a missing key
// cost nothing.
TEST(InicioGeneral, AbsenceDecayByWholeCalendarDays) {
    // Days are counted on the calendar, not in hours. Where clocks skip an hour on 2026-03-29,
    // midnight on the 28th to midnight on the 30th is 47 hours, and dividing by 24 would give one
    // day and no loss instead of 5.
    const CasoAusencia casos[] = {
        {"d = 0", kHoy, "2026-12-26", 0},
        {"d = 1", kHoy, "2026-12-25", 0},
        {"d = 2", kHoy, "2026-12-24", 5},
        {"d = 5", kHoy, "2026-12-21", 20},
        {"d = 8", kHoy, "2026-12-18", 35},
        {"d = 365", kHoy, "2025-12-26", 35},
        {"future date", kHoy, "2026-12-30", 0},
        {"d = 2 across the spring clock change", {2026, 3, 30}, "2026-03-28", 5},
        {"d = 2 across the autumn clock change", {2026, 10, 26}, "2026-10-24", 5},
        {"regional form", kHoy, "24/12/2026 0:00:00", 0},
        {"no such day", kHoy, "2026-02-30", 0},
        {"empty text", kHoy, "", 0},
        {"missing key", kHoy, nullptr, 0},
    };
    for (const auto& c : casos) {
        for (int dificultad : {1, 2}) {
            EntornoShell e;
            // The day has to be set before the scene opens, since opening compares it with the
            // stored date.
            e.CambiarHoy(c.hoy);
            auto& s = e.store();
            s.setInt("Dificultad", dificultad);
            GuardarKVT(s, "Relax", 200);
            GuardarKVT(s, "Desafio", 200);
            // Null leaves the key out, while the empty text row really stores an empty string;
            // these are two separate cases.
            if (c.guardada) s.setString("FechaUltimaVezAbierto", c.guardada);

            e.Abrir("InicioGeneral");

            const std::string caso = std::string(c.caso) + ", mode " + std::to_string(dificultad);
            EsperarKVT(s, PalabraModo(dificultad), 200 - c.perdida, caso);
            // 3 - dificultad swaps 1 and 2, so this checks that the mode not in play keeps its 200
            // points.
            EsperarKVT(s, PalabraModo(3 - dificultad), 200, caso);
            // Today's date is stored in all rows, even after a future or unreadable one, so the
            // next absence counts from this start.
            EXPECT_EQ(s.getString("FechaUltimaVezAbierto"), engine::toIso(c.hoy)) << caso;
        }
    }
}

// Two passes of 5 take 3 down to -7, so points may go negative. The loss stops only at the limit
// of int: INT_MIN + 2 has room for 2 points, not 10.
TEST(InicioGeneral, AbsenceDecayHasNoLowerBound) {
    EntornoShell e;
    auto& s = e.store();
    s.setInt("Dificultad", 1);
    GuardarKVT(s, "Relax", 3);
    s.setInt("KVTTotalMemoriaRelax", INT_MIN + 2);
    s.setString("FechaUltimaVezAbierto", "2026-12-23");  // d = 3: two passes
    e.Abrir("InicioGeneral");
    EXPECT_EQ(s.getInt("KVTTotalLogicaRelax"), -7);
    EXPECT_EQ(s.getInt("KVTTotalConcentracionRelax"), -7);
    // An extreme stored value stops at the least storable one instead of wrapping round.
    EXPECT_EQ(s.getInt("KVTTotalMemoriaRelax"), INT_MIN);
}

// A date that cannot be read costs no points, so the average stays at 300, and it must not cut the
// start short: the prompt, the mode display and the clearing of the training flags still have to
// happen.
TEST(InicioGeneral, UnreadableDateStillRunsEveryOtherStartStep) {
    EntornoShell e;
    auto& s = e.store();
    s.setInt("Dificultad", 1);
    GuardarKVT(s, "Relax", 300);
    s.setString("FechaUltimaVezAbierto", "26/12/26");
    s.setInt("NumeroRateo", 6);
    s.setInt("Entrenando", 1);
    s.setInt("UltimoJuegoEntrenamiento", 1);

    e.Abrir("InicioGeneral");

    EXPECT_EQ(s.getString("FechaUltimaVezAbierto"), "2026-12-26");
    EXPECT_TRUE(e.Visible("panelRatear"));
    // Reading with a default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(s.getInt("NumeroRateo", -1), 0);
    EXPECT_EQ(e.Texto("puntosKVTText"), "300");
    EXPECT_TRUE(e.Visible("textoModoRelax"));
    EXPECT_EQ(s.getInt("Entrenando", -1), 0);
    EXPECT_EQ(s.getInt("UltimoJuegoEntrenamiento", -1), 0);
}

// Without an answer the prompt is due from a count of 6. Once rateadoNO is set the threshold is
// 25, and it applies even when rateado is set too. With rateado alone it is not due, even at 40.
TEST(InicioGeneral, RatingPromptRule) {
    struct Caso {
        int numeroRateo, rateado, rateadoNO;
        bool debido;
    };
    const Caso casos[] = {
        {5, 0, 0, false},  {6, 0, 0, true},  {40, 1, 0, false}, {6, 1, 0, false},
        {24, 0, 1, false}, {25, 0, 1, true}, {25, 1, 1, true},  {0, 0, 0, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PanelRatearDebido(c.numeroRateo, c.rateado, c.rateadoNO), c.debido)
            << c.numeroRateo << " " << c.rateado << " " << c.rateadoNO;
}

TEST(InicioGeneral, DuePromptShowsOnceAndResetsTheCounter) {
    EntornoShell e;
    e.store().setInt("NumeroRateo", 6);
    e.Abrir("InicioGeneral");
    EXPECT_TRUE(e.Visible("panelRatear"));
    EXPECT_TRUE(e.Visible("fondoPanelRatear"));
    EXPECT_EQ(e.store().getInt("NumeroRateo", -1), 0);

    // The first opening put the counter back to 0, which is below the threshold of 6, so a second
    // opening must not show the panel.
    e.Abrir("InicioGeneral");
    EXPECT_FALSE(e.Visible("panelRatear"));
}

// Records what the store holds at the moment a page opens.
class DispositivoEspia : public engine::Device {
public:
    explicit DispositivoEspia(engine::SettingsStore& s) : store(s) {}
    // The flag is read before the base class handles the call, and the base call is still needed
    // so that the page is recorded in actions.
    void openUrl(const std::string& url) override {
        rateadoAlAbrir.push_back(store.getInt("Rateado", 0));
        engine::Device::openUrl(url);
    }
    engine::SettingsStore& store;
    std::vector<int> rateadoAlAbrir;
};

TEST(InicioGeneral, RatingActions) {
    EntornoShell e;
    auto espia = std::make_unique<DispositivoEspia>(e.store());
    // The raw pointer is taken before the move, because the app owns the device afterwards; it is
    // valid as long as the app keeps that device.
    auto* dispositivo = espia.get();
    e.app().setDevice(std::move(espia));
    e.store().setInt("NumeroRateo", 6);
    e.Abrir("InicioGeneral");

    ASSERT_TRUE(e.Pulsar("botonSiRatear"));
    EXPECT_FALSE(e.Visible("panelRatear"));
    EXPECT_FALSE(e.Visible("fondoPanelRatear"));
    // A single 1 means that one page was opened and that Rateado was already stored by then.
    // Storing it after the call would record 0 here.
    EXPECT_EQ(dispositivo->rateadoAlAbrir, std::vector<int>{1});
    ASSERT_EQ(dispositivo->actions.size(), 1u);
    EXPECT_EQ(dispositivo->actions[0].value, "https://tienda.example.com/apps/quivela");

    // The yes answer left Rateado at 1, which keeps the prompt away, so both keys are put back to
    // make it due again for the no answer.
    e.store().setInt("Rateado", 0);
    e.store().setInt("NumeroRateo", 6);
    e.Abrir("InicioGeneral");
    ASSERT_TRUE(e.Pulsar("botonNoRatear"));
    EXPECT_EQ(e.store().getInt("RateadoNO", -1), 1);
    EXPECT_FALSE(e.Visible("panelRatear"));
    EXPECT_TRUE(e.Visible("panelNoGustar"));
    EXPECT_TRUE(e.Visible("fondoNoGustar"));
    ASSERT_TRUE(e.Pulsar("botonContinuarNoGustar"));
    EXPECT_FALSE(e.Visible("panelNoGustar"));
    EXPECT_FALSE(e.Visible("fondoNoGustar"));

    // The like button opens the store page and leaves the prompt as it is.
    ASSERT_TRUE(e.Pulsar("botonValorar"));
    EXPECT_EQ(e.store().getInt("Rateado", -1), 1);
    EXPECT_FALSE(e.Visible("panelRatear"));
    EXPECT_EQ(dispositivo->actions.back().value, "https://tienda.example.com/apps/quivela");
}

// The rows pin down integer division: 1215 / 6 = 202.5 shows 202, and -7 / 6 shows -1 where
// rounding down would give -2. Six times INT_MAX or INT_MIN does not fit in a 32-bit int, so the
// sum needs a wider type to give back the same value.
TEST(InicioGeneral, KVTAverageTruncatesTowardZero) {
    struct Caso {
        std::vector<int> valores;  // in catalogue order of the categories
        std::string texto;
    };
    const std::vector<Caso> casos = {
        {{200, 201, 202, 203, 204, 205}, "202"},
        {{-7, 0, 0, 0, 0, 0}, "-1"},
        {{1000, 1000, 1000, 1000, 1000, 995}, "999"},
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX}, std::to_string(INT_MAX)},
        {{INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN}, std::to_string(INT_MIN)},
    };
    for (const auto& c : casos) {
        EntornoShell e;
        e.store().setInt("Dificultad", 2);
        // Storing today's date keeps the decay from changing the values before they are averaged.
        e.store().setString("FechaUltimaVezAbierto", "2026-12-26");
        for (std::size_t i = 0; i < kCategorias.size(); ++i)
            e.store().setInt(ClaveKVTTotal(kCategorias[i], "Desafio"), c.valores[i]);
        // A large value in the other mode would shift the average visibly if the two modes were
        // mixed.
        e.store().setInt("KVTTotalMemoriaRelax", 5000);
        e.Abrir("InicioGeneral");
        EXPECT_EQ(e.Texto("puntosKVTText"), c.texto);
        // The home screen does not cap.
        EXPECT_EQ(e.store().getInt(ClaveKVTTotal(kCategorias[0], "Desafio")), c.valores[0]);
    }
}

// A missing mode is displayed like Desafio, with the trophy and the Desafio text.
TEST(InicioGeneral, ModeDisplay) {
    struct Caso {
        const char* caso;
        int dificultad;  // 0: missing
        const char* sprite;
        bool relax;
    };
    const Caso casos[] = {{"Relax", 1, "Imagenes/medalla", true},
                          {"Desafio", 2, "Imagenes/trofeo", false},
                          {"missing", 0, "Imagenes/trofeo", false}};
    for (const auto& c : casos) {
        EntornoShell e;
        if (c.dificultad) e.store().setInt("Dificultad", c.dificultad);
        e.Abrir("InicioGeneral");
        EXPECT_EQ(e.Sprite("imagenModo"), c.sprite) << c.caso;
        EXPECT_EQ(e.Visible("textoModoRelax"), c.relax) << c.caso;
        EXPECT_EQ(e.Visible("textoModoDesafio"), !c.relax) << c.caso;
    }
}

// Opening the options with no sound key stores 0 and displays sound as off. The active icon has
// alpha 1 and the other 0.3, and tapping an icon swaps them and stores the new value at once.
TEST(InicioGeneral, OptionsReadSoundWithDefaultZeroAndStoreIt) {
    EntornoShell e;
    e.store().setInt("Dificultad", 1);
    e.Abrir("InicioGeneral");
    ASSERT_TRUE(e.Pulsar("botonOpciones"));
    EXPECT_TRUE(e.Visible("panelOpciones"));
    EXPECT_FALSE(e.Visible("panelGeneral"));
    EXPECT_TRUE(e.Visible("imagenAciertoRelax"));
    EXPECT_FALSE(e.Visible("imagenAciertoDesafio"));
    EXPECT_EQ(e.store().getInt("SonidoActivado", -1), 0);
    auto alfa = [&](const char* n) { return e.Nodo(n)->get<engine::Image>()->color.a; };
    EXPECT_FLOAT_EQ(alfa("sonidoOff"), 1.f);
    EXPECT_FLOAT_EQ(alfa("sonidoOn"), 0.3f);
    EXPECT_TRUE(e.app().log().contains("Off"));

    ASSERT_TRUE(e.Pulsar("sonidoOn"));
    EXPECT_EQ(e.store().getInt("SonidoActivado", -1), 1);
    EXPECT_FLOAT_EQ(alfa("sonidoOff"), 0.3f);
    EXPECT_FLOAT_EQ(alfa("sonidoOn"), 1.f);
    ASSERT_TRUE(e.Pulsar("sonidoOff"));
    EXPECT_EQ(e.store().getInt("SonidoActivado", -1), 0);
}

// Tapping a mode stores it and updates the marks in the options at once. The points, image and
// text of the home panel are checked after closing, when they must follow the new mode.
TEST(InicioGeneral, ModeChangeShowsOnClosingTheOptions) {
    EntornoShell e;
    e.store().setInt("Dificultad", 1);
    e.store().setString("FechaUltimaVezAbierto", "2026-12-26");
    GuardarKVT(e.store(), "Relax", 100);
    GuardarKVT(e.store(), "Desafio", 400);
    e.Abrir("InicioGeneral");
    EXPECT_EQ(e.Texto("puntosKVTText"), "100");

    e.Pulsar("botonOpciones");
    ASSERT_TRUE(e.Pulsar("botonModoDesafio"));
    EXPECT_EQ(e.store().getInt("Dificultad"), 2);
    EXPECT_FALSE(e.Visible("imagenAciertoRelax"));
    EXPECT_TRUE(e.Visible("imagenAciertoDesafio"));
    ASSERT_TRUE(e.Pulsar("botonModoRelax"));
    EXPECT_EQ(e.store().getInt("Dificultad"), 1);
    // The last choice has to differ from the mode at opening, or closing would have no change to
    // show: 100 points become 400.
    ASSERT_TRUE(e.Pulsar("botonModoDesafio"));

    ASSERT_TRUE(e.Pulsar("botonCerrarOpciones"));
    EXPECT_FALSE(e.Visible("panelOpciones"));
    EXPECT_TRUE(e.Visible("panelGeneral"));
    EXPECT_EQ(e.Texto("puntosKVTText"), "400");
    EXPECT_EQ(e.Sprite("imagenModo"), "Imagenes/trofeo");
    EXPECT_TRUE(e.Visible("textoModoDesafio"));
}

// The mode buttons change an existing key but never create one, so the options go on showing
// Desafio, the display for a missing mode.
TEST(InicioGeneral, ModeChangeDoesNothingWhileTheModeIsMissing) {
    EntornoShell e;
    e.Abrir("InicioGeneral");
    e.Pulsar("botonOpciones");
    EXPECT_TRUE(e.Visible("imagenAciertoDesafio"));
    e.Pulsar("botonModoRelax");
    e.Pulsar("botonModoDesafio");
    EXPECT_FALSE(e.store().hasKey("Dificultad"));
    EXPECT_FALSE(e.Visible("imagenAciertoRelax"));
}

TEST(InicioGeneral, HelpPanelsOpenOverTheOptions) {
    EntornoShell e;
    e.Abrir("InicioGeneral");
    e.Pulsar("botonOpciones");
    ASSERT_TRUE(e.Pulsar("botonAyudaRelax"));
    EXPECT_TRUE(e.Visible("panelExplicacionRelax"));
    ASSERT_TRUE(e.Pulsar("botonAtrasExplicacionRelax"));
    EXPECT_FALSE(e.Visible("panelExplicacionRelax"));
    ASSERT_TRUE(e.Pulsar("botonAyudaDesafio"));
    EXPECT_TRUE(e.Visible("panelExplicacionDesafio"));
    ASSERT_TRUE(e.Pulsar("botonAtrasExplicacionDesafio"));
    EXPECT_FALSE(e.Visible("panelExplicacionDesafio"));
    // Closing a help panel returns to the options, which stay open underneath throughout.
    EXPECT_TRUE(e.Visible("panelOpciones"));
}

TEST(InicioGeneral, ContactMailAndShare) {
    EntornoShell e;
    e.Abrir("InicioGeneral");
    ASSERT_TRUE(e.Pulsar("botonMail"));
    ASSERT_TRUE(e.Pulsar("botonCompartir"));
    const auto& a = e.app().device().actions;
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].kind, "url");
    EXPECT_EQ(a[0].value, "mailto:contacto@quivela.example.com?subject=Quivela");
    EXPECT_EQ(a[1].kind, "share");
    EXPECT_EQ(a[1].value, "https://tienda.example.com/apps/quivela");
}

// Escaping works on UTF-8 bytes, so "ó" becomes the two escapes %C3%B3. A plus sign becomes %2B,
// so that it cannot be read as a space.
TEST(InicioGeneral, MyEscapeURLWritesSpacesAsPercent20) {
    const std::pair<const char*, const char*> casos[] = {
        {"Quivela", "Quivela"},    {"hola mundo", "hola%20mundo"},
        {"a+b", "a%2Bb"},          {"a b+c", "a%20b%2Bc"},
        {"camión", "cami%C3%B3n"}, {"¿qué tal?", "%C2%BFqu%C3%A9%20tal%3F"},
    };
    for (const auto& [entrada, salida] : casos) EXPECT_EQ(MyEscapeURL(entrada), salida) << entrada;
}

// Characters that would start or separate mail fields are escaped, while @ stays as it is. The
// percent sign is escaped too: x%40y becomes x%2540y, which decodes back to the literal text and
// not to another @. The only unescaped question mark is the one before subject.
TEST(InicioGeneral, ContactAddressCannotAddFieldsToTheMail) {
    const std::pair<const char*, const char*> casos[] = {
        {"contacto@quivela.example.com", "mailto:contacto@quivela.example.com?subject=Quivela"},
        {"a@b.example?cc=otro@x.example&body=hola",
         "mailto:a@b.example%3Fcc%3Dotro@x.example%26body%3Dhola?subject=Quivela"},
        {"a@b.example#x%40y", "mailto:a@b.example%23x%2540y?subject=Quivela"},
        {"a b@c.example\nBcc: d@e.example",
         "mailto:a%20b@c.example%0ABcc%3A%20d@e.example?subject=Quivela"},
    };
    for (const auto& [correo, direccion] : casos)
        EXPECT_EQ(DireccionMailContacto(correo), direccion) << correo;
}

TEST(InicioGeneral, NavigationLoadsTheScreens) {
    const std::pair<const char*, const char*> casos[] = {{"botonTodosLosJuegos", "TodosLosJuegos"},
                                                         {"botonEstadisticas", "Estadisticas"}};
    for (const auto& [boton, escena] : casos) {
        // A new environment per button makes both navigations start from the home screen.
        EntornoShell e;
        e.Abrir("InicioGeneral");
        ASSERT_TRUE(e.Pulsar(boton));
        EXPECT_EQ(e.app().sceneName(), escena);
    }
}

// The training button opens the day's plan; the flags the home screen cleared stay 0 until a
// training game is opened.
TEST(InicioGeneral, TrainingButtonOpensTheDailyTraining) {
    EntornoShell e;
    e.Abrir("InicioBienvenida");
    e.Abrir("InicioGeneral");
    ASSERT_TRUE(e.Pulsar("botonEntrenamiento"));
    EXPECT_EQ(e.app().sceneName(), "EntrenamientoDiario");
    EXPECT_EQ(e.store().getInt("Entrenando", -1), 0);
    EXPECT_EQ(e.store().getInt("UltimoJuegoEntrenamiento", -1), 0);
}

}  // namespace
}  // namespace quivela::prueba
