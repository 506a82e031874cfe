/*
 * Runs the first scene: sets the device behaviour, stores the first-run defaults and leads the
 * player through terms, choice of mode and offer of the evaluation. Awake asks for "InicioGeneral"
 * at once when the stored kDatosInicialesCargados is 1; otherwise Start writes the defaults. After
 * that the buttons drive the flow, each step swapping one panel and its background for another
 * pair. The chosen mode is stored under kDificultad as 1 or 2, and skipping the evaluation sets
 * the finished mark.
 */
#include "Scripts/ControladorInicioBienvenida.hpp"

#include "Scripts/Claves.hpp"
#include "Scripts/OrdenCategorias.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"

namespace quivela {

namespace {
constexpr int kKVTInicial = 200;
constexpr int kMonedasIniciales = 35;
}  // namespace

// The string keys are separate from the C++ names: renaming a member leaves its key as it was, and
// whatever refers to the key keeps depending on that exact spelling, "DesafioElefido" included.
ControladorInicioBienvenida::ControladorInicioBienvenida() {
    field("panelTerminosYCondiciones", panelTerminosYCondiciones);
    field("fondo1", fondo1);
    field("panelElijeDif", panelElijeDif);
    field("fondo2", fondo2);
    field("panelExplicacionDifNormal", panelExplicacionDifNormal);
    field("fondo3", fondo3);
    field("panelExplicacionDifAlta", panelExplicacionDifAlta);
    field("fondo4", fondo4);
    field("panelExplicacionPrueba", panelExplicacionPrueba);
    field("fondo5", fondo5);

    method("AceptarTerminosYCondiciones", [this] { AceptarTerminosYCondiciones(); });
    method("InterrogantePanelRelax", [this] { InterrogantePanelRelax(); });
    method("InterrogantePanelDesafio", [this] { InterrogantePanelDesafio(); });
    method("AtrasPanelExplicacionRelax", [this] { AtrasPanelExplicacionRelax(); });
    method("AtrasPanelExplicacionDesafio", [this] { AtrasPanelExplicacionDesafio(); });
    method("RelaxElegido", [this] { RelaxElegido(); });
    method("DesafioElefido", [this] { DesafioElefido(); });
    method("BotonEmpezarPrueba", [this] { BotonEmpezarPrueba(); });
    method("SaltarPruebaInicial", [this] { SaltarPruebaInicial(); });
    method("AbrirEnlaceTerminos", [this] { AbrirEnlaceTerminos(); });
    method("AbrirEnlacePrivacidad", [this] { AbrirEnlacePrivacidad(); });
}

// An absent entry reads as 0, so a new install counts as not finished.
bool ControladorInicioBienvenida::PrimeraVezCompletada() const {
    return app().store().getInt(std::string(kDatosInicialesCargados), 0) == 1;
}

void ControladorInicioBienvenida::Awake() {
    auto& device = app().device();
    device.setBackLeavesApp(true);
    device.setMultiTouch(false);
    device.setKeepAwake(true);
    enlaces = CargarEnlaces(app());
    if (PrimeraVezCompletada()) app().loadScene("InicioGeneral");
}

// Tests the mark again because Awake only asks for the other scene: if Start still runs on a
// finished install, the stored points and coins must not go back to the defaults.
void ControladorInicioBienvenida::Start() {
    if (!PrimeraVezCompletada()) GuardarDatosIniciales();
}

// Asked again inside the transaction: a second copy of the game that has finished the first
// run in the meantime keeps what it stored.
void ControladorInicioBienvenida::GuardarDatosIniciales() {
    auto& store = app().store();
    store.atomically([&] {
        // True without any write: finding the work already done is a success, not a failure.
        if (PrimeraVezCompletada()) return true;
        if (!store.setInt(std::string(kSonidoActivado), 1)) return false;
        // Twelve values in all, six categories for each of the two modes, so both modes have their
        // points before the player picks one.
        for (int modo : {1, 2})
            for (auto categoria : kOrdenCategoriasKVT)
                if (!store.setInt(ClaveKVTTotal(categoria, PalabraModo(modo)), kKVTInicial))
                    return false;
        // Storing today's date gives the home screen a starting point for its absence decay:
        // opened the same day, it counts 0 days and takes nothing.
        return store.setInt(std::string(kMonedas), kMonedasIniciales) &&
               store.setString(std::string(kFechaUltimaVezAbierto), app().todayIso());
    });
}

void ControladorInicioBienvenida::AceptarTerminosYCondiciones() {
    Mostrar(panelTerminosYCondiciones, false);
    Mostrar(fondo1, false);
    Mostrar(panelElijeDif, true);
    Mostrar(fondo2, true);
}

void ControladorInicioBienvenida::InterrogantePanelRelax() {
    Mostrar(fondo3, true);
    Mostrar(fondo2, false);
    Mostrar(panelExplicacionDifNormal, true);
    Mostrar(panelElijeDif, false);
}

void ControladorInicioBienvenida::InterrogantePanelDesafio() {
    Mostrar(fondo4, true);
    Mostrar(panelExplicacionDifAlta, true);
    Mostrar(fondo2, false);
    Mostrar(panelElijeDif, false);
}

void ControladorInicioBienvenida::AtrasPanelExplicacionRelax() {
    Mostrar(fondo3, false);
    Mostrar(panelExplicacionDifNormal, false);
    Mostrar(fondo2, true);
    Mostrar(panelElijeDif, true);
}

void ControladorInicioBienvenida::AtrasPanelExplicacionDesafio() {
    Mostrar(fondo4, false);
    Mostrar(panelExplicacionDifAlta, false);
    Mostrar(fondo2, true);
    Mostrar(panelElijeDif, true);
}

void ControladorInicioBienvenida::RelaxElegido() {
    app().store().setInt(std::string(kDificultad), 1);
    PasarAOfertaDePrueba();
}

void ControladorInicioBienvenida::DesafioElefido() {
    app().store().setInt(std::string(kDificultad), 2);
    PasarAOfertaDePrueba();
}

// Hides the choice panel and fondo2 but not the help panels, so those must be closed before a mode
// is chosen.
void ControladorInicioBienvenida::PasarAOfertaDePrueba() {
    Mostrar(panelElijeDif, false);
    Mostrar(panelExplicacionPrueba, true);
    Mostrar(fondo2, false);
    Mostrar(fondo5, true);
}

void ControladorInicioBienvenida::BotonEmpezarPrueba() {
    app().loadScene("LlevameACasaInicial");
}

// The mark is stored before the scene change, so the next launch goes past the welcome flow.
void ControladorInicioBienvenida::SaltarPruebaInicial() {
    app().store().setInt(std::string(kDatosInicialesCargados), 1);
    app().loadScene("InicioGeneral");
}

void ControladorInicioBienvenida::AbrirEnlaceTerminos() {
    AbrirDireccion(app(), enlaces.terminos);
}

void ControladorInicioBienvenida::AbrirEnlacePrivacidad() {
    AbrirDireccion(app(), enlaces.privacidad);
}

}  // namespace quivela
