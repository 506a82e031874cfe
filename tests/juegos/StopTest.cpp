#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Scripts/Juegos/Stop.hpp"
#include "Scripts/Juegos/Stop/SorteosStop.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

class StopTest : public PruebaDeJuego<Stop> {
protected:
    StopTest() : PruebaDeJuego("Stop") {}

    std::vector<engine::Node*> Casillas() const {
        std::vector<engine::Node*> v;
        for (const auto& c : juego->listaHuecosPanelGrande) v.push_back(c.get());
        return v;
    }
    // The sum of the numbers the board shows, and how many squares show one.
    std::pair<int, int> SumaVisible() const {
        int suma = 0, llenas = 0;
        for (engine::Node* c : Casillas())
            if (const auto v = Stop::NumeroDeCasilla(*c)) {
                suma += *v;
                ++llenas;
            }
        return {suma, llenas};
    }
    // A finger on the square, through hit testing.
    bool Tocar(engine::Node& casilla) {
        return h.tapAt(casilla.worldRect().center()).get() == &casilla;
    }
    engine::Color Placa() const {
        return juego->contenedorObjetoCentral->node().parent()->get<engine::Image>()->color;
    }
};

TEST_F(StopTest, LaEscenaEstaCompleta) {
    EXPECT_EQ(FallosDeLaEscena(), std::vector<std::string>{});
}

// A new board: 25 squares, exactly n distinct ones filled, no 0, the picture by sign, the
// sum equal to the numbers shown and a target of the level's family.
TEST_F(StopTest, TableroNuevoPorNivel) {
    struct Caso {
        int modo, nivel, llenas, familia;
    };
    for (const Caso c : {Caso{1, 1, 5, 0}, Caso{2, 4, 8, 1}, Caso{1, 25, 10, 2}, Caso{2, 30, 18, 3},
                         Caso{2, 31, 18, 4}}) {
        SCOPED_TRACE(testing::Message() << c.modo << " " << c.nivel);
        Empezar(c.modo, c.nivel);
        const RangosStop r = RangosDeFamilia(c.familia);
        for (int tablero = 0; tablero < 6; ++tablero) {
            const auto casillas = Casillas();
            ASSERT_EQ(casillas.size(), 25u);
            EXPECT_EQ(std::set<engine::Node*>(casillas.begin(), casillas.end()).size(), 25u);
            EXPECT_EQ(juego->contenedorObjetosJuego->childCount(), 25u);
            int llenas = 0;
            for (engine::Node* casilla : casillas) {
                const auto* fondo = casilla->get<engine::Image>();
                const auto v = Stop::NumeroDeCasilla(*casilla);
                if (!v) {
                    EXPECT_EQ(fondo->sprite, "Imagenes/baseBlancaBorde");
                    EXPECT_FLOAT_EQ(fondo->color.a, 0.5f);
                    continue;
                }
                ++llenas;
                EXPECT_NE(*v, 0);
                EXPECT_GE(*v, r.casillaMinima);
                EXPECT_LE(*v, r.casillaMaxima);
                EXPECT_EQ(fondo->sprite,
                          *v < 0 ? "Imagenes/CuadradoResta" : "Imagenes/CuadradoSuma");
                EXPECT_FLOAT_EQ(fondo->color.a, 1.f);
            }
            EXPECT_EQ(llenas, c.llenas);
            EXPECT_EQ(juego->cuentaTemporal, SumaVisible().first);
            EXPECT_GE(juego->numerocentralElegido, r.objetivoMinimo);
            EXPECT_LE(juego->numerocentralElegido, r.objetivoMaximo);
            EXPECT_EQ(juego->contenedorObjetoCentral->text(),
                      std::to_string(juego->numerocentralElegido));
            // Next board: a hit from a board made to add up.
            juego->numerocentralElegido = juego->cuentaTemporal;
            ASSERT_TRUE(h.tap("botonStop"));
            h.advance(0.85f);
            ASSERT_TRUE(juego->jugando);
        }
    }
}

// Tap sequences on squares: filling, emptying and filling again keep the running sum equal to
// the numbers shown, and a tap always flips a square between empty and filled.
TEST_F(StopTest, ToquesYSumaEnCurso) {
    Empezar(2, 12);
    const auto casillas = Casillas();
    const std::vector<std::vector<int>> kSecuencias = {
        {0, 1, 2, 3, 4},      // a row
        {7, 7},               // fill or empty, then back
        {7, 7, 7},            // ...and once more: a fresh number
        {24, 12, 24, 12, 0},  // interleaved
    };
    for (const auto& secuencia : kSecuencias)
        for (int i : secuencia) {
            engine::Node& casilla = *casillas[static_cast<std::size_t>(i)];
            const bool llena = Stop::NumeroDeCasilla(casilla).has_value();
            ASSERT_TRUE(Tocar(casilla));
            EXPECT_NE(Stop::NumeroDeCasilla(casilla).has_value(), llena) << i;
            EXPECT_EQ(juego->cuentaTemporal, SumaVisible().first) << i;
        }
    // Emptied board: sum 0, which no target equals.
    for (engine::Node* c : casillas)
        if (Stop::NumeroDeCasilla(*c)) {
            ASSERT_TRUE(Tocar(*c));
        }
    EXPECT_EQ(juego->cuentaTemporal, 0);
    EXPECT_EQ(SumaVisible().second, 0);
    ASSERT_TRUE(h.tap("botonStop"));
    EXPECT_FALSE(juego->jugando);  // a miss fade
    EXPECT_EQ(juego->puntuacionInt, 0);
}

// A hit adds p + 1 (251 at Relax 1), turns the target plate green fading to white in 0.75 s
// with the clock standing and taps ignored, then brings a new target and board. A miss takes
// p div 3 (83) and keeps board, sum and target.
TEST_F(StopTest, AciertoYFalloEnRelax1) {
    Empezar(1, 1);
    EXPECT_EQ(juego->puntosGanadosPorAcierto, 250);
    h.frames(1);
    juego->numerocentralElegido = juego->cuentaTemporal;  // the board adds up
    const auto viejas = juego->listaHuecosPanelGrande;
    const bool primeraLlena = Stop::NumeroDeCasilla(*viejas[0]).has_value();
    const float reloj = juego->time;
    ASSERT_TRUE(h.tap("botonStop"));
    EXPECT_EQ(juego->puntuacionInt, 251);
    EXPECT_EQ(h.triggers("puntuacionText"), std::vector<std::string>{"SubirPuntuacion"});
    EXPECT_FALSE(juego->jugando);
    EXPECT_LT(Placa().r, 0.1f);
    EXPECT_GT(Placa().g, 0.5f);
    // During the fade: a second Stop and a tap change nothing.
    h.frames(10);
    ASSERT_TRUE(h.tap("botonStop"));
    Tocar(*viejas[0]);
    EXPECT_EQ(juego->puntuacionInt, 251);
    EXPECT_EQ(Stop::NumeroDeCasilla(*viejas[0]).has_value(), primeraLlena);
    EXPECT_EQ(juego->time, reloj);
    h.advance(0.7f);
    EXPECT_TRUE(juego->jugando);
    EXPECT_EQ(Placa().r, 1.f);
    EXPECT_EQ(Placa().b, 1.f);
    h.frames(1);
    for (const auto& vieja : viejas) EXPECT_FALSE(vieja);
    EXPECT_EQ(juego->cuentaTemporal, SumaVisible().first);

    // A miss: the same board, sum and target.
    if (juego->cuentaTemporal == juego->numerocentralElegido) Tocar(*Casillas()[0]);
    const int objetivo = juego->numerocentralElegido, suma = juego->cuentaTemporal;
    const auto tablero = Casillas();
    ASSERT_TRUE(h.tap("botonStop"));
    EXPECT_EQ(juego->puntuacionInt, 251 - 83);
    EXPECT_EQ(Placa().r, 1.f);
    EXPECT_LT(Placa().g, 0.2f);
    h.advance(0.6f);
    EXPECT_TRUE(juego->jugando);
    EXPECT_EQ(Placa().g, 1.f);
    EXPECT_EQ(Casillas(), tablero);
    EXPECT_EQ(juego->numerocentralElegido, objetivo);
    EXPECT_EQ(juego->cuentaTemporal, suma);
}

TEST_F(StopTest, PuntosDeDesafio1) {
    Empezar(2, 1);
    juego->numerocentralElegido = juego->cuentaTemporal;
    ASSERT_TRUE(h.tap("botonStop"));
    EXPECT_EQ(juego->puntuacionInt, 143);
    h.advance(0.85f);
    juego->numerocentralElegido = juego->cuentaTemporal + 1;
    ASSERT_TRUE(h.tap("botonStop"));
    EXPECT_EQ(juego->puntuacionInt, 1);
}

// Pause during the hit fade: the new board is built behind the pause panel, but the clock
// waits for the player to resume.
TEST_F(StopTest, PausaDuranteElFundido) {
    Empezar(1, 1);
    juego->numerocentralElegido = juego->cuentaTemporal;
    ASSERT_TRUE(h.tap("botonStop"));
    ASSERT_TRUE(h.press("botonPausa"));
    const float reloj = juego->time;
    h.advance(2.f);
    EXPECT_FALSE(juego->jugando);
    EXPECT_EQ(juego->time, reloj);
    EXPECT_EQ(SumaVisible().second, 5);
    ASSERT_TRUE(h.press("botonContinuarPausa"));
    EXPECT_TRUE(juego->jugando);
}

// Plays a board: empties what overshoots, fills what falls short, until the numbers add up.
bool CuadrarTablero(Harness& h, Stop& juego, const std::vector<engine::Node*>& casillas) {
    for (int paso = 0; paso < 400 && juego.cuentaTemporal != juego.numerocentralElegido; ++paso) {
        const int falta = juego.numerocentralElegido - juego.cuentaTemporal;
        engine::Node* elegida = nullptr;
        for (engine::Node* c : casillas) {
            const auto v = Stop::NumeroDeCasilla(*c);
            if (falta > 0 && !v) elegida = c;
            if (falta < 0 && v && (*v > 0 || !elegida)) elegida = c;
            if (elegida && falta < 0 && v && *v == -falta) break;
        }
        if (!elegida) return false;
        if (h.tapAt(elegida->worldRect().center()).get() != elegida) return false;
    }
    return juego.cuentaTemporal == juego.numerocentralElegido;
}

// From the game list, a bot makes every board add up and presses Stop, a whole play in each
// mode, and leaves to the game list.
TEST_F(StopTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo, 1, true);
        EXPECT_EQ(h.get<engine::AudioSource>("cancionStop")->playCount(), 1);
        const int aciertos = JugarHastaElFinal(
            [&] { return CuadrarTablero(h, *juego, Casillas()) && h.tap("botonStop"); }, 30);
        EXPECT_GT(aciertos, 20);
        EXPECT_EQ(juego->puntuacionInt, aciertos * (juego->puntosGanadosPorAcierto + 1));
        AcabarYVolverALaLista(modo);
    }
}

}  // namespace
}  // namespace quivela::test
