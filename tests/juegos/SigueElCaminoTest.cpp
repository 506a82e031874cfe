#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Scripts/Juegos/SigueElCamino.hpp"
#include "engine/core/SceneCheck.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "tests/juegos/Entorno.hpp"

namespace quivela::test {
namespace {

using NodoH = engine::Handle<engine::Node>;

class SigueElCaminoTest : public testing::Test {
protected:
    // Into play at the mode and level, from the game list or straight from the scene.
    void Empezar(int modo, int nivel = 1, bool desdeLaLista = false) {
        ASSERT_TRUE(AbrirYEmpezar(h, "SigueElCamino", modo, nivel, desdeLaLista));
        juego = Controlador<SigueElCamino>(h);
        ASSERT_NE(juego, nullptr);
    }
    // Runs frames until the current flight ends; the seconds it took.
    float HastaFinDelVuelo(float limite = 30.f) {
        float t = 0.f;
        while (!juego->jugando && t < limite) {
            h.frames(1);
            t += 1.f / 60.f;
        }
        return t;
    }
    // A tap through hit testing on a slot.
    bool Tocar(const NodoH& hueco) { return h.tap(hueco->name()); }
    NodoH Parada(int i) const { return juego->listaRecorridoMoscaObj[static_cast<std::size_t>(i)]; }
    NodoH HuecoVacio() const {
        for (const NodoH& hueco : juego->listaHuecosTotalesObj)
            if (!hueco->child(0)->activeSelf()) return hueco;
        return {};
    }

    AssetsDePrueba assets;
    Harness h{OpcionesCon(assets)};
    SigueElCamino* juego = nullptr;
};

TEST_F(SigueElCaminoTest, LaEscenaEstaCompleta) {
    EXPECT_EQ(engine::checkScene(h.app(), "SigueElCamino"), std::vector<std::string>{});
}

TEST_F(SigueElCaminoTest, TreintaHuecosCreadosUnaVezYReutilizados) {
    h.store().setInt("Dificultad", 1);
    ASSERT_TRUE(h.load("SigueElCamino"));
    engine::Node* contenedor = h.node("contenedorObjetosJuego");
    ASSERT_NE(contenedor, nullptr);
    EXPECT_EQ(contenedor->childCount(), 30u);
    EmpezarJuego(h);
    juego = Controlador<SigueElCamino>(h);
    EXPECT_EQ(juego->listaHuecosUsadosObj.size(), 3u);  // Relax 1: 3 pictures, 4 stops
    for (int ronda = 0; ronda < 3; ++ronda) {
        HastaFinDelVuelo();
        ASSERT_EQ(juego->listaRecorridoMoscaObj.size(), 4u);
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(Tocar(Parada(i)));
    }
    EXPECT_EQ(contenedor->childCount(), 30u);
    int conImagen = 0;
    for (const NodoH& hueco : juego->listaHuecosTotalesObj)
        conImagen += hueco->child(0)->activeSelf() ? 1 : 0;
    EXPECT_EQ(conImagen, 3);
}

TEST_F(SigueElCaminoTest, ElRelojSeEscribePorPrimeraVezAlAcabarElPrimerVuelo) {
    Empezar(1);
    const std::string antes = h.text("tiempoText");
    EXPECT_TRUE(h.active("memorizaTitulo"));
    h.advance(6.5f);
    EXPECT_FALSE(juego->jugando);
    EXPECT_EQ(juego->time, 25.f);
    EXPECT_EQ(h.text("tiempoText"), antes);
    const float vuelo = 6.5f + HastaFinDelVuelo();
    EXPECT_NEAR(vuelo, 7.0f, 0.15f);  // 1 + 4 x (0.2 + 1) + 0.2 + 1
    EXPECT_FALSE(h.active("memorizaTitulo"));
    EXPECT_TRUE(h.active("recorreTitulo"));
    h.frames(1);
    EXPECT_EQ(h.text("tiempoText"), "00:25");
    EXPECT_EQ(h.triggers("moscaVoladora"), std::vector<std::string>(4, "MoscaParada"));
}

// A route that comes back to a slot (A, B, A) needs A, B, A; a second A right after the first
// is a miss and B is still expected. Misses never advance the route.
TEST_F(SigueElCaminoTest, RutaQueVuelveYFallosQueNoAvanzan) {
    Empezar(1, 10);  // 5 pictures, 5 stops; 13235 div 30 = 441 a hit, 220 a miss
    HastaFinDelVuelo();
    const NodoH a = juego->listaHuecosUsadosObj[0];
    const NodoH b = juego->listaHuecosUsadosObj[1];
    const NodoH nunca = juego->listaHuecosUsadosObj[2];
    juego->listaRecorridoMoscaObj = {a, b, a, b, a};

    ASSERT_TRUE(Tocar(a));
    EXPECT_EQ(juego->numeroClics, 1);
    EXPECT_EQ(juego->puntuacionInt, 441);
    ASSERT_TRUE(Tocar(a));  // a miss
    EXPECT_EQ(juego->numeroClics, 1);
    EXPECT_EQ(juego->puntuacionInt, 221);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tocar(nunca));  // never on the route
    EXPECT_EQ(juego->numeroClics, 1);
    EXPECT_EQ(juego->puntuacionInt, 0);  // 221 - 220, then clamped at 0
    EXPECT_EQ(h.triggers("puntuacionText").back(), "BajarPuntuacion");
    EXPECT_EQ(h.get<engine::Image>(nunca->name())->color.r, 1.f);
    ASSERT_TRUE(Tocar(b));
    ASSERT_TRUE(Tocar(a));
    EXPECT_EQ(juego->numeroClics, 3);
    EXPECT_EQ(juego->puntuacionInt, 882);
}

TEST_F(SigueElCaminoTest, ToqueEnHuecoVacioODuranteElVueloNoCambiaNada) {
    Empezar(2, 5);
    const NodoH conImagen = juego->listaHuecosUsadosObj[0];
    h.advance(3.f);  // mid flight
    Tocar(conImagen);
    EXPECT_EQ(juego->puntuacionInt, 0);
    EXPECT_EQ(h.get<engine::Image>(conImagen->name())->color.a, 0.f);
    EXPECT_TRUE(h.triggers("puntuacionText").empty());

    HastaFinDelVuelo();
    const NodoH vacio = HuecoVacio();
    ASSERT_TRUE(vacio);
    const int clics = juego->numeroClics;
    Tocar(vacio);
    EXPECT_EQ(juego->numeroClics, clics);
    EXPECT_EQ(juego->puntuacionInt, 0);
    EXPECT_EQ(h.get<engine::Image>(vacio->name())->color.a, 0.f);
    EXPECT_TRUE(h.triggers("puntuacionText").empty());
}

// Every round shows distinct cam pictures 1 to 17, each on its own slot.
TEST_F(SigueElCaminoTest, LasImagenesSonCamDistintas) {
    Empezar(2, 30);  // 11 pictures
    const std::string ruta = "Imagenes/Juegos/COMUN/cam";
    std::set<std::string> vistas;
    for (const NodoH& hueco : juego->listaHuecosUsadosObj) {
        const auto* imagen = hueco->child(0)->get<engine::Image>();
        EXPECT_TRUE(hueco->child(0)->activeSelf());
        const int n = std::stoi(imagen->sprite.substr(ruta.size()));
        EXPECT_EQ(imagen->sprite, ruta + std::to_string(n));
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 17);
        vistas.insert(imagen->sprite);
    }
    EXPECT_EQ(vistas.size(), 11u);
}

// A hit turns the slot green (0, 128, 55), a miss red; either fades to alpha 0 over 0.25 s from
// the frame of the tap, keeping its colour.
TEST_F(SigueElCaminoTest, AciertoVerdeYFalloRojoSeDesvanecen) {
    struct Caso {
        bool acierto;
        engine::Color color;
        const char* sonido;
    };
    for (const Caso c : {Caso{true, {0.f, 0.5019608f, 0.2156863f, 1.f}, "respuestaCorrecta"},
                         Caso{false, {1.f, 0.f, 0.f, 1.f}, "respuestaIncorrecta"}}) {
        SCOPED_TRACE(c.acierto);
        Empezar(1);
        HastaFinDelVuelo();
        NodoH hueco = Parada(0);
        if (!c.acierto)
            for (const NodoH& otro : juego->listaHuecosUsadosObj)
                if (otro != hueco) hueco = otro;
        const auto* sonido = h.get<engine::AudioSource>(c.sonido);
        ASSERT_NE(sonido, nullptr);
        const int veces = sonido->playCount();
        ASSERT_TRUE(Tocar(hueco));
        EXPECT_EQ(sonido->playCount(), veces + 1);
        const auto* fondo = h.get<engine::Image>(hueco->name());
        const auto rgb = [&] {
            EXPECT_EQ(fondo->color.r, c.color.r);
            EXPECT_EQ(fondo->color.g, c.color.g);
            EXPECT_EQ(fondo->color.b, c.color.b);
        };
        rgb();
        EXPECT_NEAR(fondo->color.a, 1.f - (1.f / 60.f) / 0.25f, 1e-4f);  // the tap's own frame
        h.frames(5);
        EXPECT_NEAR(fondo->color.a, 1.f - (6.f / 60.f) / 0.25f, 1e-4f);
        rgb();
        h.advance(0.2f);
        EXPECT_EQ(fondo->color.a, 0.f);
        rgb();
    }
}

// The last right tap of a route scores, turns green and at once starts the next round.
TEST_F(SigueElCaminoTest, ElUltimoToqueEmpiezaLaRondaSiguiente) {
    Empezar(1);  // 1000 div 18 = 55 a hit
    HastaFinDelVuelo();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tocar(Parada(i)));
    const NodoH ultima = Parada(3);
    ASSERT_TRUE(Tocar(ultima));
    EXPECT_EQ(juego->puntuacionInt, 4 * 55);
    EXPECT_FALSE(juego->jugando);
    EXPECT_EQ(juego->numeroClics, 0);
    EXPECT_TRUE(juego->listaRecorridoMoscaObj.empty());  // the new route is drawn after 1 s
    EXPECT_EQ(h.get<engine::Image>(ultima->name())->color.g, 0.5019608f);
    EXPECT_EQ(juego->listaHuecosUsadosObj.size(), 3u);
    for (const NodoH& hueco : juego->listaHuecosUsadosObj)
        EXPECT_TRUE(hueco->child(0)->activeSelf());
    const float reloj = juego->time;
    h.advance(2.f);
    EXPECT_EQ(juego->time, reloj);
    EXPECT_TRUE(h.active("recorreTitulo"));  // stays up from the second round on
    HastaFinDelVuelo();
    EXPECT_TRUE(juego->jugando);
}

TEST_F(SigueElCaminoTest, DesafioNivel18VuelaMasRapido) {
    struct Caso {
        int nivel;
        float tramo;
        float vuelo;  // 1 + 8 x (0.2 + tramo) + 0.2 + tramo
    };
    for (const Caso c : {Caso{17, 0.9f, 10.9f}, Caso{18, 0.7f, 9.1f}, Caso{19, 0.9f, 10.9f}}) {
        SCOPED_TRACE(c.nivel);
        Empezar(2, c.nivel);
        EXPECT_EQ(juego->velocidadMosca, c.tramo);
        EXPECT_EQ(juego->numeroParadasMosca, 8);
        EXPECT_NEAR(HastaFinDelVuelo(), c.vuelo, 0.15f);
    }
}

// Each frame of a leg places the fly by the time flown before it, then counts its own
// duration: a long frame shows as a long step on the frame after it.
TEST_F(SigueElCaminoTest, CadaTramoColocaLaMoscaYLuegoCuentaElFotograma) {
    Empezar(1);  // Jugar ran 0.05 s ago; the first leg (1 s) flies from 1.2 s to 2.2 s
    engine::Node* mosca = h.node("moscaVoladora");
    const engine::Vec2 salida = mosca->worldPosition();
    h.advance(1.4f);
    ASSERT_EQ(juego->listaRecorridoMoscaObj.size(), 4u);
    const engine::Vec2 tramo = Parada(0)->worldPosition() - salida;
    // Seconds of the leg that one frame of the given length moves the fly by.
    const auto segundosMovidos = [&](float fotograma) {
        const engine::Vec2 antes = mosca->worldPosition();
        h.frames(1, fotograma);
        const engine::Vec2 paso = mosca->worldPosition() - antes;
        return (paso.x * tramo.x + paso.y * tramo.y) / (tramo.x * tramo.x + tramo.y * tramo.y);
    };
    EXPECT_NEAR(segundosMovidos(0.1f), 1.f / 60.f, 1e-3f);
    EXPECT_NEAR(segundosMovidos(0.01f), 0.1f, 1e-3f);
    EXPECT_NEAR(segundosMovidos(1.f / 60.f), 0.01f, 1e-3f);
}

// A pause holds the flight where it is: nothing moves and the clock stays behind the pause
// panel; after continuing, taps wait for the end of the flight, which then resumes.
TEST_F(SigueElCaminoTest, PausaEnMitadDelVuelo) {
    Empezar(1);
    h.advance(2.5f);
    ASSERT_TRUE(h.press("botonPausa"));
    h.frames(1);  // places the fly by the time flown before the pause; from here it holds
    const engine::Vec2 mosca = h.node("moscaVoladora")->rect().anchoredPosition;
    const auto paradas = h.triggers("moscaVoladora").size();
    h.advance(20.f);
    EXPECT_EQ(h.node("moscaVoladora")->rect().anchoredPosition, mosca);
    EXPECT_EQ(h.triggers("moscaVoladora").size(), paradas);
    EXPECT_FALSE(juego->jugando);
    EXPECT_EQ(juego->time, 25.f);
    EXPECT_FALSE(juego->acabado);

    ASSERT_TRUE(h.press("botonContinuarPausa"));
    EXPECT_FALSE(juego->jugando);
    h.frames(2);  // the first frame still shows the held position; the time goes on from there
    EXPECT_NE(h.node("moscaVoladora")->rect().anchoredPosition, mosca);
    for (const NodoH& hueco : juego->listaHuecosUsadosObj) juego->ObjetoClicado(*hueco);
    EXPECT_EQ(juego->puntuacionInt, 0);
    EXPECT_EQ(juego->numeroClics, 0);
    EXPECT_NEAR(HastaFinDelVuelo(), 7.0f - 2.5f, 0.15f);
    // Held through the pause and the flight; it steps on the frame the flight ends.
    EXPECT_FLOAT_EQ(juego->time, 25.f - 1.f / 60.f);
    ASSERT_TRUE(Tocar(Parada(0)));
    EXPECT_EQ(juego->numeroClics, 1);
}

// Continuing before the route is drawn: taps still wait for the flight.
TEST_F(SigueElCaminoTest, ContinuarAntesDeDibujarLaRuta) {
    Empezar(1);
    ASSERT_TRUE(h.press("botonPausa"));
    h.advance(1.f);
    ASSERT_TRUE(h.press("botonContinuarPausa"));
    EXPECT_TRUE(juego->listaRecorridoMoscaObj.empty());
    for (const NodoH& hueco : juego->listaHuecosUsadosObj) juego->ObjetoClicado(*hueco);
    EXPECT_EQ(juego->puntuacionInt, 0);
    EXPECT_TRUE(h.triggers("puntuacionText").empty());
}

// A stored mode other than 1 or 2 leaves level 0 and plays the Desafio "any other" row.
TEST_F(SigueElCaminoTest, OtroModoJuegaLaFilaDeOtroNivelDeDesafio) {
    Empezar(0);
    EXPECT_EQ(juego->nivelJuego, 0);
    EXPECT_EQ(juego->listaHuecosUsadosObj.size(), 12u);
    EXPECT_EQ(juego->numeroParadasMosca, 10);
    HastaFinDelVuelo();
    EXPECT_EQ(juego->listaRecorridoMoscaObj.size(), 10u);
    EXPECT_TRUE(juego->jugando);
}

// From the game list, a bot that follows every route plays a whole play in each mode and leaves to
// the game list.
TEST_F(SigueElCaminoTest, UnBotJuegaHastaElFinalEnAmbosModos) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        Empezar(modo, 1, true);
        const auto* cancion = h.get<engine::AudioSource>("cancionSigueElCamino");
        ASSERT_NE(cancion, nullptr);
        EXPECT_EQ(cancion->playCount(), 1);
        int aciertos = 0;
        for (int vuelta = 0; !juego->acabado; ++vuelta) {
            ASSERT_LT(vuelta, 5000) << "the play does not end";
            if (juego->jugando) {
                ASSERT_TRUE(Tocar(Parada(juego->numeroClics)));
                ++aciertos;
            }
            h.frames(20);
        }
        EXPECT_GT(aciertos, 10);
        EXPECT_EQ(juego->puntuacionInt, aciertos * juego->puntosGanadosPorAcierto);
        EXPECT_TRUE(h.active("panelFinal"));
        const std::string palabra = modo == 1 ? "Relax" : "Desafio";
        EXPECT_EQ(h.store().getInt("SigueElCaminoRecord" + palabra, 0), juego->puntuacionInt);
        h.advance(5.f);
        ASSERT_TRUE(h.tap("botonContinuarFinal"));
        h.frames(2);
        EXPECT_EQ(h.sceneName(), "TodosLosJuegos");
    }
}

}  // namespace
}  // namespace quivela::test
