#pragma once
#include <string>

#include "Scripts/Enlaces.hpp"
#include "engine/core/Behaviour.hpp"

namespace quivela {

// The rating prompt, sharing and the contact mail, identical on the home screen and the game
// list: the four prompt panels and the actions that act on them.
class ControladorConRateo : public engine::Behaviour {
public:
    ControladorConRateo();
    void Awake() override;

    engine::Handle<engine::Node> panelRatear, fondoPanelRatear, panelNoGustar, fondoNoGustar;

    // Shows the rating prompt when it is due (and resets the count); true when it did.
    bool ComprobarSacarPanelRatear();
    void SacarPanelRatear();
    void CerrarPanelRatear();
    void PulsaSiRatear();
    void PulsaNoRatear();
    virtual void ContinuarDesdeNoGustar();
    void MeGusta();
    void Compartir();
    void EnviarMail();

protected:
    Enlaces enlaces;
};

}  // namespace quivela
