#pragma once
#include <vector>

#include "Scripts/Juegos/ControladorJuego.hpp"

namespace quivela {

// Concentration game 1: tap the card that shows the central picture. 24 to 48 cards; by level
// a hit empties the card, gives it a new picture or changes every picture. 60 s.
class Encuentrame : public ControladorJuego {
public:
    Encuentrame();

    void RellenarListasIntsObjetos(int numeroObjetosACrear);
    void RellenarListaObjetosElegidos(int numeroObjetosElegidos);
    int SacarUnNumeroMasDeListaCopia();
    void RellenarPanelGrandeDeNuevo(int numeroObjetos);
    int SorteoObjetoCentral();

    void ObjetoClicado(engine::Node& carta);
    void Acierto(engine::Node& carta);
    void Fallo(engine::Node& carta);

    engine::Routine CambiarObjetoEnGrande(engine::Handle<engine::Node> carta, float delayTime);
    engine::Routine QuitarImagen(engine::Handle<engine::Node> carta, float delayTime);
    engine::Routine QuitarRojoTrasFallo(engine::Handle<engine::Node> carta, float delayTime);
    void CambiarTodosLosObjetos();

    // Cards on the board after n: n + 7 up to 48, else n + 4 up to 48, else n.
    static int CartasTrasVaciar(int n);

    std::vector<int> listaObjetosTotalesInt;
    std::vector<int> copiaListaObjetosTotalesInt;
    std::vector<int> listaObjetosElegidos;
    int numeroObjetosPanel = 0;
    int objetoElegido = 0;
    int objetoCentralOld = 0;
    bool objetosCambiadosOrientacion = false;
    bool cambiarObjetoTrasClic = false;
    bool cambiarTodoObjetoTrasClic = false;
    bool cambiarObjetoTrasFallo = false;

    engine::Handle<engine::Node> contenedorObjetosJuego;
    engine::Handle<engine::Image> contenedorObjetoCentral;

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void InicioPropio() override;

private:
    void ConstruirCartas();
    void MostrarObjetoCentral();
    bool AciertoPendiente(const engine::Node& carta) const;
    void QuitarPendiente(const engine::Node& carta);

    // Cards whose hit step (0.25 s after the hit) has not run yet: they ignore taps.
    std::vector<engine::Handle<engine::Node>> cartasConAciertoPendiente_;
};

}  // namespace quivela
