#pragma once
#include "Scripts/ControladorConRateo.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quivela {

// Passes of the absence decay after `dias` whole days away: none up to one day, then one a
// day beyond the first, at most seven.
int PasadasDecaimiento(long dias);

// The home screen: absence decay, rating prompt, mode and KVT average, options, navigation.
class ControladorInicioGeneral : public ControladorConRateo {
public:
    ControladorInicioGeneral();
    void Start() override;

    engine::Handle<engine::Node> panelGeneral, panelOpciones;
    engine::Handle<engine::Node> imagenAciertoRelax, imagenAciertoDesafio;
    engine::Handle<engine::Node> panelExplicacionRelax, panelExplicacionDesafio;
    engine::Handle<engine::Image> sonidoOn, sonidoOff;
    engine::Handle<engine::Image> imagenModo;
    engine::Handle<engine::Node> textoModoRelax, textoModoDesafio;
    engine::Handle<engine::Text> puntosKVTText;
    int kvtint = 0;

    void ComprobarDiasDesdeUltimaVez();
    void CargarEscenaTodosLosJuegos();
    void CargarEscenaEstadisticas();
    void AbrirScenaEntrenamiento();
    void AbrirOpciones();
    void SonidoOn();
    void SonidoOff();
    void CambiaDificultadARelax();
    void CambiaDificultadADesafio();
    void ActivarPanelExplicacionRelax();
    void AtrasPanelExplicacionRelax();
    void ActivarPanelExplicacionDesafio();
    void AtrasPanelExplicacionDesafio();
    void CerrarPanelOpciones();
    void Dar300Monedas();

private:
    void MostrarModoYMedia();
    void PintarInterruptorSonido(bool encendido);
};

}  // namespace quivela
