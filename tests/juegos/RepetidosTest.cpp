#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Flujo/ReglasPuntuacion.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "Scripts/Juegos/Repetidos.hpp"
#include "Scripts/Juegos/Repetidos/NivelesRepetidos.hpp"
#include "engine/ui/Image.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

TEST(NivelesRepetidos, FilasYReglaDeFila) {
    struct Caso {
        int modo, nivel, divisor, fichas, repetidos, maxCopias;
        bool girados;
    };
    const Caso casos[] = {
        {1, 1, 13, 24, 6, 3, false}, {2, 1, 16, 24, 6, 3, false}, {1, 3, 14, 26, 6, 3, false},
        {1, 4, 14, 28, 6, 2, false}, {1, 7, 13, 32, 5, 2, false}, {1, 8, 13, 32, 5, 2, true},
        {1, 27, 18, 40, 8, 2, true}, {2, 27, 27, 40, 8, 2, true}, {2, 30, 26, 40, 8, 2, true},
        {1, 0, 13, 24, 6, 3, false}, {5, 40, 26, 40, 8, 2, true},
    };
    for (const auto& c : casos) {
        const auto f = NivelDeRepetidos(c.modo, c.nivel);
        EXPECT_EQ(f.divisor, c.divisor) << c.modo << " " << c.nivel;
        EXPECT_EQ(f.fichas, c.fichas) << c.modo << " " << c.nivel;
        EXPECT_EQ(f.repetidos, c.repetidos) << c.modo << " " << c.nivel;
        EXPECT_EQ(f.maxCopias, c.maxCopias) << c.modo << " " << c.nivel;
        EXPECT_EQ(f.girados, c.girados) << c.modo << " " << c.nivel;
    }
}

TEST(Repetidos, ContainsDuplicates) {
    EXPECT_FALSE(Repetidos::ContainsDuplicates<int>(std::vector<int>{}));
    EXPECT_FALSE(Repetidos::ContainsDuplicates<int>(std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Repetidos::ContainsDuplicates<int>(std::vector<int>{1, 2, 1}));
}

class RepetidosTest : public PruebaDeJuego<Repetidos> {
protected:
    RepetidosTest() : PruebaDeJuego("Repetidos") {}

    int IdDe(const engine::Node& ficha) { return IdDeImagen(*ImagenHija(ficha)); }
    // Tiles of the current board by picture id (emptied tiles left out).
    std::map<int, std::vector<engine::Node*>> PorImagen() {
        std::map<int, std::vector<engine::Node*>> grupos;
        for (const auto& f : juego->fichas)
            if (f && !f->destroyPending() && IdDe(*f) > 0) grupos[IdDe(*f)].push_back(f.get());
        return grupos;
    }
    engine::Node* UnaRepetida() {
        for (auto& [id, fichas] : PorImagen())
            if (fichas.size() >= 2) return fichas.front();
        return nullptr;
    }
    engine::Node* UnaSola() {
        for (auto& [id, fichas] : PorImagen())
            if (fichas.size() == 1) return fichas.front();
        return nullptr;
    }
    void Tocar(engine::Node* ficha) {
        ASSERT_NE(ficha, nullptr);
        ASSERT_TRUE(TocarCentro(h, *ficha));
    }
};

TEST_F(RepetidosTest, LaEscenaEstaCompleta) {
    EXPECT_EQ(FallosDeLaEscena(), std::vector<std::string>{});
}

// Every board holds the row's repeated pictures and singles of other ids, over many deals.
TEST_F(RepetidosTest, CadaTableroTieneSusRepetidos) {
    for (auto [modo, nivel] : {std::pair{1, 1}, {2, 3}, {1, 8}, {2, 30}}) {
        SCOPED_TRACE(testing::Message() << modo << " " << nivel);
        Empezar(modo, nivel);
        EXPECT_EQ(juego->fichas.size(), std::size_t(juego->numeroObjetosPanel));
        for (int reparto = 0; reparto < 200; ++reparto) {
            juego->RellenarListaObjetosElegidos(juego->numeroObjetosPanel);
            std::map<int, int> copias;
            for (int id : juego->listaObjetosElegidos) ++copias[id];
            int repetidas = 0;
            for (auto [id, n] : copias) {
                ASSERT_TRUE(id >= 1 && id <= 196);
                ASSERT_LE(n, juego->numeroMaxRepeticiones);
                repetidas += n > 1;
            }
            ASSERT_EQ(static_cast<int>(juego->listaObjetosElegidos.size()),
                      juego->numeroObjetosPanel);
            ASSERT_EQ(repetidas, juego->numeroObjetosRepetidos);
        }
    }
}

TEST_F(RepetidosTest, PuntosYGiros) {
    Empezar(1, 1);
    EXPECT_EQ(juego->puntosGanadosPorAcierto, 76);
    for (const auto& f : juego->fichas) EXPECT_EQ(f->child(0)->rect().rotation, 0.f);
    Empezar(2, 1);
    EXPECT_EQ(juego->puntosGanadosPorAcierto, 62);
}

// A hit claims its tile at once: a second tap on it does nothing, and its partner tapped within
// the removal window is a miss, as after the removal.
TEST_F(RepetidosTest, FichaReclamadaYSuParejaDentroDeLaRetirada) {
    Empezar(1, 10);  // level 10: pairs only
    engine::Node* ficha = UnaRepetida();
    ASSERT_NE(ficha, nullptr);
    const int id = IdDe(*ficha);
    engine::Node* pareja = PorImagen()[id].back();
    const int p = juego->puntosGanadosPorAcierto;
    Tocar(ficha);
    EXPECT_EQ(juego->puntuacionInt, p);
    Tocar(ficha);
    EXPECT_EQ(juego->puntuacionInt, p);
    Tocar(pareja);
    const int deduccion = *DeduccionPorFallo(1, 10, p);
    ASSERT_GT(deduccion, 0);
    EXPECT_EQ(juego->puntuacionInt, p - deduccion);
    h.advance(0.3f);
    // The removal took out exactly its own entry; the partner keeps its picture.
    EXPECT_EQ(
        std::count(juego->listaObjetosElegidos.begin(), juego->listaObjetosElegidos.end(), id), 1);
    EXPECT_EQ(IdDe(*ficha), 0);
    EXPECT_EQ(IdDe(*pareja), id);
    // An emptied tile takes no taps.
    const int antes = juego->puntuacionInt;
    Tocar(ficha);
    EXPECT_EQ(juego->puntuacionInt, antes);
    // A single picture is a miss: the deduction is taken and the tile turns red.
    h.advance(1.f);
    juego->puntuacionInt = 10 * p;
    engine::Node* sola = UnaSola();
    Tocar(sola);
    EXPECT_EQ(juego->puntuacionInt, 10 * p - deduccion);
    EXPECT_EQ(ImagenPropia(*sola)->color, kRojoFallo);
}

// The last pair's removal deals a whole new board; a routine of the old board leaves it alone.
TEST_F(RepetidosTest, ElUltimoParDaUnTableroNuevo) {
    Empezar(1, 10);
    int aciertos = 0;
    // Hits on every pair but the last.
    auto pares = [&] {
        int n = 0;
        for (auto& [id, fichas] : PorImagen()) n += fichas.size() >= 2;
        return n;
    };
    while (pares() > 1) {
        engine::Node* ficha = UnaRepetida();
        ASSERT_NE(ficha, nullptr);
        Tocar(ficha);
        ++aciertos;
        h.advance(0.3f);
    }
    EXPECT_EQ(aciertos, juego->numeroObjetosRepetidos - 1);
    Tocar(UnaRepetida());
    // A miss on a single picture of the old board, so its un-red is still pending.
    engine::Node* sola = UnaSola();
    Tocar(sola);
    const auto viejas = juego->fichas;
    h.advance(0.3f);
    h.frames(1);
    EXPECT_NE(juego->fichas.front().get(), viejas.front().get());
    EXPECT_EQ(juego->fichas.size(), std::size_t(juego->numeroObjetosPanel));
    EXPECT_EQ(static_cast<int>(juego->listaObjetosElegidos.size()), juego->numeroObjetosPanel);
    h.advance(1.f);
    EXPECT_EQ(static_cast<int>(juego->listaObjetosElegidos.size()), juego->numeroObjetosPanel);
    for (const auto& f : juego->fichas) EXPECT_GT(IdDe(*f), 0);
}

TEST_F(RepetidosTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo);
        for (int paso = 0; paso < 400 && !juego->acabado; ++paso) {
            if (engine::Node* ficha = UnaRepetida(); ficha && !juego->Reclamada(*ficha))
                TocarCentro(h, *ficha);
            h.advance(0.3f);
        }
        h.advance(2.f);
        AcabarYVolverALaLista(modo);
    }
}

}  // namespace
}  // namespace quivela::test
