/*
 * Runs the rating prompt and the share and mail actions around it. Answers are kept as flags in
 * the store, while the panels are only shown or hidden. Awake loads the links that the later
 * actions use, so a derived class that overrides it has to call this one too.
 */
#include "Scripts/ControladorConRateo.hpp"

#include "Scripts/Claves.hpp"
#include "Scripts/Rateo.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"

namespace quivela {

ControladorConRateo::ControladorConRateo() {
    field("panelRatear", panelRatear);
    field("fondoPanelRatear", fondoPanelRatear);
    field("panelNoGustar", panelNoGustar);
    field("fondoNoGustar", fondoNoGustar);
    method("ComprobarSacarPanelRatear", [this] { ComprobarSacarPanelRatear(); });
    method("SacarPanelRatear", [this] { SacarPanelRatear(); });
    method("CerrarPanelRatear", [this] { CerrarPanelRatear(); });
    method("PulsaSiRatear", [this] { PulsaSiRatear(); });
    method("PulsaNoRatear", [this] { PulsaNoRatear(); });
    // The call is virtual, so a derived class's version runs from the same button.
    method("ContinuarDesdeNoGustar", [this] { ContinuarDesdeNoGustar(); });
    method("MeGusta", [this] { MeGusta(); });
    method("Compartir", [this] { Compartir(); });
    method("EnviarMail", [this] { EnviarMail(); });
}

void ControladorConRateo::Awake() {
    enlaces = CargarEnlaces(app());
}

// The caller uses the result to decide whether to stay on the screen. The count goes back to 0 as
// soon as the prompt shows, whatever the player then answers.
bool ControladorConRateo::ComprobarSacarPanelRatear() {
    if (!PanelRatearDebido(app().store())) return false;
    SacarPanelRatear();
    app().store().setInt(std::string(kNumeroRateo), 0);
    return true;
}

void ControladorConRateo::SacarPanelRatear() {
    Mostrar(panelRatear, true);
    Mostrar(fondoPanelRatear, true);
}

void ControladorConRateo::CerrarPanelRatear() {
    Mostrar(panelRatear, false);
    Mostrar(fondoPanelRatear, false);
}

// The answer is stored and the panel closed before the store page opens, so both are done by the
// time the player leaves the app.
void ControladorConRateo::PulsaSiRatear() {
    app().store().setInt(std::string(kRateado), 1);
    CerrarPanelRatear();
    AbrirDireccion(app(), enlaces.tienda);
}

// A refusal has its own flag, apart from kRateado, and swaps the rating panel for the second one.
void ControladorConRateo::PulsaNoRatear() {
    app().store().setInt(std::string(kRateadoNO), 1);
    CerrarPanelRatear();
    Mostrar(panelNoGustar, true);
    Mostrar(fondoNoGustar, true);
}

// Only closes the panels here; a derived screen can move on to another scene instead.
void ControladorConRateo::ContinuarDesdeNoGustar() {
    Mostrar(panelNoGustar, false);
    Mostrar(fondoNoGustar, false);
}

// Counts as having rated, just like a yes in the prompt, but touches no panel.
void ControladorConRateo::MeGusta() {
    AbrirDireccion(app(), enlaces.tienda);
    app().store().setInt(std::string(kRateado), 1);
}

void ControladorConRateo::Compartir() {
    // Without an address the button only logs an error.
    if (enlaces.tienda.empty()) {
        app().log().error("no store address to share");
        return;
    }
    app().device().share(enlaces.tienda);
}

void ControladorConRateo::EnviarMail() {
    if (enlaces.correo.empty()) {
        app().log().error("no contact mail address");
        return;
    }
    // The plain address is first turned into one that openUrl can take.
    app().device().openUrl(DireccionMailContacto(enlaces.correo));
}

}  // namespace quivela
