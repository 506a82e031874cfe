#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Juegos/Pulsame.hpp"
#include "Scripts/Juegos/Pulsame/NivelesPulsame.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

// The kind draw at the edges of each share, for 2, 3 and 4 kinds, and the counts without one.
TEST(NivelesPulsame, UmbralesDeLosTipos) {
    struct Caso {
        int tipos, r;
        std::string_view tipo;
    };
    const Caso casos[] = {
        {2, 0, kCirculoRojo},     {2, 6, kCirculoRojo},     {2, 7, kCirculoRojo},
        {2, 19, kCirculoRojo},    {2, 20, kCirculoVerde},   {2, 99, kCirculoVerde},
        {3, 9, kCirculoRojo},     {3, 10, kCuadradoVerde},  {3, 13, kCuadradoVerde},
        {3, 19, kCuadradoVerde},  {3, 20, kCirculoVerde},   {4, 6, kCirculoRojo},
        {4, 7, kCuadradoVerde},   {4, 9, kCuadradoVerde},   {4, 13, kCuadradoVerde},
        {4, 14, kTrianguloVerde}, {4, 19, kTrianguloVerde}, {4, 20, kCirculoVerde},
        {1, 0, kCirculoVerde},    {5, 3, kCirculoVerde},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TipoDeObjeto(c.tipos, c.r), c.tipo) << c.tipos << " " << c.r;
    // No draw at all with another count of kinds.
    engine::Random a(3), b(3);
    EXPECT_EQ(SorteoTipoDeObjeto(a, 7), kCirculoVerde);
    EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000));
}

TEST(NivelesPulsame, FilasDeLaTabla) {
    struct Caso {
        int modo, nivel, divisor, tipos;
        float intervalo;
    };
    const Caso casos[] = {
        {1, 1, 45, 2, 0.40f},  {1, 13, 56, 3, 0.38f},  {1, 17, 58, 4, 0.37f},
        {1, 30, 65, 4, 0.33f}, {2, 4, 55, 2, 0.40f},   {2, 7, 62, 3, 0.37f},
        {2, 17, 82, 4, 0.31f}, {2, 30, 110, 4, 0.26f}, {0, 31, 110, 4, 0.26f},
    };
    for (const Caso& c : casos) {
        const NivelPulsame n = NivelDePulsame(c.modo, c.nivel);
        EXPECT_EQ(n.divisor, c.divisor) << c.modo << " " << c.nivel;
        EXPECT_EQ(n.tipos, c.tipos) << c.modo << " " << c.nivel;
        EXPECT_EQ(n.intervalo, c.intervalo) << c.modo << " " << c.nivel;
    }
}

class PulsameTest : public PruebaDeJuego<Pulsame> {
protected:
    PulsameTest() : PruebaDeJuego("Pulsame") {}

    engine::Node& Cuadrado(int i) { return *juego->listaObjetos[static_cast<std::size_t>(i)]; }
    engine::Image& Objeto(int i) { return *Pulsame::ImagenObjeto(Cuadrado(i)); }
    bool Visible(int i) { return Objeto(i).node().activeSelf(); }
    int Visibles() {
        int n = 0;
        for (int i = 0; i < Pulsame::kCuadrados; ++i) n += Visible(i);
        return n;
    }
    bool Tocar(int i) { return TocarCentro(h, Cuadrado(i)); }
};

TEST_F(PulsameTest, LaEscenaEstaCompleta) {
    ASSERT_TRUE(h.load("Pulsame"));
    EXPECT_EQ(FallosDeLaEscena(), std::vector<std::string>{});
    auto* p = Controlador<Pulsame>(h);
    ASSERT_EQ(p->listaObjetos.size(), 25u);
    for (const auto& c : p->listaObjetos)
        EXPECT_FALSE(Pulsame::ImagenObjeto(*c)->node().activeSelf());
}

// Play starts on an empty board; the first object comes one interval later, fading in.
TEST_F(PulsameTest, PrimerObjetoUnIntervaloTrasEmpezar) {
    Empezar(1, 1);
    EXPECT_EQ(juego->puntosGanadosPorAcierto, 22);
    EXPECT_EQ(Visibles(), 0);
    h.advance(0.33f);  // play started 0.05 s ago (Jugar at 3.45 s)
    EXPECT_EQ(Visibles(), 0);
    h.advance(0.04f);
    ASSERT_EQ(Visibles(), 1);
    ASSERT_TRUE(juego->imagenObjeto);
    EXPECT_LT(juego->imagenObjeto->color.a, 0.2f);
    h.advance(0.4f);
    EXPECT_EQ(Visibles(), 2);
}

// With every square taken, the 23rd drawn square gets the new object.
TEST_F(PulsameTest, TableroLlenoReemplazaElVigesimoTercero) {
    Empezar(2, 30);
    for (int i = 0; i < Pulsame::kCuadrados; ++i) juego->ColocarObjeto(Cuadrado(i), kCuadradoVerde);
    engine::Random copia = h.app().random();
    int i = 0;
    for (int intento = 0; intento < 23; ++intento) i = copia.range(0, 25);
    const int tipos = copia.range(0, 100);
    juego->RellenarUnSoloObjeto();
    EXPECT_EQ(juego->imagenObjeto.get(), &Objeto(i));
    EXPECT_EQ(Objeto(i).spriteName(), std::string(TipoDeObjeto(4, tipos)));
    EXPECT_LT(Objeto(i).color.a, 0.2f);  // its fade starts again
    EXPECT_EQ(Visibles(), 25);
}

// A hit hides the circle at once and ends its fade: a new object in the same square lives its
// whole fade-in plus at least 3 s, whatever the old one had left.
TEST_F(PulsameTest, AciertoYNuevoObjetoEnElMismoCuadrado) {
    Empezar(1, 1);
    juego->CancelInvoke("RellenarUnSoloObjeto");
    juego->ColocarObjeto(Cuadrado(7), kCirculoVerde);
    h.advance(3.2f);  // the circle has at most 1.2 s left
    ASSERT_TRUE(Visible(7));
    ASSERT_TRUE(Tocar(7));
    EXPECT_FALSE(Visible(7));
    EXPECT_EQ(juego->puntuacionInt, 22);
    Tocar(7);  // the square of a hit object: nothing
    EXPECT_EQ(juego->puntuacionInt, 22);
    juego->ColocarObjeto(Cuadrado(7), kCirculoRojo);
    h.advance(0.4f);
    EXPECT_NEAR(Objeto(7).color.a, 1.f, 0.05f);
    h.advance(2.9f);
    EXPECT_TRUE(Visible(7));
    EXPECT_GT(Objeto(7).color.a, 0.f);
    h.advance(1.2f);
    EXPECT_FALSE(Visible(7));
}

// A distractor shows the miss mark, which takes no tap and fades out over the interval,
// leaving the square free; a miss costs 22 div 3 = 7 at Relax 1.
TEST_F(PulsameTest, FalloMuestraLaMarcaQueNoCuenta) {
    Empezar(1, 1);
    juego->CancelInvoke("RellenarUnSoloObjeto");
    for (std::string_view tipo : {kCirculoRojo, kCuadradoVerde, kTrianguloVerde}) {
        SCOPED_TRACE(std::string(tipo));
        juego->puntuacionInt = 100;
        juego->ColocarObjeto(Cuadrado(3), tipo);
        h.advance(0.5f);
        ASSERT_TRUE(Tocar(3));
        EXPECT_EQ(juego->puntuacionInt, 93);
        EXPECT_EQ(Objeto(3).spriteName(), "Fallo");
        EXPECT_GT(Objeto(3).color.a, 0.9f);
        h.advance(0.2f);
        Tocar(3);
        EXPECT_EQ(juego->puntuacionInt, 93);
        h.advance(0.25f);
        EXPECT_FALSE(Visible(3));
    }
}

// Pause stops spawns and taps, not fades; on continue the spawns go on.
TEST_F(PulsameTest, PausaParaApariciones) {
    Empezar(1, 1);
    h.advance(0.45f);
    ASSERT_EQ(Visibles(), 1);
    int visible = 0;
    while (!Visible(visible)) ++visible;
    ASSERT_TRUE(h.press("botonPausa"));
    juego->ObjetoClicado(Cuadrado(visible));
    EXPECT_EQ(juego->puntuacionInt, 0);
    EXPECT_TRUE(Visible(visible));
    h.advance(4.5f);
    EXPECT_EQ(Visibles(), 0);
    ASSERT_TRUE(h.press("botonContinuarPausa"));
    h.advance(0.45f);
    EXPECT_EQ(Visibles(), 1);
}

// From the game list, a bot taps every green circle it sees, a whole play in each mode, and
// leaves to the game list.
TEST_F(PulsameTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo, 1, true);
        EXPECT_EQ(h.get<engine::AudioSource>("cancionPulsame")->playCount(), 1);
        int aciertos = 0;
        for (int vuelta = 0; !juego->acabado; ++vuelta) {
            ASSERT_LT(vuelta, 5000) << "the play does not end";
            for (int i = 0; juego->jugando && i < Pulsame::kCuadrados; ++i)
                if (Visible(i) && Objeto(i).spriteName() == kCirculoVerde &&
                    Objeto(i).color.a > 0.5f) {
                    ASSERT_TRUE(Tocar(i));
                    ++aciertos;
                }
            h.frames(6);
        }
        EXPECT_GT(aciertos, 46);
        EXPECT_EQ(juego->puntuacionInt, aciertos * juego->puntosGanadosPorAcierto);
        AcabarYVolverALaLista(modo);
    }
}

}  // namespace
}  // namespace quivela::test
