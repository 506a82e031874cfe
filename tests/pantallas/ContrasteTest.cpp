// Every text of every scene file against what lies behind it, at least 4.5 : 1 by the
// relative-luminance contrast ratio: the colours the files give (no game code runs), hidden
// panels included. A full-screen backdrop counts as the game's warm light background; an
// image behind a text counts by its tint when it is a plain rect or one of the white UI
// shapes, blended by its alpha over what lies behind it; a text on any other picture is the
// picture's business and is not checked.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Node.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/pantallas/Pantallas.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::prueba {
namespace {

constexpr float kMinimo = 4.5f;
constexpr engine::Color kFondo{1.f, 0xF4 / 255.f, 0xE6 / 255.f, 1.f};

float Lineal(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminancia(engine::Color c) {
    return 0.2126f * Lineal(c.r) + 0.7152f * Lineal(c.g) + 0.0722f * Lineal(c.b);
}

float Contraste(engine::Color a, engine::Color b) {
    const float la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color Sobre(engine::Color fondo, engine::Color c) {
    return {fondo.r + (c.r - fondo.r) * c.a, fondo.g + (c.g - fondo.g) * c.a,
            fondo.b + (c.b - fondo.b) * c.a, 1.f};
}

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
            fondo = Sobre(fondo, i->color);
        else if (CubreLaPantalla(n, lienzo))
            fondo = kFondo;
        else if (!i->sprite.empty())
            return;  // a picture of its own colours
    }
    if (const auto* t = n.get<engine::Text>(); t && t->color.a > 0.f) {
        const engine::Color tinta = Sobre(fondo, t->color);
        const float r = Contraste(tinta, fondo);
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

}  // namespace
}  // namespace quivela::prueba
