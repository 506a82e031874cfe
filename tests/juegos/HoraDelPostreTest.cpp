#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Juegos/HoraDelPostre.hpp"
#include "Scripts/Juegos/HoraDelPostre/NivelesHoraDelPostre.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

TEST(NivelesHoraDelPostre, FilasYReglaDeFila) {
    struct Caso {
        int modo, nivel, elegibles, divisor;
    };
    const Caso casos[] = {
        {1, 1, 5, 36},  {1, 12, 4, 43}, {1, 30, 2, 50}, {2, 1, 5, 30}, {2, 9, 4, 43},
        {2, 30, 2, 60}, {1, 0, 5, 36},  {1, 99, 2, 50}, {0, 1, 5, 30}, {7, 31, 2, 60},
    };
    for (const auto& c : casos) {
        const auto fila = NivelDeHoraDelPostre(c.modo, c.nivel);
        EXPECT_EQ(fila.elegibles, c.elegibles) << c.modo << " " << c.nivel;
        EXPECT_EQ(fila.divisor, c.divisor) << c.modo << " " << c.nivel;
    }
}

class HoraDelPostreTest : public PruebaDeJuego<HoraDelPostre> {
protected:
    HoraDelPostreTest() : PruebaDeJuego("HoraDelPostre") {}

    // The slots that show a picture, and the one that shows `id` (null when none does).
    std::vector<engine::Node*> Ocupados() {
        std::vector<engine::Node*> ocupados;
        for (const auto& hueco : juego->listaHuecosPanelGO)
            if (hueco && ImagenHija(*hueco)->node().activeSelf()) ocupados.push_back(hueco.get());
        return ocupados;
    }
    engine::Node* HuecoDe(int id) {
        for (engine::Node* hueco : Ocupados())
            if (IdDeImagen(*ImagenHija(*hueco)) == id) return hueco;
        return nullptr;
    }
    int IdDe(engine::Node* hueco) { return IdDeImagen(*ImagenHija(*hueco)); }
    // A picture not tapped in this round.
    engine::Node* Nuevo() {
        const auto& pulsados = juego->listaObjetosPulsados;
        for (engine::Node* hueco : Ocupados())
            if (std::find(pulsados.begin(), pulsados.end(), IdDe(hueco)) == pulsados.end())
                return hueco;
        return nullptr;
    }
    void Tocar(engine::Node* hueco) {
        ASSERT_NE(hueco, nullptr);
        ASSERT_TRUE(TocarCentro(h, *hueco));
    }
    // h hits then a repeat of the first picture tapped.
    void RondaConRepeticion(int aciertos) {
        ASSERT_GE(aciertos, 1);
        const int primero = IdDe(Nuevo());
        Tocar(HuecoDe(primero));
        for (int i = 1; i < aciertos; ++i) Tocar(Nuevo());
        Tocar(HuecoDe(primero));
    }
    std::string Indicador(int ronda) { return h.text("cuentaRonda" + std::to_string(ronda)); }
    int MarcasEn(std::size_t i) {
        const auto& tira = juego->listaHuecosPanelFinalGO;
        return i < tira.size() ? static_cast<int>(tira[i]->childCount()) : -1;
    }
};

TEST_F(HoraDelPostreTest, LaEscenaEstaCompleta) {
    EXPECT_EQ(FallosDeLaEscena(), std::vector<std::string>{});
}

TEST_F(HoraDelPostreTest, TableroInicialYPuntos) {
    for (auto [modo, puntos] : {std::pair{1, 27}, {2, 33}}) {
        Empezar(modo);
        EXPECT_EQ(juego->puntosGanadosPorAcierto, puntos);
        EXPECT_EQ(juego->listaHuecosPanelGO.size(), 42u);
        EXPECT_EQ(Ocupados().size(), 5u);
        std::set<int> ids;
        for (engine::Node* hueco : Ocupados()) ids.insert(IdDe(hueco));
        EXPECT_EQ(ids.size(), 5u);
        EXPECT_TRUE(
            std::all_of(ids.begin(), ids.end(), [](int id) { return id >= 1 && id <= 83; }));
        for (int r = 1; r <= 4; ++r)
            EXPECT_TRUE(h.active("rondaHoraDelPostre" + std::to_string(r)));
    }
}

// Each slot keeps its turn; a hit adds one picture and places them all anew.
TEST_F(HoraDelPostreTest, UnAciertoAnadeUnaImagenYRecolocaTodo) {
    Empezar(1);
    std::vector<float> giros;
    for (const auto& hueco : juego->listaHuecosPanelGO)
        giros.push_back(hueco->child(0)->rect().rotation);
    engine::Node* primero = Ocupados().front();
    Tocar(primero);
    EXPECT_EQ(juego->puntuacionInt, 27);
    EXPECT_EQ(Ocupados().size(), 6u);
    EXPECT_EQ(juego->listaObjetosPulsados.size(), 1u);
    for (std::size_t i = 0; i < giros.size(); ++i)
        EXPECT_EQ(juego->listaHuecosPanelGO[i]->child(0)->rect().rotation, giros[i]);
    // A tap on an empty slot does nothing.
    for (const auto& hueco : juego->listaHuecosPanelGO)
        if (!ImagenHija(*hueco)->node().activeSelf()) {
            juego->ObjetoClicado(*hueco);
            break;
        }
    EXPECT_EQ(juego->listaObjetosPulsados.size(), 1u);
}

// The shortest round: a hit and the same picture again, now on another slot.
TEST_F(HoraDelPostreTest, RepetirAcabaLaRondaConSusDosMarcas) {
    Empezar(1);
    RondaConRepeticion(1);
    EXPECT_EQ(juego->puntuacionInt, 27);
    EXPECT_FALSE(h.active("contenedorObjetoCentral"));
    EXPECT_TRUE(h.active("tituloCoincide"));
    EXPECT_FALSE(h.active("tituloMemoriza"));
    h.advance(4.f);
    ASSERT_EQ(juego->listaHuecosPanelFinalGO.size(), 2u);
    EXPECT_EQ(MarcasEn(0), 1);
    EXPECT_EQ(MarcasEn(1), 1);
    EXPECT_EQ(Indicador(1), "2");
    EXPECT_TRUE(h.active("botonSiguienteRonda"));

    // The next round: a whole pool again, an empty tap list, and the earlier strip goes.
    ASSERT_TRUE(h.tap("botonSiguienteRonda"));
    EXPECT_EQ(juego->numeroRondaJugando, 2);
    EXPECT_TRUE(juego->listaObjetosPulsados.empty());
    EXPECT_EQ(Ocupados().size(), 5u);
    RondaConRepeticion(3);
    h.advance(5.f);
    EXPECT_EQ(juego->listaHuecosPanelFinalGO.size(), 4u);
    EXPECT_EQ(MarcasEn(0), 1);
    EXPECT_EQ(MarcasEn(1), 0);
    EXPECT_EQ(MarcasEn(3), 1);
    EXPECT_EQ(Indicador(2), "4");
    EXPECT_EQ(juego->puntuacionInt, 4 * 27);
}

// Relax 1 (E = 5): the 32nd hit fills the table; it scores, and its title stays into the next
// round until that round's first hit.
TEST_F(HoraDelPostreTest, MesaLlenaTrasTreintaYDosAciertos) {
    Empezar(1);
    for (int i = 0; i < 31; ++i) Tocar(Nuevo());
    EXPECT_EQ(Ocupados().size(), 36u);
    Tocar(Nuevo());
    EXPECT_EQ(juego->puntuacionInt, 32 * 27);
    EXPECT_TRUE(h.active("tituloPanelCompleto"));
    EXPECT_FALSE(h.active("contenedorObjetoCentral"));
    h.advance(12.f);
    EXPECT_EQ(juego->listaHuecosPanelFinalGO.size(), 32u);
    for (std::size_t i = 0; i < 32; ++i) EXPECT_EQ(MarcasEn(i), 0);
    EXPECT_EQ(Indicador(1), "32");
    ASSERT_TRUE(h.tap("botonSiguienteRonda"));
    EXPECT_TRUE(h.active("tituloPanelCompleto"));
    Tocar(Nuevo());
    EXPECT_FALSE(h.active("tituloPanelCompleto"));
}

// The round end holds behind the pause panel and goes on when play continues.
TEST_F(HoraDelPostreTest, LaPausaDetieneElFinDeRonda) {
    Empezar(2);
    RondaConRepeticion(3);
    h.advance(0.6f);
    const auto hechas = juego->listaHuecosPanelFinalGO.size();
    ASSERT_TRUE(h.tap("botonPausa"));
    h.advance(10.f);
    EXPECT_EQ(juego->listaHuecosPanelFinalGO.size(), hechas);
    EXPECT_FALSE(h.active("botonSiguienteRonda"));
    ASSERT_TRUE(h.tap("botonContinuarPausa"));
    h.advance(5.f);
    EXPECT_EQ(juego->listaHuecosPanelFinalGO.size(), 4u);
    EXPECT_TRUE(h.active("botonSiguienteRonda"));
}

// Four rounds end the play once: no next-round button after the fourth, and every round's
// indicator holds its count.
TEST_F(HoraDelPostreTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo);
        int aciertos = 0;
        for (int ronda = 1; ronda <= 4; ++ronda) {
            RondaConRepeticion(9 + ronda);
            aciertos += 9 + ronda;
            h.advance(7.f);
            EXPECT_EQ(Indicador(ronda), std::to_string(10 + ronda));
            if (ronda < 4) {
                ASSERT_TRUE(h.active("botonSiguienteRonda"));
                ASSERT_TRUE(h.tap("botonSiguienteRonda"));
            }
        }
        h.advance(1.f);
        EXPECT_FALSE(h.active("botonSiguienteRonda"));
        ASSERT_TRUE(juego->acabado);
        EXPECT_EQ(juego->puntuacionInt, aciertos * juego->puntosGanadosPorAcierto);
        EXPECT_EQ(juego->listaHuecosPanelGO.size(), 42u);
        AcabarYVolverALaLista(modo);
    }
}

}  // namespace
}  // namespace quivela::test
