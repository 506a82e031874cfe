/*
 * Drives a scene through its states in simulated apps and hands each one to a callback, with the
 * tree walks and geometry that callbacks use to judge what they see. RecorrerEstados leads: one
 * app serves the opened state and the hidden panels in turn, while each tapped button gets a new
 * app from Abrir, so a tap's effects don't reach the next. Buttons are carried between apps as
 * Ruta strings, since a node pointer is good only for the app it came from. On the geometry side,
 * RectPropio feeds EnLienzo, Envolvente boxes the corners, and Caja chains the three.
 */
#include "tests/pantallas/Pantallas.hpp"

#include <algorithm>
#include <filesystem>

#include "Scripts/Avisos.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "tests/engine/StoreFiles.hpp"

namespace quivela::prueba {

namespace fs = std::filesystem;

namespace {

constexpr float kPaso = 0.1f;  // frame length while the screens are walked
constexpr const char* kPrimeraEscena = "InicioBienvenida";  // the game opens on it

// The screen in a fresh app, with the game's messages installed as the binary does. On the
// store at `almacen` (empty: a fresh one).
std::unique_ptr<test::Harness> Abrir(const Recorrido& r, const std::string& almacen = {}) {
    test::HarnessOptions o;
    o.storePath = almacen;
    o.renderer = true;
    o.drawEveryFrame = false;
    o.language = r.idioma;
    o.windowWidth = r.ancho;
    o.windowHeight = r.alto;
    auto h = std::make_unique<test::Harness>(o);
    // Written before the scene loads, so it already finds them when it starts. Every scene file
    // gets both record keys, menus too, which spares a separate list of games.
    if (r.veterano) {
        auto& s = h->store();
        s.setInt("datosInicialesCargados", 1);
        s.setInt("Dificultad", 2);
        for (const std::string& e : EscenasDelJuego()) {
            s.setInt(e + "RecordRelax", 1);
            s.setInt(e + "RecordDesafio", 1);
        }
    }
    h->load(r.escena);
    InstalarAvisos(h->app());
    h->advance(0.5f, kPaso);
    return h;
}

// The toasts a button that acts outward can bring, each in a fresh app: shared text copied
// or not, an address that did not open.
void VisitarRespuestas(const Recorrido& r, const std::string& boton,
                       const std::function<void(test::Harness&, const Estado&)>& visitar) {
    using Kind = engine::Device::Outcome::Kind;
    const struct {
        Kind kind;
        const char* nombre;
        bool compartir;  // the answer to a share, else to an address
    } respuestas[] = {
        {Kind::Copied, "copied", true},
        {Kind::NotCopied, "not copied", true},
        {Kind::NotOpened, "not opened", false},
    };
    for (const auto& respuesta : respuestas) {
        auto t = Abrir(r);
        t->tap(boton);
        // back() needs a non-empty list: RecorrerEstados comes here only after the same tap, in an
        // app opened the same way, left an action.
        const engine::Device::Action accion = t->app().device().actions.back();
        // A share is answered twice (copied, not copied) and any other action once (not opened);
        // the remaining pairs are skipped.
        if ((accion.kind == "share") != respuesta.compartir) continue;
        t->app().device().report({respuesta.kind, accion.value, ""});
        t->advance(0.5f, kPaso);
        visitar(*t, {std::string("toast ") + respuesta.nombre + " after " + boton});
    }
}

}  // namespace

bool Tapado(const engine::App& app, const engine::Node& n) {
    const engine::Rect r = Caja(n);
    // Climbs from the node hit towards the root, so a hit on a child still counts as the button.
    // With nothing hit the loop is not entered and the node counts as covered.
    for (const engine::Node* a = app.hitTest({r.x + r.w * 0.5f, r.y + r.h * 0.5f}); a;
         a = a->parent())
        if (a == &n) return false;  // the button itself, or a picture on it
    return true;
}

std::vector<std::string> EscenasDelJuego() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(fs::path(QUIVELA_ASSETS_DIR) / "scenes"))
        if (e.is_regular_file() && e.path().extension() == ".json")
            out.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting keeps the scenes, and the cases built from them, in
    // the same order on every run.
    std::sort(out.begin(), out.end());
    return out;
}

void RecorrerTodos(engine::Node& n, const std::function<void(engine::Node&)>& visitar) {
    visitar(n);
    for (std::size_t i = 0; i < n.childCount(); ++i) RecorrerTodos(*n.child(i), visitar);
}

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.escena << " at " << c.forma.ancho << "x" << c.forma.alto;
}

std::vector<Caso> Casos(const std::vector<Forma>& formas) {
    std::vector<Caso> out;
    for (const std::string& e : EscenasDelJuego())
        for (const Forma& f : formas) out.push_back({e, f});
    return out;
}

void RecorrerActivos(engine::Node& n, const std::function<void(engine::Node&)>& visitar) {
    // Looks at the node's own flag, not its ancestors': a walk started inside a hidden parent
    // still goes ahead.
    if (!n.activeSelf()) return;
    visitar(n);
    for (std::size_t i = 0; i < n.childCount(); ++i) RecorrerActivos(*n.child(i), visitar);
}

std::string Ruta(const engine::Node& n) {
    std::string out = n.name();
    // Stops short of the root, whose name is left out: a button in panelA on the canvas gives
    // "panelA/button".
    for (const engine::Node* p = n.parent(); p && p->parent(); p = p->parent())
        out = p->name() + "/" + out;
    return out;
}

bool AlcanzaElDedo(const engine::Node& n) {
    return engine::catchesTaps(n);
}

Cuadro EnLienzo(const engine::Node& n, const engine::Rect& r) {
    // Corners go round the rect, so neighbours in the array share a side; Ejes in Solapes.cpp
    // takes its directions from the first three.
    const engine::Affine& t = n.worldTransform();
    return {{t.apply({r.x, r.y}), t.apply({r.x + r.w, r.y}), t.apply({r.x + r.w, r.y + r.h}),
             t.apply({r.x, r.y + r.h})}};
}

engine::Rect RectPropio(const engine::Node& n) {
    const engine::Vec2 s = n.size(), p = n.rect().pivot;
    // With size 200x100 and pivot (0.5, 0) this is {-100, 0, 200, 100}.
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

engine::Rect Envolvente(const Cuadro& c) {
    // Starts inside out, so the first corner replaces all four limits. A 200x100 rect turned a
    // quarter comes out as 100x200.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Vec2& q : c.esquina) {
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

engine::Rect Caja(const engine::Node& n) {
    return Envolvente(EnLienzo(n, RectPropio(n)));
}

engine::Rect TintaPropia(const engine::Node& n, const engine::Text& t, engine::Vec2 medida) {
    const engine::Rect r = RectPropio(n);
    const engine::Rect caja{r.x + t.marginLeft, r.y + t.marginBottom,
                            r.w - t.marginLeft - t.marginRight, r.h - t.marginTop - t.marginBottom};
    // For a box from x -80, 180 wide, and a text 60 wide: left gives -80, right 40, centre -20. A
    // centred text wider than its box spills equally on both sides.
    const float x = t.align == engine::HAlign::Left    ? caja.x
                    : t.align == engine::HAlign::Right ? caja.x + caja.w - medida.x
                                                       : caja.x + (caja.w - medida.x) * 0.5f;
    // y grows upwards, so the top alignment starts from the box's far edge.
    const float y = t.valign == engine::VAlign::Bottom ? caja.y
                    : t.valign == engine::VAlign::Top  ? caja.y + caja.h - medida.y
                                                       : caja.y + (caja.h - medida.y) * 0.5f;
    return {x, y, medida.x, medida.y};
}

void RecorrerEstados(const Recorrido& r,
                     const std::function<void(test::Harness&, const Estado&)>& visitar) {
    auto h = Abrir(r);
    const std::string abierta = h->sceneName();
    visitar(*h, {"opened"});

    // The store's notices show over the first screen at start: a damaged store set aside,
    // and one that cannot be kept (a folder where the file should be).
    if (r.escena == kPrimeraEscena) {
        // Declared ahead of both visits: each app is a temporary that ends with its statement,
        // before the folder goes.
        test::TempDir carpeta;  // a table of another shape
        test::sql(carpeta.file("danado.db"), "CREATE TABLE settings(key TEXT PRIMARY KEY, value)");
        visitar(*Abrir(r, carpeta.file("danado.db")), {"store set aside"});
        visitar(*Abrir(r, carpeta.path()), {"store not kept"});
    }

    // Each hidden panel on its own, with whatever hides it shown too.
    std::vector<engine::Node*> paneles;
    // Collected before any is shown, because showing one panel could make another nested in it
    // active and drop it from the list.
    RecorrerTodos(h->app().scene()->canvas(), [&](engine::Node& n) {
        if (n.name().rfind("panel", 0) == 0 && !n.activeInHierarchy()) paneles.push_back(&n);
    });
    for (engine::Node* panel : paneles) {
        std::vector<engine::Node*> mostrados;
        // Only nodes that were off are switched on and noted, so hiding those again restores the
        // screen for the next panel. The root is left alone.
        for (engine::Node* n = panel; n && n->parent(); n = n->parent())
            if (!n->activeSelf()) {
                n->setActive(true);
                mostrados.push_back(n);
            }
        h->frames(1, kPaso);
        visitar(*h, {"shown " + panel->name(), panel});
        for (engine::Node* n : mostrados) n->setActive(false);
    }

    // What the opening buttons lead to, each in a fresh app.
    std::vector<std::string> botones;
    {
        // A new app, since the first has had its panels toggled and has run frames meanwhile.
        auto fresca = Abrir(r);
        RecorrerActivos(fresca->app().scene()->canvas(), [&](engine::Node& n) {
            if (n.get<engine::Button>() && AlcanzaElDedo(n)) botones.push_back(Ruta(n));
        });
    }
    for (const std::string& boton : botones) {
        auto t = Abrir(r);
        if (!t->tap(boton) || t->sceneName() != abierta) continue;
        // Checked right after the tap, before time passes; the answers are played in apps of their
        // own, leaving this one to go on.
        if (!t->app().device().actions.empty()) VisitarRespuestas(r, boton, visitar);
        t->advance(4.f, kPaso);
        // Asked again because a button may change scene some time after its tap; that scene has
        // its own walk.
        if (t->sceneName() != abierta) continue;
        visitar(*t, {"after " + boton});
        if (!t->node("panelFinal")) continue;
        // 74 s after the tap in all, on the same app, so the play begun by the button runs on.
        t->advance(70.f, kPaso);
        if (t->sceneName() == abierta) visitar(*t, {"end after " + boton});
    }
}

}  // namespace quivela::prueba
