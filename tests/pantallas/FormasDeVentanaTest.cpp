// Every screen of the game (every scene file, so screens added later are covered at once),
// at every window shape and in both languages: its buttons lie inside the window, no text runs
// out of its rect or near the sides of its card, and no text covers another or lies on a
// picture that is not its own background. Texts are measured as drawn, in the window's pixels.
// States visited: the screen as it opens, each of its hidden panels shown, and what each of its
// opening buttons leads to (and, in a game, the end of that play); titles that show only later
// in play keep the margin in every state.
// Set QUIVELA_SCREENS_DIR to a folder to keep a picture of every state visited.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Node.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/pantallas/Medidor.hpp"
#include "tests/pantallas/Pantallas.hpp"
#include "tests/pantallas/Solapes.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::prueba {
namespace {

namespace fs = std::filesystem;

constexpr float kHolgura = 2.f;         // canvas units of rounding allowed
constexpr float kMargenLateral = 40.f;  // between a text and the sides of its card or screen

// The nearest card the node is drawn on, if any; null as well when it is on a button or a
// bar first (their labels keep their own, smaller margins).
const engine::Node* TarjetaDe(const engine::Node& n) {
    for (const engine::Node* p = &n; p; p = p->parent())
        if (const auto* i = p->get<engine::Image>(); i && i->slice.any())
            return i->sprite == "Imagenes/UI/panel" ? p : nullptr;
    return nullptr;
}

bool EnBotonOBarra(const engine::Node& n) {
    for (const engine::Node* p = &n; p; p = p->parent())
        if (const auto* i = p->get<engine::Image>(); i && i->slice.any())
            return i->sprite != "Imagenes/UI/panel";
    return false;
}

// The letters keep clear of the sides of the card they are on, or of the screen.
std::optional<std::string> FueraDelMargen(engine::App& app, const engine::Node& n,
                                          const engine::Text& t, engine::Vec2 medida) {
    if (EnBotonOBarra(n)) return {};
    const engine::Vec2 lienzo = app.canvasSize();
    const engine::Node* tarjeta = TarjetaDe(n);
    const engine::Rect borde = tarjeta ? Caja(*tarjeta) : engine::Rect{0, 0, lienzo.x, lienzo.y};
    const engine::Rect tinta = Envolvente(EnLienzo(n, TintaPropia(n, t, medida)));
    const float izquierda = tinta.x - borde.x, derecha = borde.x + borde.w - tinta.x - tinta.w;
    if (std::min(izquierda, derecha) >= kMargenLateral - kHolgura) return {};
    std::ostringstream s;
    s << "text " << Ruta(n) << " '" << t.shownText().substr(0, 40) << "' " << izquierda << " and "
      << derecha << " from the sides of " << (tarjeta ? Ruta(*tarjeta) : "the screen");
    return s.str();
}

// What is wrong with the screen as it stands, one line each.
std::vector<std::string> Defectos(engine::App& app, Medidor& medidor) {
    std::vector<std::string> out;
    const engine::Vec2 lienzo = app.canvasSize();
    RecorrerActivos(app.scene()->canvas(), [&](engine::Node& n) {
        if (n.get<engine::Button>() && AlcanzaElDedo(n) && !Tapado(app, n)) {
            const engine::Rect r = Caja(n);
            if (r.x < -kHolgura || r.y < -kHolgura || r.x + r.w > lienzo.x + kHolgura ||
                r.y + r.h > lienzo.y + kHolgura) {
                std::ostringstream s;
                s << "button " << Ruta(n) << " out of the window: x " << r.x << ".." << r.x + r.w
                  << ", y " << r.y << ".." << r.y + r.h << " in " << lienzo.x << "x" << lienzo.y;
                out.push_back(s.str());
            }
        }
        auto* t = n.get<engine::Text>();
        if (!t || t->color.a <= 0.f) return;
        const std::string texto = t->shownText();
        if (texto.empty()) return;
        const float tam = t->resolvedFontSize();
        const engine::Vec2 medida = medidor.Medida(app, *t);
        const engine::Vec2 caja = n.size();
        const float ancho = caja.x - t->marginLeft - t->marginRight;
        const float alto = caja.y - t->marginTop - t->marginBottom;
        // Lines carry their font's spacing above and below the letters: a line may be a
        // third of its size taller than its rect before the letters leave it.
        const float holguraAlto = kHolgura + tam * 0.34f;
        if (medida.x > ancho + kHolgura || medida.y > alto + holguraAlto) {
            std::ostringstream s;
            s << "text " << Ruta(n) << " '" << texto.substr(0, 40) << "' at " << tam << " is "
              << medida.x << "x" << medida.y << " in a rect of " << ancho << "x" << alto;
            out.push_back(s.str());
        }
        if (auto d = FueraDelMargen(app, n, *t, medida)) out.push_back(*d);
    });
    // Titles and labels that show later in play (their phrase is known now) keep the margin
    // too.
    RecorrerTodos(app.scene()->canvas(), [&](engine::Node& n) {
        auto* t = n.get<engine::Text>();
        if (!t || t->phraseKey().empty() || n.activeInHierarchy()) return;
        if (auto d = FueraDelMargen(app, n, *t, medidor.Medida(app, *t)))
            out.push_back("hidden " + *d);
    });
    return out;
}

const std::vector<Forma> kFormas = {
    {"9x16", 540, 960}, {"3x4", 720, 960},   {"9x19_5", 540, 1170},
    {"1x1", 800, 800},  {"16x9", 1280, 720},
};

class FormasDeVentana : public ::testing::TestWithParam<Caso> {};

TEST_P(FormasDeVentana, ButtonsInTheWindowTextsInTheirRectsAndUncovered) {
    const Caso& caso = GetParam();
    const char* carpeta = std::getenv("QUIVELA_SCREENS_DIR");
    Medidor medidor;
    for (const char* idioma : {"es", "en"})
        for (bool veterano : {false, true}) {
            Recorrido recorrido{caso.escena, idioma, caso.forma.ancho, caso.forma.alto, veterano};
            RecorrerEstados(recorrido, [&](test::Harness& h, const Estado& estado) {
                const std::string donde =
                    std::string(idioma) + (veterano ? " returning " : " new ") + estado.nombre;
                for (const std::string& d : Defectos(h.app(), medidor))
                    ADD_FAILURE() << donde << ": " << d;
                for (const std::string& d : Solapes(h.app(), medidor, estado.panel))
                    ADD_FAILURE() << donde << ": " << d;
                if (carpeta) {
                    std::string archivo = caso.escena + "-" + caso.forma.nombre + "-" + idioma +
                                          (veterano ? "-r-" : "-n-") + estado.nombre + ".png";
                    for (char& c : archivo)
                        if (c == '/' || c == ' ') c = '_';
                    h.screenshot((fs::path(carpeta) / archivo).string());
                }
            });
        }
}

INSTANTIATE_TEST_SUITE_P(CadaEscena, FormasDeVentana, ::testing::ValuesIn(Casos(kFormas)),
                         [](const auto& info) {
                             return info.param.escena + "_" + info.param.forma.nombre;
                         });

}  // namespace
}  // namespace quivela::prueba
