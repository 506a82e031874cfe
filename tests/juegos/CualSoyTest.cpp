#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Scripts/Juegos/CualSoy.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// The value of a formula as the card shows it: "3 + 1", "5+-3--1".
int Evaluar(std::string texto) {
    std::erase(texto, ' ');
    std::size_t i = 0;
    const auto numero = [&] {
        std::size_t fin = 0;
        const int v = std::stoi(texto.substr(i), &fin);
        i += fin;
        return v;
    };
    int valor = numero();
    while (i < texto.size()) {
        const char signo = texto[i++];
        const int v = numero();
        valor = signo == '-' ? valor - v : valor + v;
    }
    return valor;
}

class CualSoyTest : public PruebaDeJuego<CualSoy> {
protected:
    CualSoyTest() : PruebaDeJuego("CualSoy") {}

    std::vector<engine::Node*> Huecos() const {
        std::vector<engine::Node*> v;
        for (const auto& s : juego->listaHuecosPanelGrande) v.push_back(s.get());
        return v;
    }
    static std::string Texto(const engine::Node& slot) {
        const engine::Text* t = TextoHijo(slot);
        return t ? t->text() : std::string{};
    }
    // The slot of the correct card, of a wrong card with text, and of an empty-text card.
    engine::Node* Correcto() const {
        for (engine::Node* s : Huecos())
            if (s->childCount() == 1 && Texto(*s) == juego->formulaCorrecta) return s;
        return nullptr;
    }
    engine::Node* Incorrecto() const {
        for (engine::Node* s : Huecos())
            if (s->childCount() == 1 && !Texto(*s).empty() && Texto(*s) != juego->formulaCorrecta)
                return s;
        return nullptr;
    }
    engine::Node* Vacio(bool conFormula) const {
        for (engine::Node* s : Huecos())
            if ((s->childCount() == 1) == conFormula && Texto(*s).empty()) return s;
        return nullptr;
    }
    bool Tocar(engine::Node& slot) { return h.tapAt(slot.worldRect().center()).get() == &slot; }
    // False when the round shows no correct card, or the tap misses it.
    bool TocarCorrecto() {
        engine::Node* s = Correcto();
        return s && Tocar(*s);
    }
    // A hit on the correct card and the fade: the next round is open.
    void Acertar() {
        engine::Node* s = Correcto();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(Tocar(*s));
        h.advance(0.55f);
        ASSERT_TRUE(juego->jugando);
    }
};

TEST_F(CualSoyTest, LaEscenaEstaCompleta) {
    EXPECT_EQ(FallosDeLaEscena(), std::vector<std::string>{});
}

// Over many rounds of every formula family, the mended one too (Desafio 13: three operands
// from -12 to 11, plus and minus only): twelve slots, n formulas on distinct slots, exactly
// one worth the central number, which is never 0 and is shown with its sign.
TEST_F(CualSoyTest, CadaRondaTieneUnaSolaRespuesta) {
    struct Caso {
        int modo, nivel, formulas;
        bool tresOperandos;
    };
    for (const Caso c : {Caso{1, 1, 4, false}, Caso{1, 5, 5, false}, Caso{1, 17, 7, true},
                         Caso{1, 22, 8, true}, Caso{2, 13, 8, true}, Caso{2, 18, 8, true}}) {
        SCOPED_TRACE(testing::Message() << c.modo << " " << c.nivel);
        Empezar(c.modo, c.nivel);
        for (int ronda = 0; ronda < 25; ++ronda) {
            ASSERT_EQ(Huecos().size(), 12u);
            ASSERT_EQ(juego->contenedorObjetosJuego->childCount(), 12u);
            EXPECT_NE(juego->numerocentralElegido, 0);
            EXPECT_EQ(juego->contenedorObjetoCentral->text(),
                      std::to_string(juego->numerocentralElegido));
            int conFormula = 0, correctas = 0;
            for (engine::Node* s : Huecos()) {
                ASSERT_LE(s->childCount(), 1u);
                EXPECT_EQ(ImagenPropia(*s)->color.a, 0.f);
                if (s->childCount() == 0) continue;
                ++conFormula;
                const std::string texto = Texto(*s);
                if (texto.empty()) continue;
                EXPECT_EQ(texto.find(' ') == std::string::npos, c.tresOperandos) << texto;
                if (Evaluar(texto) == juego->numerocentralElegido) {
                    ++correctas;
                    EXPECT_EQ(texto, juego->formulaCorrecta);
                }
            }
            EXPECT_EQ(conFormula, c.formulas);
            EXPECT_EQ(correctas, 1);
            Acertar();
        }
    }
}

// Negative central numbers, and formulas such as 5+-3--1, come at Desafio 18.
TEST_F(CualSoyTest, NumerosNegativosEnDesafio) {
    Empezar(2, 18);
    bool centralNegativo = false, operandoNegativo = false;
    for (int ronda = 0; ronda < 60 && !(centralNegativo && operandoNegativo); ++ronda) {
        if (juego->numerocentralElegido < 0) {
            centralNegativo = true;
            EXPECT_EQ(juego->contenedorObjetoCentral->text().front(), '-');
        }
        operandoNegativo |= juego->formulaCorrecta.find("+-") != std::string::npos ||
                            juego->formulaCorrecta.find("--") != std::string::npos;
        Acertar();
    }
    EXPECT_TRUE(centralNegativo);
    EXPECT_TRUE(operandoNegativo);
}

// Points at Relax 1 (111, a miss takes 37) and Desafio 1 (76, a miss takes 76); two taps in
// one frame count once.
TEST_F(CualSoyTest, PuntosYDobleToque) {
    struct Caso {
        int modo, puntos, resta;
    };
    for (const Caso c : {Caso{1, 111, 37}, Caso{2, 76, 76}}) {
        SCOPED_TRACE(c.modo);
        Empezar(c.modo, 1);
        EXPECT_EQ(juego->puntosGanadosPorAcierto, c.puntos);
        engine::Node* bien = Correcto();
        ASSERT_NE(bien, nullptr);
        ASSERT_TRUE(Tocar(*bien));
        Tocar(*bien);
        EXPECT_EQ(juego->puntuacionInt, c.puntos);
        EXPECT_EQ(h.triggers("puntuacionText"), std::vector<std::string>{"SubirPuntuacion"});
        EXPECT_EQ(ImagenHija(*bien)->color.g, 0.5019608f);
        h.advance(0.55f);
        engine::Node* mal = Incorrecto();
        ASSERT_NE(mal, nullptr);
        ASSERT_TRUE(Tocar(*mal));
        Tocar(*mal);
        EXPECT_EQ(juego->puntuacionInt, c.puntos - c.resta);
        EXPECT_EQ(ImagenHija(*mal)->color.r, 1.f);
        EXPECT_EQ(ImagenHija(*mal)->color.g, 0.f);
    }
}

// A miss keeps the board; the clock stands during the 0.5 s fade and a second tap then is
// ignored; after the fade the same card is a miss again.
TEST_F(CualSoyTest, ElFalloDejaElTablero) {
    Empezar(1, 12);  // p = 15053 div 11 = 1368; a miss takes p div 2
    const int p = juego->puntosGanadosPorAcierto;
    Acertar();
    Acertar();
    const int antes = juego->puntuacionInt;
    const auto tablero = juego->listaHuecosPanelGrande;
    const std::string correcta = juego->formulaCorrecta;
    engine::Node* mal = Incorrecto();
    ASSERT_TRUE(Tocar(*mal));
    const float reloj = juego->time;
    h.frames(10);
    Tocar(*mal);
    EXPECT_EQ(juego->time, reloj);
    EXPECT_EQ(juego->puntuacionInt, antes - p / 2);
    h.advance(0.5f);
    EXPECT_TRUE(juego->jugando);
    EXPECT_EQ(ImagenHija(*mal)->color.a, 0.f);
    EXPECT_EQ(juego->listaHuecosPanelGrande, tablero);
    EXPECT_EQ(juego->formulaCorrecta, correcta);
    ASSERT_TRUE(Tocar(*mal));
    EXPECT_EQ(juego->puntuacionInt, antes - 2 * (p / 2));
}

// Taps on an empty slot and on a card whose formula is the empty text do nothing: no score,
// no mark, no fade.
TEST_F(CualSoyTest, HuecoVacioYCartaSinTextoNoHacenNada) {
    Empezar(1, 22);  // dr 2: empty-text cards come with a chance of 4 in 9
    engine::Node* sinTexto = nullptr;
    for (int ronda = 0; ronda < 50 && !sinTexto; ++ronda) {
        sinTexto = Vacio(true);
        if (!sinTexto) Acertar();
    }
    ASSERT_NE(sinTexto, nullptr);
    engine::Node* vacio = Vacio(false);
    ASSERT_NE(vacio, nullptr);
    const int antes = juego->puntuacionInt;
    const auto disparos = h.triggers("puntuacionText").size();
    for (engine::Node* s : {sinTexto, vacio}) {
        ASSERT_TRUE(Tocar(*s));
        EXPECT_TRUE(juego->jugando);
        EXPECT_EQ(juego->puntuacionInt, antes);
        EXPECT_EQ(ImagenPropia(*s)->color.a, 0.f);
    }
    EXPECT_EQ(h.triggers("puntuacionText").size(), disparos);
}

// From the game list, a bot taps the right card of every round: a whole play in each mode.
TEST_F(CualSoyTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo, 1, true);
        EXPECT_EQ(h.get<engine::AudioSource>("cancionCualSoy")->playCount(), 1);
        const int aciertos = JugarHastaElFinal([&] { return TocarCorrecto(); }, 20);
        EXPECT_GT(aciertos, 20);
        EXPECT_EQ(juego->puntuacionInt, aciertos * juego->puntosGanadosPorAcierto);
        AcabarYVolverALaLista(modo);
    }
}

}  // namespace
}  // namespace quivela::test
