#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Scripts/Juegos/AComer.hpp"
#include "Scripts/Juegos/AComer/CuentasAComer.hpp"
#include "Scripts/Juegos/AComer/NivelesAComer.hpp"
#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Contrast.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// ---- The restaurant's rules ----

TEST(CuentasAComer, TextoDeDinero) {
    struct Caso {
        float valor;
        const char* idioma;
        const char* texto;
    };
    // The text has at most two decimals, drops trailing zeros and takes its decimal mark from the
    // language. Rounding comes before the sign is decided: 7.999 reads 8, and -0.001 reads 0 and
    // not -0.
    const Caso casos[] = {
        {12.f, "es", "12"},         {12.5f, "es", "12,5"}, {12.5f, "en", "12.5"},
        {-3.25f, "es", "-3,25"},    {-0.001f, "es", "0"},  {-0.f, "en", "0"},
        {0.1f + 0.2f, "en", "0.3"}, {7.999f, "es", "8"},   {-14.75f, "en", "-14.75"},
    };
    for (const Caso& c : casos) EXPECT_EQ(TextoDinero(c.valor, c.idioma), c.texto) << c.valor;
}

TEST(CuentasAComer, ReglaDeLaPapelera) {
    struct Caso {
        int r;
        bool papelera, seTira;
    };
    // With a bin, draws of 0 and from 80 up throw the dish away; 79 and 80 test the two sides of
    // that limit. Without a bin the same draws throw nothing.
    const Caso casos[] = {{0, true, true},    {79, true, false}, {80, true, true},
                          {99, true, true},   {50, true, false}, {0, false, false},
                          {80, false, false}, {99, false, false}};
    for (const Caso& c : casos)
        EXPECT_EQ(PlatoSeTira(c.r, c.papelera), c.seTira) << c.r << " " << c.papelera;
}

// Prices stay in their family's range and step; families 1 and 2 are whole numbers.
TEST(CuentasAComer, PreciosPorFamilia) {
    // A fixed seed gives the same 400 prices per family on each run.
    engine::Random random(5);
    struct Caso {
        int familia;
        float minimo, maximo, paso;
    };
    // Family 9 has the same limits as 6: a number past the last family still gives prices to the
    // cent.
    for (const Caso c :
         {Caso{1, 1, 9, 1}, Caso{2, 1, 14, 1}, Caso{3, 1, 9.5f, 0.5f}, Caso{4, 1, 14.75f, 0.25f},
          Caso{5, 1, 15, 0.1f}, Caso{6, 1, 20, 0.01f}, Caso{9, 1, 20, 0.01f}}) {
        SCOPED_TRACE(c.familia);
        for (int i = 0; i < 400; ++i) {
            const float p = PrecioPlato(random, c.familia);
            ASSERT_GE(p, c.minimo);
            ASSERT_LE(p, c.maximo);
            // A price on the step divides into a whole number: 9.5 / 0.5 = 19. The tolerance is
            // needed because 0.1 and 0.01 have no exact float value.
            const float pasos = p / c.paso;
            ASSERT_NEAR(pasos, std::round(pasos), 1e-2f) << p;
        }
    }
}

// Over seeded bills of every family, the bill's text is on exactly one of the n totals and
// every other total reads differently; with families 1 and 2 the totals are all distinct.
TEST(CuentasAComer, ElPanelMuestraLaCuentaUnaSolaVez) {
    engine::Random random(11);
    for (int familia = 1; familia <= 6; ++familia)
        for (const char* idioma : {"es", "en"})
            for (int n : {4, 6, 8})
                for (int cuenta = 0; cuenta < 60; ++cuenta) {
                    // Seven prices, each taken away instead of added in about one case of five.
                    // The bill can therefore be negative or come close to zero, where the texts of
                    // the totals are most likely to clash.
                    float bill = 0;
                    for (int plato = 0; plato < 7; ++plato)
                        bill +=
                            (random.range(0, 100) < 20 ? -1.f : 1.f) * PrecioPlato(random, familia);
                    std::vector<int> desplazamientos;
                    // Filled anew for each panel, so a panel never starts with offsets left over
                    // from the one before.
                    RellenarDesplazamientos(desplazamientos);
                    const PanelCuenta panel =
                        TotalesDelPanel(random, familia, bill, n, desplazamientos, idioma);
                    const std::string texto = TextoDinero(bill, idioma);
                    // Size and index are asserted before the texts are compared, since a wrong
                    // count would make the later checks misleading.
                    ASSERT_EQ(panel.textos.size(), std::size_t(n));
                    ASSERT_GE(panel.correcto, 0);
                    ASSERT_LT(panel.correcto, n);
                    // The texts are compared and not the amounts, because the player sees only
                    // those: two floats that differ by less than a cent can read the same and
                    // would give two right buttons.
                    EXPECT_EQ(std::count(panel.textos.begin(), panel.textos.end(), texto), 1)
                        << "familia " << familia << " cuenta " << texto;
                    if (familia <= 2) {
                        // The set drops repeated texts, so it has n elements only when no two
                        // totals read alike.
                        EXPECT_EQ(
                            std::set<std::string>(panel.textos.begin(), panel.textos.end()).size(),
                            std::size_t(n));
                    }
                }
}

// An empty dish pool is refilled with every dish but the one just served.
TEST(CuentasAComer, PlatosSinRepetirYRellenoSinElUltimo) {
    engine::Random random(3);
    std::vector<int> platos;
    LlenarPlatos(platos);
    std::set<int> servidos;
    int ultimo = 0;
    for (int i = 0; i < 40; ++i) {
        ultimo = SorteoPlato(random, platos, ultimo);
        // insert reports false for a dish already served, so the first 40 draws must all differ.
        EXPECT_TRUE(servidos.insert(ultimo).second);
    }
    // The set is sorted, so its ends are the lowest and highest dish served. Both limits must come
    // up, which a draw that leaves out one end of the range would fail.
    EXPECT_EQ(*servidos.begin(), kPrimerPlato);
    EXPECT_EQ(*servidos.rbegin(), kUltimoPlato);
    EXPECT_TRUE(platos.empty());
    const int antes = ultimo;
    // The pool is empty here, so this draw refills it first. Leaving out the last dish keeps the
    // same one from coming twice in a row across the refill.
    ultimo = SorteoPlato(random, platos, ultimo);
    EXPECT_NE(ultimo, antes);
    // 40 dishes less the one just served and the one now drawn.
    EXPECT_EQ(platos.size(), 38u);
    EXPECT_EQ(std::count(platos.begin(), platos.end(), antes), 0);
}

TEST(NivelesAComer, FilasDeLaTabla) {
    struct Caso {
        int modo, nivel, divisor, platos, familia, cuentas;
        float velocidad;
        bool papelera;
    };
    // The rows cover both modes at low and high levels. The last two share their values: level 0
    // gives the same hardest row in mode 2 and in mode 0.
    const Caso casos[] = {
        {1, 1, 3, 5, 1, 4, 1.0f, false}, {1, 6, 4, 6, 2, 4, 1.0f, true},
        {1, 25, 4, 6, 4, 8, 1.3f, true}, {1, 30, 5, 8, 5, 8, 1.3f, true},
        {1, 31, 5, 9, 5, 8, 1.3f, true}, {2, 5, 4, 6, 2, 6, 1.3f, true},
        {2, 20, 5, 9, 4, 8, 1.5f, true}, {2, 30, 5, 10, 6, 8, 1.8f, true},
        {2, 0, 5, 11, 6, 8, 1.9f, true}, {0, 0, 5, 11, 6, 8, 1.9f, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.modo << " " << c.nivel);
        const NivelAComer n = NivelDeAComer(c.modo, c.nivel);
        EXPECT_EQ(n.divisor, c.divisor);
        EXPECT_EQ(n.platos, c.platos);
        EXPECT_EQ(n.familia, c.familia);
        EXPECT_EQ(n.cuentas, c.cuentas);
        EXPECT_EQ(n.velocidad, c.velocidad);
        EXPECT_EQ(n.papelera, c.papelera);
    }
}

// ---- The game ----

class AComerTest : public PruebaDeJuego<AComer> {
protected:
    AComerTest() : PruebaDeJuego("AComer") {}

    // Tells whether the panel is on screen, and so also whether an answered one has closed yet.
    bool PanelCuentaAbierto() { return h.active("PanelJuegoCuentaFinal"); }
    // Frames until the bill panel opens (false when it never does).
    bool EsperarPanelCuenta(float maximo = 120.f) {
        // The limit counts game seconds and not real ones, so a game that never reaches its bill
        // ends the loop and fails the test. A panel already open returns at once, even one that
        // was answered a moment ago.
        for (float t = 0; t < maximo && !PanelCuentaAbierto(); t += 0.1f) h.advance(0.1f, 0.05f);
        return PanelCuentaAbierto();
    }
    std::string Etiqueta(int k) {
        return h.get<engine::Text>("textoCuentaFinal" + std::to_string(k))->text();
    }
    // The button that shows the bill, or one that does not (1-based).
    int Boton(bool correcto) {
        // Only the buttons this level uses are read; the scene has eight, and the rest may hold
        // old texts. The comparison is by text, so the helper finds the answer as a player would.
        // It returns 0 when no button fits.
        for (int k = 1; k <= juego->numeroCuentasFinal; ++k)
            if ((Etiqueta(k) == juego->TextoCuenta()) == correcto) return k;
        return 0;
    }
    bool Responder(bool correcto) {
        // The check for 0 comes before the tap, so a missing answer gives false instead of a tap
        // on a button that does not exist.
        const int k = Boton(correcto);
        return k > 0 && h.tap("cuentaFinal" + std::to_string(k));
    }
    // Returned by reference and looked up on each call, since a dish can be moved to another
    // parent between calls.
    engine::Node& Plato() { return juego->platoGO_1->node(); }
};

TEST_F(AComerTest, LaEscenaEstaCompleta) {
    // Comparing with an empty list, and not just its size, makes gtest print the faults it found.
    EXPECT_EQ(FallosDeLaEscena(), std::vector<std::string>{});
}

// The first dish glides in from its scene place, is priced on arrival and the bill follows;
// later dishes start left of the table at 300 x 300.
TEST_F(AComerTest, PlatosYCuenta) {
    Empezar(1, 1);
    EXPECT_EQ(juego->puntosGanadosPorAcierto, 334);
    EXPECT_FALSE(h.active("papeleraGO"));
    EXPECT_TRUE(juego->moviendoPlatoAMesa);
    EXPECT_GE(juego->platoElegido, kPrimerPlato);
    EXPECT_EQ(juego->platoGO_1->sprite,
              "Imagenes/Juegos/COMUN/" + std::to_string(juego->platoElegido));
    float antes = 0;
    // Level 1 has five dishes to a bill, so four rounds stay clear of the panel.
    for (int plato = 0; plato < 4; ++plato) {
        while (juego->moviendoPlatoAMesa) h.frames(1, 0.05f);
        // Read after the glide has ended, because the price is set on arrival.
        const float precio = juego->precioPlatoActual_1;
        EXPECT_FLOAT_EQ(juego->cuentaTotal, antes + precio);  // no bin at this level
        EXPECT_EQ(h.get<engine::Text>("textoCuentaMesa")->text(),
                  "+" + TextoDinero(precio, h.app().phrases().language()));
        antes = juego->cuentaTotal;
        // Long enough for the dish to be eaten and the next to be placed, so the parent and size
        // below belong to the new dish.
        h.advance(0.6f, 0.05f);
        EXPECT_EQ(Plato().parent(), juego->mesaComensal.get());
        EXPECT_EQ(Plato().size(), (engine::Vec2{300, 300}));
    }
    // At least one trigger for each of the four dishes; the exact number is left open.
    EXPECT_GE(h.get<engine::Animator>("cliente_1")->triggerLog().size(), 4u);
    EXPECT_EQ(h.get<engine::Animator>("cliente_1")->triggerLog()[0], "ClienteComerTrigg");
}

// Only the first tap on a bill panel counts; a wrong answer costs nothing and shows the bill.
TEST_F(AComerTest, SoloCuentaElPrimerToque) {
    Empezar(1, 1);
    ASSERT_TRUE(EsperarPanelCuenta());
    const int mal = Boton(false), bien = Boton(true);
    ASSERT_GT(mal, 0);
    ASSERT_GT(bien, 0);
    ASSERT_TRUE(h.tap("cuentaFinal" + std::to_string(mal)));
    ASSERT_TRUE(h.tap("cuentaFinal" + std::to_string(bien)));
    EXPECT_EQ(juego->puntuacionInt, 0);
    EXPECT_EQ(juego->rondasJugadas, 2);
    // The wrong total red and the bill's own green, each with a text that reads on it.
    EXPECT_EQ(h.get<engine::Image>("cuentaFinal" + std::to_string(mal))->color, kRojoFallo);
    EXPECT_EQ(h.get<engine::Image>("cuentaFinal" + std::to_string(bien))->color, kVerdeAcierto);
    for (const int k : {mal, bien}) {
        const std::string n = std::to_string(k);
        EXPECT_GE(engine::contrastRatio(h.get<engine::Image>("cuentaFinal" + n)->color,
                                        h.get<engine::Text>("textoCuentaFinal" + n)->color),
                  4.5f)
            << k;
    }
    EXPECT_EQ(h.get<engine::Image>("imagenAciertoFallo1")->sprite, "Imagenes/Juegos/COMUN/Fallo");
    EXPECT_EQ(h.get<engine::AudioSource>("respuestaIncorrecta")->playCount(), 1);
    EXPECT_EQ(h.get<engine::AudioSource>("respuestaCorrecta")->playCount(), 0);
}

// The countdown runs again before bill 2: the same 3-2-1 as the start, then the next dish.
TEST_F(AComerTest, CuentaAtrasAntesDeLaSiguienteCuenta) {
    Empezar(1, 1);
    auto* countdown = h.get<engine::AudioSource>("countdown");
    EXPECT_EQ(countdown->playCount(), 1);
    ASSERT_TRUE(EsperarPanelCuenta());
    ASSERT_TRUE(Responder(true));
    EXPECT_EQ(juego->puntuacionInt, 334);
    // Time for the answered panel to close and the countdown to begin, but not for its first
    // number to change.
    h.advance(0.75f);
    EXPECT_FALSE(PanelCuentaAbierto());
    EXPECT_TRUE(h.active("countDownInicial"));
    EXPECT_EQ(countdown->playCount(), 2);
    EXPECT_EQ(h.get<engine::Text>("textoCuentaAtras")->text(), "3");
    // Together with the 0.75 s above this makes 4.25 s, just past the 4.15 s that go from an
    // answer to the next dish.
    h.advance(3.5f);
    EXPECT_FALSE(h.active("countDownInicial"));
    EXPECT_TRUE(h.active("panelJuegoRestaurante"));
    // Dishes and total start from zero for each bill; a leftover from the first would make the
    // second bill wrong.
    EXPECT_EQ(juego->turnosJugados, 0);
    EXPECT_EQ(juego->cuentaTotal, 0.f);
    EXPECT_TRUE(juego->moviendoPlatoAMesa);
    // All eight buttons are checked, also those this level does not use, so no colour of an old
    // answer can show up later.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(h.get<engine::Image>("cuentaFinal" + std::to_string(k))->color,
                  (engine::Color{1, 1, 1, 1}));
}

// Pause stops the glide, the eat routine, the waits and the countdown; every way out of the
// pause puts the time scale back to 1.
TEST_F(AComerTest, LaPausaCongelaTodo) {
    Empezar(2, 8);
    // The glide.
    const engine::Vec2 donde = Plato().worldPosition();
    h.press("botonPausa");
    EXPECT_EQ(h.app().time().timeScale, 0.f);
    // Three seconds would be plenty for the glide to finish if it ignored the time scale.
    h.advance(3.f);
    EXPECT_EQ(Plato().worldPosition(), donde);
    h.press("botonContinuarPausa");
    EXPECT_EQ(h.app().time().timeScale, 1.f);
    // The eat or bin routine.
    while (juego->moviendoPlatoAMesa) h.frames(1, 0.02f);
    // Two short frames after the arrival, so that the pause falls inside the routine and not
    // before it.
    h.frames(2, 0.05f);
    const int turnos = juego->turnosJugados;
    h.press("botonPausa");
    h.advance(3.f);
    EXPECT_EQ(juego->turnosJugados, turnos);
    h.press("botonContinuarPausa");
    // The countdown between bills.
    ASSERT_TRUE(EsperarPanelCuenta());
    ASSERT_TRUE(Responder(true));
    h.advance(1.f);
    ASSERT_TRUE(h.active("countDownInicial"));
    h.press("botonPausa");
    // Ten seconds are more than the whole countdown. One that ran on real time would bring the
    // dish during the pause.
    h.advance(10.f);
    EXPECT_FALSE(juego->moviendoPlatoAMesa);
    h.press("botonContinuarPausa");
    h.advance(3.f);
    EXPECT_FALSE(juego->moviendoPlatoAMesa);  // 3.15 s of the countdown were left
    // 3 + 0.3 s pass the 3.15 s that were left, so the countdown went on from where it stopped and
    // did not start again.
    h.advance(0.3f);
    EXPECT_TRUE(juego->moviendoPlatoAMesa);

    for (const char* salida : {"botonReiniciarPausa", "botonSalirPausa"}) {
        SCOPED_TRACE(salida);
        // Each way out leaves the play, so each gets a new one. A time scale still at 0 would
        // freeze whatever scene comes next.
        Empezar(2, 8);
        h.press("botonPausa");
        ASSERT_EQ(h.app().time().timeScale, 0.f);
        h.press(salida);
        h.frames(1);
        EXPECT_EQ(h.app().time().timeScale, 1.f);
    }
}

// Desafio 30 asks for 50 dishes of a pool of 40: the pool refills and the five bills play.
TEST_F(AComerTest, Desafio30JuegaSusCincoCuentas) {
    Empezar(2, 30);
    std::set<int> platos;
    for (int cuenta = 1; cuenta <= 5; ++cuenta) {
        SCOPED_TRACE(cuenta);
        ASSERT_TRUE(EsperarPanelCuenta());
        EXPECT_EQ(juego->turnosJugados, 10);
        ASSERT_TRUE(Responder(true));
        // Longer than the 4.15 s to the next dish, so the answered panel is closed by now.
        // Otherwise the next wait would find it still open and the same bill would be answered
        // twice.
        h.advance(4.5f);
    }
    // No countdown follows the fifth bill, so a short wait is enough to reach the end.
    h.advance(1.f);
    EXPECT_TRUE(juego->acabado);
    EXPECT_EQ(juego->puntuacionInt, 5 * juego->puntosGanadosPorAcierto);
}

// The glide step is in reference units and at least 1: a dish arrives on a tiny window too.
TEST_F(AComerTest, ElPlatoLlegaEnCualquierVentana) {
    // Set before the start, so the game begins its first glide in the tiny window.
    h.app().setScreenSize({90, 120});
    Empezar(1, 1);
    EXPECT_GE(juego->speedBase, 1.f);
    // At most 2000 frames of 0.05 s, or 100 s: a dish that never arrives fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 2000 && juego->moviendoPlatoAMesa; ++i) h.frames(1, 0.05f);
    EXPECT_FALSE(juego->moviendoPlatoAMesa);
}

TEST_F(AComerTest, BorrarDatosReiniciaRecordYNivel) {
    // A record is stored first, so that the 0 found later can only come from the deletion.
    h.store().setInt("AComerRecordDesafio", 900);
    Empezar(2, 12);
    juego->BorrarDatosEsteJuego();
    // The default of -1 tells a stored 0 from a key that is missing: deleting writes the first
    // values and does not leave the keys out.
    EXPECT_EQ(h.store().getInt("AComerRecordDesafio", -1), 0);
    EXPECT_EQ(h.store().getInt("NivelJuegoDesafioAComer", -1), 1);
}

// A bot reads the bill and answers every panel, in both modes, from the game list.
TEST_F(AComerTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        // The last argument makes the play start from the game list, which the return at the end
        // of each round relies on.
        Empezar(modo, 1, true);
        EXPECT_EQ(h.get<engine::AudioSource>("cancionDulceDefensa")->playCount(), 1);
        for (int cuenta = 0; cuenta < 5; ++cuenta) {
            ASSERT_TRUE(EsperarPanelCuenta());
            ASSERT_TRUE(Responder(true));
            // After the first four bills the wait covers the countdown to the next dish; after the
            // last one there is none.
            h.advance(cuenta < 4 ? 4.5f : 1.f);
        }
        EXPECT_EQ(juego->puntuacionInt, 5 * juego->puntosGanadosPorAcierto);
        // One mark for each bill, all right. A skipped or repeated bill would leave one of the
        // five without its picture.
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(h.get<engine::Image>("imagenAciertoFallo" + std::to_string(k))->sprite,
                      "Imagenes/Juegos/COMUN/Acierto");
        AcabarYVolverALaLista(modo);
    }
}

}  // namespace
}  // namespace quivela::test
