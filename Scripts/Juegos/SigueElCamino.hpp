/*
 * Declares the controller of a picture-and-route game on top of ControladorJuego, which reaches it
 * through two overridden hooks. Round state is split between lists of plain numbers and lists of
 * node handles. The flight and the colour changes are engine routines, so they can stretch over
 * several frames while the rest of the game keeps running.
 */
#pragma once
#include <vector>

#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"
#include "engine/core/Math.hpp"

namespace quivela {

// Concentration game 3: a few pictures on a board of 30 slots; a fly visits them in a route
// and the player taps the pictures in the order the fly visited them.
class SigueElCamino : public ControladorJuego {
public:
    SigueElCamino();

    void RellenarListasIntsObjetos(int numeroObjetosACrear);
    void RellenarListasHuecosInt1al30();
    void RellenarPanelConHuecosInicialesVacios();
    void RellenarListaObjetosElegidos(int numeroObjetosElegidos);
    void PonerFigurasIniciales();
    engine::Routine MovimientoMosca();
    void ObjetoClicado(engine::Node& hueco);
    void Acierto(engine::Node& hueco);
    void Fallo(engine::Node& hueco);
    // Takes a handle where the tap methods take a reference: a routine can outlive the call that
    // started it, and the slot's node may be gone when it resumes.
    engine::Routine QuitarVerdeTrasAcierto(engine::Handle<engine::Node> hueco);
    engine::Routine QuitarRojoTrasFallo(engine::Handle<engine::Node> hueco);
    void RellenarPanelGrandeDeNuevo(int numeroObjetos);

    int numeroObjetosSecuencia = 0;
    int numeroParadasMosca = 0;
    // The level row's field of this name is in seconds per leg, so 0.7 is a faster flight than 1.
    float velocidadMosca = 0.f;
    int numeroClics = 0;
    std::vector<int> listaObjetosTotalesInt;
    std::vector<int> copiaListaObjetosTotalesInt;
    std::vector<int> listaObjetosElegidos;
    std::vector<int> listaHuecos1al30;
    std::vector<int> copiaListaHuecos1al30;
    std::vector<engine::Handle<engine::Node>> listaHuecosTotalesObj;
    std::vector<engine::Handle<engine::Node>> listaHuecosUsadosObj;
    std::vector<engine::Handle<engine::Node>> listaRecorridoMoscaObj;

    engine::Handle<engine::Node> contenedorObjetosJuego;
    engine::Handle<engine::Node> moscaVoladora;
    engine::Handle<engine::Node> memorizaTitulo;
    engine::Handle<engine::Node> recorreTitulo;

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void InicioPropio() override;

private:
    engine::Routine QuitarColor(engine::Handle<engine::Node> hueco, engine::Color color);
};

}  // namespace quivela
