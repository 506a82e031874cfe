/*
 * Shows toasts and notices on one layer under the running scene's canvas. InstalarAvisos ties a
 * shared Avisos to the app's outcome and store callbacks: Resultado turns an outcome into a toast,
 * while store trouble goes straight to Mensaje. Both ways of showing start at Construir, which
 * builds the layer on first use and fills the handles that the later calls work through. Without a
 * scene the call ends after a log line and its message is not kept for later.
 */
#include "Scripts/Avisos.hpp"

#include <memory>

#include "engine/core/App.hpp"
#include "engine/core/Node.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toast.hpp"

namespace quivela {

namespace {

constexpr const char* kCapa = "Avisos";
constexpr float kToastBreve = 2.f;         // seconds of a toast that only tells
constexpr float kToastConDireccion = 4.f;  // of one with an address to read and copy

const engine::Color kTinta = engine::Color::from8(0x2B, 0x24, 0x38);
const engine::Color kTintaSuave = engine::Color::from8(0x6E, 0x64, 0x79);
const engine::Color kBlanco{1, 1, 1, 1};
const engine::Color kBoton = engine::Color::from8(0xC2, 0x41, 0x0C);
const engine::Color kVelo = engine::Color::from8(0x2B, 0x24, 0x38, 0x8C);

// Leaves the anchors and pivot as createChild made them; a caller that needs others sets them on
// the returned node, as ConstruirToast does.
engine::Node& Hijo(engine::Node& padre, const char* nombre, engine::Vec2 pos, engine::Vec2 tam) {
    engine::Node& n = padre.createChild(nombre);
    n.rect().anchoredPosition = pos;
    n.rect().sizeDelta = tam;
    return n;
}

// Anchors at opposite corners make sizeDelta a difference from the parent's size, so zero means
// exactly as large. The position is not reset: a node with an offset would keep it.
void Estirar(engine::Node& n) {
    n.rect().anchorMin = {0, 0};
    n.rect().anchorMax = {1, 1};
    n.rect().sizeDelta = {0, 0};
}

// One border width serves all four sides of the slice. The image is returned so that a caller can
// go on setting it, as the toast does with raycastTarget.
engine::Image& Fondo(engine::Node& n, const char* sprite, float borde, engine::Color color) {
    auto& i = n.add<engine::Image>();
    i.sprite = sprite;
    i.slice = {borde, borde, borde, borde};
    i.color = color;
    return i;
}

// A label in a new child of `padre`, shrunk to fit from `tamano` down to half of it.
engine::Text& Texto(engine::Node& padre, const char* nombre, engine::Vec2 pos, engine::Vec2 tam,
                    float tamano, bool negrita, engine::Color color) {
    auto& t = Hijo(padre, nombre, pos, tam).add<engine::Text>();
    t.fontSize = t.maxSize = tamano;
    t.minSize = tamano / 2.f;
    t.autoSize = true;
    t.bold = negrita;
    t.color = color;
    return t;
}

engine::Handle<engine::Text> HandleDe(engine::Text& t) {
    return t.node().getHandle<engine::Text>();
}

// The address a player would copy: a mail address without its scheme and subject.
std::string DireccionParaCopiar(const std::string& direccion) {
    constexpr std::string_view kMail = "mailto:";
    if (direccion.rfind(kMail, 0) != 0) return direccion;
    // The count runs from the end of the scheme to the '?': with the '?' at index 20 it is 20 - 7
    // = 13 characters. Without a '?', find gives npos, and npos - 7 is still far beyond the
    // length, so substr takes all that is left.
    return direccion.substr(kMail.size(), direccion.find('?') - kMail.size());
}

bool EsCorreo(const std::string& direccion) {
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a prefix test.
    return direccion.rfind("mailto:", 0) == 0;
}

class Avisos {
public:
    explicit Avisos(engine::App& app) : app_(app) {}

    void Toast(const std::string& frase, const std::string& detalle, float segundos) {
        if (!Construir()) return;
        toastTexto_->setPhraseKey(frase);
        toastDetalle_->setText(detalle);
        // The toast is reused, so both layouts are set on each call: without a detail the pill is
        // 150 high with its phrase at 0; with one it is 230 high and the phrase moves up to 45,
        // clear of the detail at -50.
        toastDetalle_->node().setActive(!detalle.empty());
        engine::Node& toast = toast_->node();
        toast.rect().sizeDelta.y = detalle.empty() ? 150.f : 230.f;
        toastTexto_->node().rect().anchoredPosition.y = detalle.empty() ? 0.f : 45.f;
        toast_->show(segundos);
    }

    // There is one notice, not a queue: a second call while it is open replaces its three texts.
    // The detail is set even when empty, so that of an earlier notice cannot stay behind.
    void Mensaje(const std::string& titulo, const std::string& frase, const std::string& detalle) {
        if (!Construir()) return;
        mensajeTitulo_->setPhraseKey(titulo);
        mensajeTexto_->setPhraseKey(frase);
        mensajeDetalle_->setText(detalle);
        mensaje_->setActive(true);
    }

    // Opened stays silent because the player already sees the result. A failed copy shows its
    // subject as it is; a failed opening shows it through DireccionParaCopiar, and both stay 4
    // seconds instead of 2.
    void Resultado(const engine::Device::Outcome& o) {
        using Kind = engine::Device::Outcome::Kind;
        switch (o.kind) {
            case Kind::Copied:
                Toast("avisos.copiado", "", kToastBreve);
                break;
            case Kind::NotCopied:
                Toast("avisos.sinCopiar", o.subject, kToastConDireccion);
                break;
            case Kind::NotOpened:
                Toast(EsCorreo(o.subject) ? "avisos.sinCorreo" : "avisos.sinNavegador",
                      DireccionParaCopiar(o.subject), kToastConDireccion);
                break;
            case Kind::Opened:
                break;
        }
    }

private:
    // The layer on the running scene, built the first time; false without a scene.
    bool Construir() {
        // A layer that still exists is used again, so repeated calls never add a second one. The
        // two handles are tested because the callers use them, and the labels below them, without
        // further checks.
        if (capa_) return toast_ && mensaje_;
        engine::Scene* escena = app_.scene();
        if (!escena) {
            app_.log().error("no scene to show a message on");
            return false;
        }
        engine::Node& capa = escena->canvas().createChild(kCapa);
        Estirar(capa);
        app_.keepAcrossLoads(capa);
        capa_ = capa.handle();
        ConstruirMensaje(capa);
        ConstruirToast(capa);
        return true;
    }

    // A dark pill near the bottom; the taps go through it.
    void ConstruirToast(engine::Node& capa) {
        engine::Node& toast = Hijo(capa, "toastAviso", {0, 70}, {940, 150});
        // Anchor and pivot both sit at the bottom centre, so the 70 is the gap under the pill and
        // extra height grows upwards: its top goes from 220 to 300 when a detail is shown.
        toast.rect().anchorMin = toast.rect().anchorMax = {0.5f, 0.f};
        toast.rect().pivot = {0.5f, 0.f};
        Fondo(toast, "Imagenes/UI/boton", 60, {kTinta.r, kTinta.g, kTinta.b, 0.94f}).raycastTarget =
            false;
        toastTexto_ =
            HandleDe(Texto(toast, "textoToastAviso", {0, 0}, {860, 90}, 46, true, kBlanco));
        toastDetalle_ =
            HandleDe(Texto(toast, "detalleToastAviso", {0, -50}, {860, 70}, 40, false, kBlanco));
        toast.add<engine::Toast>();
        toast_ = toast.getHandle<engine::Toast>();
        toast.setActive(false);
    }

    // A card over a veil that keeps the screen behind from taps, with one button to go on.
    void ConstruirMensaje(engine::Node& capa) {
        // Veil and card hang from this one node, so a single setActive shows or hides them
        // together.
        engine::Node& mensaje = capa.createChild("mensajeAviso");
        Estirar(mensaje);
        Fondo(mensaje, "", 0, kVelo);
        engine::Node& tarjeta = Hijo(mensaje, "tarjetaAviso", {0, 0}, {920, 860});
        Fondo(tarjeta, "Imagenes/UI/panel", 80, kBlanco);
        mensajeTitulo_ =
            HandleDe(Texto(tarjeta, "tituloAviso", {0, 310}, {800, 100}, 64, true, kTinta));
        mensajeTexto_ =
            HandleDe(Texto(tarjeta, "textoAviso", {0, 100}, {800, 290}, 48, false, kTinta));
        mensajeDetalle_ =
            HandleDe(Texto(tarjeta, "detalleAviso", {0, -100}, {800, 80}, 38, false, kTintaSuave));
        engine::Node& boton = Hijo(tarjeta, "botonAviso", {0, -295}, {560, 160});
        Fondo(boton, "Imagenes/UI/boton", 60, kBoton);
        // Captures a handle instead of the local reference, and tests it on the click, since the
        // button's callback outlives this method.
        boton.add<engine::Button>().onClick = [mensaje = mensaje.handle()](engine::Node&) {
            if (mensaje) mensaje->setActive(false);
        };
        auto& continuar = Texto(boton, "textoBotonAviso", {0, 0}, {0, 0}, 60, true, kBlanco);
        Estirar(continuar.node());
        // Must follow Estirar, which sets sizeDelta to zero. On the 560 x 160 button it leaves the
        // label 520 x 140.
        continuar.node().rect().sizeDelta = {-40, -20};
        continuar.setPhraseKey("comun.continuar");
        mensaje_ = mensaje.handle();
        mensaje.setActive(false);
    }

    engine::App& app_;
    engine::Handle<engine::Node> capa_, mensaje_;
    engine::Handle<engine::Toast> toast_;
    engine::Handle<engine::Text> toastTexto_, toastDetalle_;
    engine::Handle<engine::Text> mensajeTitulo_, mensajeTexto_, mensajeDetalle_;
};

}  // namespace

void InstalarAvisos(engine::App& app) {
    // The two callbacks below share ownership, so the object lives as long as the app holds either
    // of them. Both reach the app by reference, so it must outlive them.
    auto avisos = std::make_shared<Avisos>(app);
    app.onOutcome([avisos](const engine::Device::Outcome& o) { avisos->Resultado(o); });
    if (auto aparte = app.store().quarantinedFile())
        avisos->Mensaje("avisos.tituloDanado", "avisos.almacenDanado", *aparte);
    app.store().onTrouble([avisos, &app](const std::string&) {
        const std::string& ruta = app.store().path();
        // An empty path or ":memory:" names no file the player could look for, so the detail is
        // then left empty.
        const bool archivo = !ruta.empty() && ruta != ":memory:";
        avisos->Mensaje("avisos.tituloSinGuardar", "avisos.sinGuardar",
                        archivo ? app.phrases().get("avisos.archivo") + " " + ruta : "");
    });
}

// Looks the layer up by name on the current canvas and never builds it, so asking has no side
// effect.
engine::Node* CapaAvisos(engine::App& app) {
    engine::Scene* escena = app.scene();
    return escena ? escena->canvas().find(kCapa) : nullptr;
}

}  // namespace quivela
