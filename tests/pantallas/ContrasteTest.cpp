// Every text of every scene file against what lies behind it, at least 4.5 : 1 by the
// relative-luminance contrast ratio: the colours the files give (no game code runs), hidden
// panels included; then the colours games give at run time to what answers and flashes. A
// full-screen backdrop counts as the game's warm light background; an image behind a text counts by
// its tint when it is a plain rect or one of the white UI shapes, blended by its alpha over what
// lies behind it; a text on any other picture is the picture's business and is not checked.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Juegos/AComer/RestauranteAComer.hpp"
#include "Scripts/Juegos/CualSoy.hpp"
#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Stop.hpp"
#include "engine/core/Contrast.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/juegos/Entorno.hpp"
#include "tests/pantallas/Pantallas.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::prueba {
namespace {

constexpr float kMinimo = 4.5f;
constexpr float kMinimoGrande = 3.f;  // formulas, the target number and marks
constexpr engine::Color kFondo{1.f, 0xF4 / 255.f, 0xE6 / 255.f, 1.f};

using engine::contrastRatio;
using engine::over;

// An image that paints its tint over its whole rect: a plain rect or a white UI shape.
bool PintaSuTinte(const engine::Image& i) {
    if (i.sprite.empty()) return i.drawPlainWhenNoSprite;
    return i.sprite.rfind("Imagenes/UI/", 0) == 0 && i.sprite.find("/icono") == std::string::npos;
}

bool CubreLaPantalla(const engine::Node& n, engine::Vec2 lienzo) {
    const engine::Rect r = n.worldRect();
    return r.x <= 0.5f && r.y <= 0.5f && r.x + r.w >= lienzo.x - 0.5f &&
           r.y + r.h >= lienzo.y - 0.5f;
}

void Recorrer(const engine::Node& n, engine::Color fondo, engine::Vec2 lienzo,
              const std::string& escena, std::vector<std::string>& fallos) {
    if (const auto* i = n.get<engine::Image>(); i && i->color.a > 0.f) {
        if (PintaSuTinte(*i))
            fondo = over(fondo, i->color);
        else if (CubreLaPantalla(n, lienzo))
            fondo = kFondo;
        else if (!i->sprite.empty())
            return;  // a picture of its own colours
    }
    if (const auto* t = n.get<engine::Text>(); t && t->color.a > 0.f) {
        const engine::Color tinta = over(fondo, t->color);
        const float r = contrastRatio(tinta, fondo);
        if (r < kMinimo) {
            const engine::Color8 a = t->color.to8(), b = fondo.to8();
            std::ostringstream s;
            s << escena << " " << Ruta(n) << " '" << t->shownText().substr(0, 30) << "': " << r
              << " : 1 (text " << int(a.r) << "," << int(a.g) << "," << int(a.b) << " on "
              << int(b.r) << "," << int(b.g) << "," << int(b.b) << ")";
            fallos.push_back(s.str());
        }
    }
    for (const auto& c : n.children()) Recorrer(*c, fondo, lienzo, escena, fallos);
}

TEST(Contraste, CadaTextoSobreLoQueTieneDetras) {
    for (const std::string& escena : EscenasDelJuego()) {
        test::HarnessOptions o;
        o.registerGame = false;  // the colours of the file, before any controller runs
        test::Harness h(o);
        h.app().log().echo = false;  // the unknown controllers are expected
        ASSERT_TRUE(h.load(escena)) << escena;
        std::vector<std::string> fallos;
        Recorrer(h.app().scene()->canvas(), kFondo, h.app().canvasSize(), escena, fallos);
        for (const std::string& f : fallos) ADD_FAILURE() << f;
    }
}

// Every formula of many rounds of every family reads against its halo, whatever its colour.
TEST(Contraste, CadaFormulaSobreSuHalo) {
    for (const auto& [modo, nivel] : {std::pair{1, 1}, {1, 22}, {2, 18}}) {
        test::Harness h;
        ASSERT_TRUE(test::AbrirYEmpezar(h, "CualSoy", modo, nivel));
        auto* juego = test::Controlador<CualSoy>(h);
        ASSERT_NE(juego, nullptr);
        int vistas = 0;
        for (int ronda = 0; ronda < 40; ++ronda) {
            engine::Node* correcta = nullptr;
            for (const auto& etiqueta : juego->listaFormulasPanelGrande) {
                ASSERT_TRUE(etiqueta);
                const auto* t = etiqueta->get<engine::Text>();
                ++vistas;
                EXPECT_GT(t->outlineWidth, 0.f);
                EXPECT_GE(contrastRatio(t->color, t->outlineColor), kMinimoGrande) << t->text();
                if (t->text() == juego->formulaCorrecta) correcta = etiqueta->parent();
            }
            ASSERT_NE(correcta, nullptr);
            juego->ObjetoClicado(*correcta);
            h.advance(0.6f);
        }
        EXPECT_GE(vistas, 40 * 4);
    }
}

// A total answered in the bill panel, right or wrong, and the right one shown after a wrong
// one: each text on its tint (a white button shape over the paper) at 4.5 : 1.
TEST(Contraste, CadaTotalRespondido) {
    for (const char* escena : {"AComer", "AComerInicial"}) {
        SCOPED_TRACE(escena);
        test::Harness h;
        const bool evaluacion = std::string(escena) == "AComerInicial";
        if (evaluacion) {  // its how-to-play opens with the scene
            ASSERT_TRUE(h.load(escena));
            ASSERT_TRUE(h.press("botonJugarComoJugar"));
            h.advance(3.5f);
        } else {
            ASSERT_TRUE(test::AbrirYEmpezar(h, escena, 1, 1));
        }
        auto* restaurante = dynamic_cast<RestauranteAComer*>(h.app().scene()->controller());
        ASSERT_NE(restaurante, nullptr);
        for (const bool acertar : {false, true}) {
            for (int i = 0; i < 400 && !h.active("PanelJuegoCuentaFinal"); ++i) h.advance(0.1f);
            ASSERT_TRUE(h.active("PanelJuegoCuentaFinal"));
            const std::string cuenta = restaurante->TextoCuenta(h.app().phrases().language());
            std::string elegido;
            for (int k = 1; k <= 4 && elegido.empty(); ++k) {
                const std::string n = std::to_string(k);
                if ((h.get<engine::Text>("textoCuentaFinal" + n)->text() == cuenta) == acertar)
                    elegido = "cuentaFinal" + n;
            }
            ASSERT_TRUE(h.press(elegido));
            int respondidos = 0;
            for (int k = 1; k <= 4; ++k) {
                const std::string n = std::to_string(k);
                const engine::Color tinte = h.get<engine::Image>("cuentaFinal" + n)->color;
                if (tinte == engine::Color{1, 1, 1, 1}) continue;
                ++respondidos;
                const engine::Color fondo = over(kFondo, tinte);
                EXPECT_GE(
                    contrastRatio(over(fondo, h.get<engine::Text>("textoCuentaFinal" + n)->color),
                                  fondo),
                    kMinimo)
                    << k;
            }
            EXPECT_EQ(respondidos, acertar ? 1 : 2);
            h.advance(5.f);
        }
    }
}

// Stop's plate through a hit's and a miss's flash: its target and caption read on it.
TEST(Contraste, ObjetivoDeStopDuranteElDestello) {
    test::Harness h;
    ASSERT_TRUE(test::AbrirYEmpezar(h, "Stop", 1, 1));
    auto* juego = test::Controlador<Stop>(h);
    ASSERT_NE(juego, nullptr);
    auto* placa = h.get<engine::Image>("placaObjetivo");
    for (const bool acierto : {true, false}) {
        SCOPED_TRACE(acierto);
        acierto ? juego->Acierto() : juego->Fallo();
        for (int paso = 0; paso < 16; ++paso) {
            h.frames(3);
            const engine::Color fondo = over(kFondo, placa->color);
            for (const char* texto : {"textoObjetivo", "contenedorObjetoCentral"})
                EXPECT_GE(contrastRatio(over(fondo, h.get<engine::Text>(texto)->color), fondo),
                          kMinimoGrande)
                    << texto << " at frame " << 3 * paso;
        }
        h.advance(1.f);
    }
}

// Descubreme's check button while it waits: its grey pill (the fill of the waiting button's
// picture) under its dark ink.
TEST(Contraste, BotonComprobarEnEspera) {
    constexpr engine::Color kGrisEspera{0xDC / 255.f, 0xD7 / 255.f, 0xE3 / 255.f, 1.f};
    test::Harness h;
    ASSERT_TRUE(test::AbrirYEmpezar(h, "Descubreme", 1, 1));
    auto* boton = h.get<engine::Image>("fila1/botonComprobar");
    ASSERT_NE(boton, nullptr);
    EXPECT_TRUE(h.active("fila1/botonComprobar"));
    EXPECT_EQ(boton->spriteName(), "botonComprobarEspera");
    const engine::Color tinta = h.get<engine::Text>("fila1/botonComprobar/textoComprobar")->color;
    EXPECT_GE(contrastRatio(over(kGrisEspera, tinta), kGrisEspera), kMinimoGrande);
}

}  // namespace
}  // namespace quivela::prueba
