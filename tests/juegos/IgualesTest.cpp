#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "Scripts/Juegos/Iguales.hpp"
#include "engine/core/SceneCheck.hpp"
#include "engine/ui/AudioSource.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

constexpr float kFundidos = 0.4f;  // both fades of an answer, with frames to spare

class IgualesTest : public testing::Test {
protected:
    // Into play at the mode and level, from the game list or straight from the scene.
    void Empezar(int modo, int nivel = 1, bool desdeLaLista = false) {
        ASSERT_TRUE(AbrirYEmpezar(h, "Iguales", modo, nivel, desdeLaLista));
        juego = Controlador<Iguales>(h);
        ASSERT_NE(juego, nullptr);
    }
    // Leaves the memorise step; the first question is on screen.
    void PasarMemoriza() {
        ASSERT_TRUE(h.press("botonEmpezarJuego"));
        h.frames(1);
    }
    bool Igual() const { return juego->figuraAntigua == juego->figuraNueva; }

    AssetsDePrueba assets;
    Harness h{OpcionesCon(assets)};
    Iguales* juego = nullptr;
};

TEST_F(IgualesTest, LaEscenaEstaCompleta) {
    EXPECT_EQ(engine::checkScene(h.app(), "Iguales"), std::vector<std::string>{});
}

TEST_F(IgualesTest, MemorizaYLuegoPregunta) {
    Empezar(1);
    EXPECT_TRUE(juego->primeraFiguraSacada);
    EXPECT_NE(juego->figuraNueva, 0);
    EXPECT_TRUE(h.active("tituloMemoriza"));
    EXPECT_TRUE(h.active("botonEmpezarJuego"));
    EXPECT_FALSE(h.active("botonesNoSi"));
    EXPECT_TRUE(juego->jugando);  // the clock already runs while memorising
    const float antes = juego->time;
    h.advance(1.f);
    EXPECT_LT(juego->time, antes);

    PasarMemoriza();
    EXPECT_FALSE(h.active("tituloMemoriza"));
    EXPECT_TRUE(h.active("tituloCoincide"));
    EXPECT_TRUE(h.active("botonesNoSi"));
    EXPECT_FALSE(h.active("botonEmpezarJuego"));
}

TEST_F(IgualesTest, SiYNoSeJuzganPorLaForma) {
    struct Caso {
        bool mismaForma;
        const char* boton;
        bool acierto;
    };
    const Caso casos[] = {{true, "botonSi", true},
                          {true, "botonNo", false},
                          {false, "botonSi", false},
                          {false, "botonNo", true}};
    Empezar(1, 5);  // 112 points per hit; a miss takes 112 div 3 = 37
    PasarMemoriza();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        juego->figuraAntigua = 2;
        juego->figuraNueva = c.mismaForma ? 2 : 3;
        juego->puntuacionInt = 500;
        const auto subidas = h.triggers("puntuacionText").size();
        ASSERT_TRUE(h.press(c.boton));
        EXPECT_EQ(juego->puntuacionInt, c.acierto ? 612 : 463);
        EXPECT_EQ(h.text("puntuacionText"), c.acierto ? "612" : "463");
        ASSERT_GT(h.triggers("puntuacionText").size(), subidas);
        EXPECT_EQ(h.triggers("puntuacionText").back(),
                  c.acierto ? "SubirPuntuacion" : "BajarPuntuacion");
        EXPECT_FALSE(juego->jugando);  // the fades hold the clock
        h.advance(kFundidos);
        EXPECT_TRUE(juego->jugando);
    }
}

// Each shape has its pictures and each colour draw its 8-bit colour, whatever their names say.
TEST_F(IgualesTest, DibujosYColoresDeCadaSorteo) {
    struct Forma {
        const char *figura, *contorno, *pequenya;
    };
    const Forma formas[] = {
        {"Imagenes/Juegos/Iguales/circulo", "Imagenes/Juegos/Iguales/contornocirculo",
         "Imagenes/Juegos/Iguales/pequecirculo"},
        {"Imagenes/Juegos/Iguales/cuadrado", "Imagenes/Juegos/Iguales/contornocuadrado",
         "Imagenes/Juegos/Iguales/pequecuadrado"},
        {"Imagenes/Juegos/Iguales/triangulo", "Imagenes/Juegos/Iguales/contornotriangulo",
         "Imagenes/Juegos/Iguales/pequetriangulo"},
        {"Imagenes/Juegos/Iguales/estrella", "Imagenes/Juegos/Iguales/contornoestrella",
         "Imagenes/Juegos/Iguales/pequeestrella"}};
    using Rgb = std::array<int, 3>;
    const Rgb coloresFigura[] = {{249, 168, 38}, {75, 87, 123}, {0, 150, 123}, {148, 0, 0}};
    const Rgb coloresContorno[] = {{255, 239, 91}, {67, 238, 255}, {0, 0, 0}, {221, 20, 219}};
    const auto enOcho = [](const engine::Color& c) {
        return Rgb{int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                   int(std::lround(c.b * 255))};
    };
    Empezar(1, 20);  // contour and inner figure on
    PasarMemoriza();
    auto* figura = h.get<engine::Image>("imagenFigura");
    auto* contorno = h.get<engine::Image>("imagenContorno");
    auto* pequenya = h.get<engine::Image>("imagenFiguraPequenya");
    std::set<int> formasVistas, coloresVistos;
    for (int respuesta = 0; respuesta < 60; ++respuesta) {
        SCOPED_TRACE(respuesta);
        const auto i = [](int sorteo) { return static_cast<std::size_t>(sorteo - 1); };
        ASSERT_GE(juego->figuraNueva, 1);
        ASSERT_LE(juego->figuraNueva, 4);
        EXPECT_EQ(figura->sprite, formas[i(juego->figuraNueva)].figura);
        EXPECT_EQ(contorno->sprite, formas[i(juego->figuraNueva)].contorno);
        EXPECT_EQ(pequenya->sprite, formas[i(juego->figuraInteriorNueva)].pequenya);
        EXPECT_EQ(enOcho(figura->color), coloresFigura[i(juego->colorFiguraNueva)]);
        EXPECT_EQ(enOcho(contorno->color), coloresContorno[i(juego->colorContornoNuevo)]);
        EXPECT_EQ(enOcho(pequenya->color), coloresContorno[i(juego->colorFiguraInteriorNueva)]);
        formasVistas.insert(juego->figuraNueva);
        coloresVistos.insert(juego->colorFiguraNueva);
        ASSERT_TRUE(h.press(Igual() ? "botonSi" : "botonNo"));
        h.advance(kFundidos);
    }
    EXPECT_EQ(formasVistas.size(), 4u);
    EXPECT_EQ(coloresVistos.size(), 4u);
}

// One figure is never answered twice: presses during the fade out or the fade in count nothing.
TEST_F(IgualesTest, RespuestasDuranteLosFundidosSeIgnoran) {
    Empezar(2, 3);
    PasarMemoriza();
    ASSERT_TRUE(h.press(Igual() ? "botonSi" : "botonNo"));
    const int tras = juego->puntuacionInt;
    EXPECT_EQ(tras, 58);
    for (int frame = 0; frame < 30 && !juego->jugando; ++frame) {
        h.press("botonSi");
        h.press("botonNo");
        EXPECT_EQ(juego->puntuacionInt, tras) << "frame " << frame;
        h.frames(1);
    }
    ASSERT_TRUE(juego->jugando);
    // After the fades the next answer counts again.
    ASSERT_TRUE(h.press(Igual() ? "botonSi" : "botonNo"));
    EXPECT_EQ(juego->puntuacionInt, 2 * tras);
}

// The card flashes while the judged figure fades out; the answer's mark stands on the pressed
// button through both fades, and the next figure comes in on a white card.
TEST_F(IgualesTest, FundidosAcabanEnSusColores) {
    Empezar(1, 20);
    PasarMemoriza();
    auto* panel = h.get<engine::Image>("contenedorObjetoCentral");
    auto* figura = h.get<engine::Image>("imagenFigura");
    ASSERT_TRUE(panel && figura);
    const std::string boton = Igual() ? "botonNo" : "botonSi";  // a miss
    auto* marca = h.get<engine::Image>(boton == "botonNo" ? "marcaBotonNo" : "marcaBotonSi");
    ASSERT_NE(marca, nullptr);
    EXPECT_FALSE(h.active(marca->node().name()));
    ASSERT_TRUE(h.press(boton));
    h.advance(0.12f);  // near the end of the fade out
    EXPECT_LT(figura->color.a, 0.35f);
    EXPECT_EQ(panel->color.r, 1.f);
    EXPECT_LT(panel->color.g, 0.4f);
    EXPECT_TRUE(h.active(marca->node().name()));
    EXPECT_EQ(marca->sprite, "Imagenes/Juegos/COMUN/Fallo");
    EXPECT_GT(marca->color.a, 0.6f);
    h.advance(0.08f);  // the next figure fading in
    EXPECT_GT(figura->color.a, 0.f);
    EXPECT_LT(figura->color.a, 1.f);
    EXPECT_EQ(panel->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_GT(marca->color.a, 0.f);
    h.advance(kFundidos);
    EXPECT_EQ(panel->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(figura->color.a, 1.f);
    EXPECT_FALSE(h.active(marca->node().name()));
    EXPECT_TRUE(h.active("imagenContorno"));
    EXPECT_TRUE(h.active("imagenFiguraPequenya"));
}

// A pause during the fades: the fades finish behind the pause panel but play stays paused, so
// the clock does not run there; it runs again when play continues.
TEST_F(IgualesTest, PausaDuranteLosFundidosNoSueltaElReloj) {
    Empezar(1);
    PasarMemoriza();
    ASSERT_TRUE(h.press(Igual() ? "botonSi" : "botonNo"));
    ASSERT_TRUE(h.press("botonPausa"));
    const float reloj = juego->time;
    h.advance(2.f);
    EXPECT_FALSE(juego->jugando);
    EXPECT_EQ(juego->time, reloj);
    ASSERT_TRUE(h.press("botonContinuarPausa"));
    EXPECT_TRUE(juego->jugando);
    h.advance(0.5f);
    EXPECT_LT(juego->time, reloj);
}

TEST_F(IgualesTest, SinContornoHastaNivel6NiFiguraInteriorHasta16EnRelax) {
    struct Caso {
        int modo, nivel;
        bool contorno, interior;
    };
    for (const Caso c : {Caso{1, 5, false, false}, Caso{1, 6, true, false}, Caso{2, 12, true, true},
                         Caso{1, 16, true, true}}) {
        SCOPED_TRACE(testing::Message() << "modo " << c.modo << " nivel " << c.nivel);
        Empezar(c.modo, c.nivel);
        EXPECT_EQ(h.active("imagenContorno"), c.contorno);
        EXPECT_EQ(h.active("imagenFiguraPequenya"), c.interior);
    }
}

TEST_F(IgualesTest, ElRelojSeAcabaMientrasSeMemoriza) {
    Empezar(1);
    h.advance(41.f);
    EXPECT_TRUE(juego->acabado);
    EXPECT_EQ(juego->puntuacionInt, 0);
    EXPECT_TRUE(h.active("panelFinal"));
    EXPECT_FALSE(h.active("botonesNoSi"));
    // The Empezar button left under the final panel starts nothing.
    juego->BotonEmpezar();
    EXPECT_FALSE(h.active("botonesNoSi"));
    EXPECT_FALSE(juego->jugando);
}

// A stored mode other than 1 or 2 leaves level 0 and plays the Desafio "any other" row.
TEST_F(IgualesTest, OtroModoJuegaLaFilaDeOtroNivelDeDesafio) {
    Empezar(4);
    EXPECT_EQ(juego->nivelJuego, 0);
    EXPECT_TRUE(juego->primeraFiguraSacada);
    EXPECT_NE(juego->figuraNueva, 0);
    EXPECT_TRUE(juego->conContornos);
    EXPECT_TRUE(juego->conFiguraInterior);
    EXPECT_TRUE(h.active("imagenContorno"));
}

// From the game list, a bot that answers right plays a whole play in each mode and leaves to the
// game list.
TEST_F(IgualesTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo, 1, true);
        const auto* cancion = h.get<engine::AudioSource>("cancionIguales");
        ASSERT_NE(cancion, nullptr);
        EXPECT_EQ(cancion->playCount(), 1);
        h.advance(0.5f);
        PasarMemoriza();
        int respuestas = 0;
        for (int vuelta = 0; !juego->acabado; ++vuelta) {
            ASSERT_LT(vuelta, 5000) << "the play does not end";
            if (juego->jugando) {
                ASSERT_TRUE(h.tap(Igual() ? "botonSi" : "botonNo"));
                ++respuestas;
            }
            h.frames(30);
        }
        const int puntos = juego->puntosGanadosPorAcierto;
        EXPECT_GT(respuestas, 40);
        EXPECT_EQ(juego->puntuacionInt, respuestas * puntos);
        EXPECT_FALSE(h.active("botonesNoSi"));
        ComprobarFinDelBot(h, "Iguales", modo, juego->puntuacionInt);
    }
}

}  // namespace
}  // namespace quivela::test
