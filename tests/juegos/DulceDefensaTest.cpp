#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Juegos/DulceDefensa.hpp"
#include "Scripts/Juegos/Piezas/TextoEntero.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

constexpr int kSlots = DulceDefensa::kSlots;
constexpr int kCandidatos = DulceDefensa::kCandidatos;

class DulceDefensaTest : public PruebaDeJuego<DulceDefensa> {
protected:
    DulceDefensaTest() : PruebaDeJuego("DulceDefensa") {}

    bool TocarCandidato(int j) { return TocarCentro(h, *juego->Candidato(j)); }
    bool TocarSlot(int i) { return TocarCentro(h, *juego->Slot(i)); }

    std::vector<std::string> Candidatos() const {
        std::vector<std::string> v;
        for (int j = 0; j < kCandidatos; ++j) v.push_back(juego->NumeroCandidato(j)->text());
        return v;
    }
    // The candidate that shows v, or one that does not when `distinto`; -1 when none.
    int CandidatoCon(int v, bool distinto = false) const {
        for (int j = 0; j < kCandidatos; ++j)
            if ((juego->NumeroCandidato(j)->text() == std::to_string(v)) != distinto) return j;
        return -1;
    }
    engine::Color ColorCandidato(int j) const {
        return juego->Candidato(j)->get<engine::Image>()->color;
    }
    bool MisilMostrado(int i) const { return juego->Misil(i)->activeSelf(); }
    int Termino(int i) const { return juego->listaSolucion[static_cast<std::size_t>(i)]; }
    std::vector<int> Huecos() const { return juego->listaSlotsSolucionOcultados; }

    // A candidate tap, then a slot tap: places a value shown among the candidates.
    bool Colocar(int slot, int valor, bool distinto = false) {
        const int j = CandidatoCon(valor, distinto);
        return j >= 0 && TocarCandidato(j) && TocarSlot(slot);
    }
    bool Resolver() {
        for (int p : Huecos())
            if (!Colocar(p, Termino(p))) return false;
        return true;
    }
    bool AlgunDisparoEnVuelo() const {
        for (int i = 0; i < kSlots; ++i)
            if (juego->Disparo(i)->activeSelf()) return true;
        return false;
    }
};

TEST_F(DulceDefensaTest, LaEscenaEstaCompleta) {
    EXPECT_EQ(FallosDeLaEscena(), std::vector<std::string>{});
}

// Every puzzle of a row: six distinct sweets of 197 to 214 at their heights, the terms on the
// shown missiles, the row's number of hidden ones (the only tappable slots), and ten candidates
// holding every hidden value once per hidden term.
TEST_F(DulceDefensaTest, CadaPanelPorNivel) {
    struct Caso {
        int modo, nivel, ocultos;
    };
    for (const Caso c :
         {Caso{1, 1, 2}, Caso{2, 6, 3}, Caso{2, 16, 2}, Caso{1, 25, 4}, Caso{2, 30, 4}}) {
        SCOPED_TRACE(testing::Message() << c.modo << " " << c.nivel);
        Empezar(c.modo, c.nivel);
        for (int panel = 0; panel < 8; ++panel) {
            std::set<std::string> dulces;
            for (int i = 0; i < kSlots; ++i) {
                const engine::Image* dulce = juego->Dulce(i);
                const int id = IdDeImagen(*dulce);
                EXPECT_GE(id, 197);
                EXPECT_LE(id, 214);
                dulces.insert(dulce->sprite);
                EXPECT_EQ(dulce->color, (engine::Color{1, 1, 1, 1}));
                const float y = dulce->node().rect().anchoredPosition.y;
                EXPECT_GE(y, -400.f);
                EXPECT_LE(y, 99.f);
            }
            EXPECT_EQ(dulces.size(), 6u);

            const auto huecos = Huecos();
            ASSERT_EQ(huecos.size(), static_cast<std::size_t>(c.ocultos));
            EXPECT_EQ(std::set<int>(huecos.begin(), huecos.end()).size(), huecos.size());
            std::multiset<int> ocultos;
            for (int i = 0; i < kSlots; ++i) {
                const bool oculto = std::find(huecos.begin(), huecos.end(), i) != huecos.end();
                EXPECT_EQ(MisilMostrado(i), !oculto) << i;
                EXPECT_EQ(juego->Slot(i)->get<engine::Button>()->interactable, oculto) << i;
                if (oculto)
                    ocultos.insert(Termino(i));
                else
                    EXPECT_EQ(juego->NumeroMisil(i)->text(), std::to_string(Termino(i))) << i;
            }
            std::multiset<int> candidatos;
            for (const std::string& t : Candidatos()) {
                const auto v = EnteroDeTexto(t);
                ASSERT_TRUE(v) << t;
                candidatos.insert(*v);
            }
            ASSERT_EQ(candidatos.size(), 10u);
            for (int v : ocultos) EXPECT_GE(candidatos.count(v), ocultos.count(v)) << v;
            ASSERT_TRUE(Resolver());
            h.advance(0.6f);
            ASSERT_TRUE(juego->jugando);
        }
    }
}

// Selecting and placing: a slot tap without a selection does nothing, a candidate tap moves the
// selection, a placement uses it up, placing again replaces, only hidden slots take a number,
// and the check waits for the sixth missile.
TEST_F(DulceDefensaTest, ColocarCandidatos) {
    Empezar(1, 1);  // two hidden terms
    const auto huecos = Huecos();
    ASSERT_EQ(huecos.size(), 2u);
    const int p0 = huecos[0], p1 = huecos[1];
    int mostrado = 0;
    while (std::find(huecos.begin(), huecos.end(), mostrado) != huecos.end()) ++mostrado;

    ASSERT_TRUE(TocarSlot(p0));
    EXPECT_FALSE(MisilMostrado(p0));

    ASSERT_TRUE(TocarCandidato(3));
    ASSERT_TRUE(TocarCandidato(7));
    for (int j = 0; j < kCandidatos; ++j)
        EXPECT_EQ(ColorCandidato(j),
                  j == 7 ? (engine::Color{0, 1, 0, 1}) : (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(juego->objetoElegibleClicado);

    TocarSlot(mostrado);  // a shown term takes nothing: the selection stays
    EXPECT_EQ(juego->NumeroMisil(mostrado)->text(), std::to_string(Termino(mostrado)));
    EXPECT_TRUE(juego->objetoElegibleClicado);

    ASSERT_TRUE(TocarSlot(p0));
    EXPECT_TRUE(MisilMostrado(p0));
    EXPECT_EQ(juego->NumeroMisil(p0)->text(), juego->NumeroCandidato(7)->text());
    EXPECT_FALSE(juego->objetoElegibleClicado);
    EXPECT_EQ(ColorCandidato(7), (engine::Color{1, 1, 1, 1}));

    ASSERT_TRUE(TocarSlot(p1));  // the selection is used up
    EXPECT_FALSE(MisilMostrado(p1));

    ASSERT_TRUE(Colocar(p0, Termino(p0)));  // placing again replaces
    EXPECT_EQ(juego->NumeroMisil(p0)->text(), std::to_string(Termino(p0)));
    EXPECT_TRUE(juego->jugando);
    EXPECT_EQ(juego->puntuacionInt, 0);

    ASSERT_TRUE(Colocar(p1, Termino(p1)));  // the sixth missile: checked at once
    EXPECT_FALSE(juego->jugando);
    EXPECT_EQ(juego->puntuacionInt, 334);
}

// A wrong sequence at Relax 1: red slots, 111 points off, taps ignored during the 0.75 s fade,
// then every hidden missile is empty again (the right ones too) and the candidates are as they
// were; the same puzzle then scores.
TEST_F(DulceDefensaTest, SecuenciaIncorrecta) {
    Empezar(1, 1);
    ASSERT_TRUE(Resolver());
    h.advance(0.6f);
    ASSERT_EQ(juego->puntuacionInt, 334);
    const auto huecos = Huecos();
    const auto solucion = juego->listaSolucion;
    const auto candidatos = Candidatos();

    ASSERT_TRUE(Colocar(huecos[0], Termino(huecos[0])));
    ASSERT_TRUE(Colocar(huecos[1], Termino(huecos[1]), true));
    EXPECT_EQ(juego->puntuacionInt, 334 - 111);
    EXPECT_FALSE(juego->jugando);
    for (int i = 0; i < kSlots; ++i) {  // red, its fade's first step already taken
        const engine::Color c = juego->Slot(i)->get<engine::Image>()->color;
        EXPECT_EQ(c.r, 1.f);
        EXPECT_LT(c.g, 0.05f);
    }
    const float reloj = juego->time;

    h.frames(10);
    TocarCandidato(0);
    EXPECT_FALSE(juego->objetoElegibleClicado);
    EXPECT_EQ(juego->time, reloj);

    h.advance(0.7f);
    ASSERT_TRUE(juego->jugando);
    for (int i = 0; i < kSlots; ++i) {
        EXPECT_EQ(juego->Slot(i)->get<engine::Image>()->color, (engine::Color{1, 1, 1, 1}));
        const bool oculto = std::find(huecos.begin(), huecos.end(), i) != huecos.end();
        EXPECT_EQ(MisilMostrado(i), !oculto) << i;
    }
    EXPECT_EQ(juego->listaSolucion, solucion);
    EXPECT_EQ(Huecos(), huecos);
    EXPECT_EQ(Candidatos(), candidatos);
    for (int j = 0; j < kCandidatos; ++j) EXPECT_EQ(ColorCandidato(j), (engine::Color{1, 1, 1, 1}));

    ASSERT_TRUE(Resolver());
    EXPECT_EQ(juego->puntuacionInt, 334 - 111 + 334);
}

// The volley of a right sequence: shots fly and the sweets fade, the clock and the taps stand,
// and the next puzzle comes 0.5 s after the right sequence.
TEST_F(DulceDefensaTest, DescargaYPanelNuevo) {
    Empezar(2, 1);
    ASSERT_TRUE(Resolver());
    const float reloj = juego->time;
    EXPECT_TRUE(AlgunDisparoEnVuelo());
    for (int i = 0; i < kSlots; ++i)
        EXPECT_EQ(h.triggers("slot" + std::to_string(i + 1) + "/misil"),
                  std::vector<std::string>{"MisilDisparando"});
    h.frames(9);  // 0.15 s: half the first flight
    EXPECT_LT(juego->Dulce(0)->color.a, 0.8f);
    EXPECT_GT(juego->Disparo(0)->rect().anchoredPosition.y, 300.f);
    TocarCandidato(0);
    EXPECT_FALSE(juego->objetoElegibleClicado);

    h.advance(0.33f);  // 0.48 s: the volley is over, the puzzle not yet
    EXPECT_FALSE(AlgunDisparoEnVuelo());
    EXPECT_EQ(h.triggers("slot1/misil").back(), "MisilNoDisparando");
    EXPECT_FALSE(juego->jugando);
    EXPECT_EQ(juego->Dulce(0)->color.a, 0.f);
    EXPECT_EQ(juego->time, reloj);

    h.frames(3);
    EXPECT_TRUE(juego->jugando);
    EXPECT_EQ(juego->Dulce(0)->color.a, 1.f);
}

// With slow frames the volley outlasts the 0.5 s: the next puzzle waits for its end, so no
// shot is ever in flight over a puzzle in play.
TEST_F(DulceDefensaTest, FotogramasLentosEsperanLaDescarga) {
    for (float paso : {0.2f, 0.26f, 0.4f}) {
        SCOPED_TRACE(paso);
        Empezar(1, 3);
        ASSERT_TRUE(Resolver());
        int fotogramas = 0;
        for (; !juego->jugando && fotogramas < 20; ++fotogramas) {
            h.frames(1, paso);
            if (juego->jugando) {
                EXPECT_FALSE(AlgunDisparoEnVuelo());
            }
        }
        EXPECT_TRUE(juego->jugando);
        EXPECT_FALSE(AlgunDisparoEnVuelo());
        EXPECT_EQ(juego->Dulce(0)->color.a, 1.f);
        ASSERT_TRUE(Resolver());  // the new puzzle plays
    }
}

// A pause during the volley or the red fade holds play behind the pause panel: the next puzzle
// or the emptied missiles come, but the clock stands until play continues.
TEST_F(DulceDefensaTest, PausaDuranteLaDescargaYElFundido) {
    Empezar(1, 2);
    for (const bool acierto : {true, false}) {
        SCOPED_TRACE(acierto);
        const auto huecos = Huecos();
        ASSERT_TRUE(Colocar(huecos[0], Termino(huecos[0])));
        ASSERT_TRUE(Colocar(huecos[1], Termino(huecos[1]), !acierto));
        juego->BotonPause();
        const float reloj = juego->time;
        h.advance(1.5f);
        EXPECT_FALSE(juego->jugando);
        EXPECT_EQ(juego->time, reloj);
        EXPECT_FALSE(AlgunDisparoEnVuelo());
        EXPECT_FALSE(MisilMostrado(Huecos()[0]));
        juego->ContinuarDesdePause();
        h.frames(2);
        EXPECT_TRUE(juego->jugando);
        EXPECT_LT(juego->time, reloj);
    }
}

// The clock: 50 s in Relax, 40 s in Desafio.
TEST_F(DulceDefensaTest, RelojPorModo) {
    for (const auto& [modo, texto] : std::map<int, std::string>{{1, "00:50"}, {2, "00:40"}}) {
        Empezar(modo, 7);
        h.frames(30);
        EXPECT_EQ(h.text("tiempoText"), texto) << modo;
    }
}

// From the game list, a bot solves every puzzle: a whole play in each mode.
TEST_F(DulceDefensaTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo, 1, true);
        EXPECT_EQ(h.get<engine::AudioSource>("cancionDulceDefensa")->playCount(), 1);
        const int aciertos = JugarHastaElFinal([&] { return Resolver(); }, 40);
        EXPECT_GT(aciertos, 20);
        EXPECT_EQ(juego->puntuacionInt, aciertos * (juego->puntosGanadosPorAcierto + 1));
        AcabarYVolverALaLista(modo);
    }
}

}  // namespace
}  // namespace quivela::test
