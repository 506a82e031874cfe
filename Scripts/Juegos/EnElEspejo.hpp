#pragma once
#include <vector>

#include "Scripts/Juegos/EnElEspejo/TableroEnElEspejo.hpp"
#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"
#include "engine/core/Behaviour.hpp"

namespace quivela {

// Spatial game 3: copy the model panel into its mirror. A tap steps a player slot through the
// puzzle's pictures; the moment every player slot holds its partner's picture the puzzle is
// solved, and 0.5 s later a new one replaces it.
class EnElEspejo : public ControladorJuego {
public:
    EnElEspejo();

    void ObjetoClicado(const engine::MethodArgs& args);
    void Acierto();
    void Fallo();  // the miss penalty; no control of the scene calls it
    void RellenarPanelGrandeDeNuevo();
    void AsignarHuecosObjAListas();
    void RellenarListaIndices();
    void RellenarListaPosiciones();
    void RellenarListaObjetosElegidos(int numeroObjetosElegidos);

    int numeroObjetosEspejoArriba = 0;
    std::vector<int> listaIndiceInt;
    std::vector<int> copiaListaIndiceInt;
    std::vector<int> listaObjetosEspejoArribaInt;          // drawn ids, consumed by the placement
    std::vector<int> copiaListaObjetosEspejoArribaInt;     // drawn ids in draw order: the tap cycle
    std::vector<int> copiaListaPosicionesEspejoArribaInt;  // model slots still free

    // The logical board by slot index: the panels are drawn from it and never read back.
    PanelEspejo listaPosicionesEspejoArribaInt{};
    PanelEspejo listaPosicionesEspejoAbajoInt{};

    std::vector<engine::Handle<engine::Node>> listaPosicionesEspejoArribaObj;  // child order
    std::vector<engine::Handle<engine::Node>> listaPosicionesEspejoAbajoObj;   // by slot index
    engine::Handle<engine::Node> contenedorObjetosArriba;
    engine::Handle<engine::Node> contenedorObjetosAbajo;
    engine::Handle<engine::Node> decoBrilloEspejo;  // the glint that sweeps the mirror on a solve

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void InicioPropio() override;
    void ScreenResized() override;

private:
    void ColocarPaneles();

    float separacionPaneles_ = 0.f;  // of each panel's centre from the line, at scale 1
};

}  // namespace quivela
