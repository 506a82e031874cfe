#pragma once
#include "Scripts/Enlaces.hpp"
#include "engine/core/Behaviour.hpp"

namespace quivela {

// The first scene: device behaviours, first-run defaults and the welcome flow (terms, choice
// of mode with its two help panels, offer of the evaluation).
class ControladorInicioBienvenida : public engine::Behaviour {
public:
    ControladorInicioBienvenida();
    void Awake() override;
    void Start() override;

    engine::Handle<engine::Node> panelTerminosYCondiciones, fondo1;
    engine::Handle<engine::Node> panelElijeDif, fondo2;
    engine::Handle<engine::Node> panelExplicacionDifNormal, fondo3;
    engine::Handle<engine::Node> panelExplicacionDifAlta, fondo4;
    engine::Handle<engine::Node> panelExplicacionPrueba, fondo5;

    void AceptarTerminosYCondiciones();
    void InterrogantePanelRelax();
    void InterrogantePanelDesafio();
    void AtrasPanelExplicacionRelax();
    void AtrasPanelExplicacionDesafio();
    void RelaxElegido();
    void DesafioElefido();
    void BotonEmpezarPrueba();
    void SaltarPruebaInicial();
    void AbrirEnlaceTerminos();
    void AbrirEnlacePrivacidad();

private:
    bool PrimeraVezCompletada() const;
    void GuardarDatosIniciales();
    void PasarAOfertaDePrueba();

    Enlaces enlaces;
};

}  // namespace quivela
