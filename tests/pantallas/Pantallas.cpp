#include "tests/pantallas/Pantallas.hpp"

#include <algorithm>
#include <filesystem>

#include "Scripts/Avisos.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"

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
                       const std::function<void(test::Harness&, const std::string&)>& visitar) {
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
        const engine::Device::Action accion = t->app().device().actions.back();
        if ((accion.kind == "share") != respuesta.compartir) continue;
        t->app().device().report({respuesta.kind, accion.value, ""});
        t->advance(0.5f, kPaso);
        visitar(*t, std::string("toast ") + respuesta.nombre + " after " + boton);
    }
}

void Todos(engine::Node& n, const std::function<void(engine::Node&)>& visitar) {
    visitar(n);
    for (std::size_t i = 0; i < n.childCount(); ++i) Todos(*n.child(i), visitar);
}

}  // namespace

std::vector<std::string> EscenasDelJuego() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(fs::path(QUIVELA_ASSETS_DIR) / "scenes"))
        if (e.is_regular_file() && e.path().extension() == ".json")
            out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

void RecorrerActivos(engine::Node& n, const std::function<void(engine::Node&)>& visitar) {
    if (!n.activeSelf()) return;
    visitar(n);
    for (std::size_t i = 0; i < n.childCount(); ++i) RecorrerActivos(*n.child(i), visitar);
}

std::string Ruta(const engine::Node& n) {
    std::string out = n.name();
    for (const engine::Node* p = n.parent(); p && p->parent(); p = p->parent())
        out = p->name() + "/" + out;
    return out;
}

bool AlcanzaElDedo(const engine::Node& n) {
    return engine::catchesTaps(n);
}

void RecorrerEstados(const Recorrido& r,
                     const std::function<void(test::Harness&, const std::string&)>& visitar) {
    auto h = Abrir(r);
    const std::string abierta = h->sceneName();
    visitar(*h, "opened");

    // The store's notices show over the first screen at start: a damaged store set aside,
    // and one that cannot be kept (a folder where the file should be).
    if (r.escena == kPrimeraEscena) {
        test::TempDir carpeta;
        carpeta.write("danado.db", "not a database, only text where one should be");
        visitar(*Abrir(r, carpeta.file("danado.db")), "store set aside");
        visitar(*Abrir(r, carpeta.path()), "store not kept");
    }

    // Each hidden panel on its own, with whatever hides it shown too.
    std::vector<engine::Node*> paneles;
    Todos(h->app().scene()->canvas(), [&](engine::Node& n) {
        if (n.name().rfind("panel", 0) == 0 && !n.activeInHierarchy()) paneles.push_back(&n);
    });
    for (engine::Node* panel : paneles) {
        std::vector<engine::Node*> mostrados;
        for (engine::Node* n = panel; n && n->parent(); n = n->parent())
            if (!n->activeSelf()) {
                n->setActive(true);
                mostrados.push_back(n);
            }
        h->frames(1, kPaso);
        visitar(*h, "shown " + panel->name());
        for (engine::Node* n : mostrados) n->setActive(false);
    }

    // What the opening buttons lead to, each in a fresh app.
    std::vector<std::string> botones;
    {
        auto fresca = Abrir(r);
        RecorrerActivos(fresca->app().scene()->canvas(), [&](engine::Node& n) {
            if (n.get<engine::Button>() && AlcanzaElDedo(n)) botones.push_back(Ruta(n));
        });
    }
    for (const std::string& boton : botones) {
        auto t = Abrir(r);
        if (!t->tap(boton) || t->sceneName() != abierta) continue;
        if (!t->app().device().actions.empty()) VisitarRespuestas(r, boton, visitar);
        t->advance(4.f, kPaso);
        if (t->sceneName() != abierta) continue;
        visitar(*t, "after " + boton);
        if (!t->node("panelFinal")) continue;
        t->advance(70.f, kPaso);
        if (t->sceneName() == abierta) visitar(*t, "end after " + boton);
    }
}

}  // namespace quivela::prueba
