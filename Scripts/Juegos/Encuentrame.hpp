#pragma once
#include "Scripts/Juegos/Encuentrame/CartasEncuentrame.hpp"
#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"

namespace quivela {

// Concentration game 1: tap the card that shows the central picture. 24 to 48 cards; by level
// a hit empties the card, gives it a new picture or changes every picture. 60 s.
class Encuentrame : public ControladorJuego {
public:
    Encuentrame();

    void RellenarPanelGrandeDeNuevo(int numeroObjetos);
    int SorteoObjetoCentral();

    void ObjetoClicado(engine::Node& carta);
    void Acierto(engine::Node& carta);
    void Fallo(engine::Node& carta);

    engine::Routine CambiarObjetoEnGrande(engine::Handle<engine::Node> carta, float delayTime);
    engine::Routine QuitarImagen(engine::Handle<engine::Node> carta, float delayTime);
    engine::Routine QuitarRojoTrasFallo(engine::Handle<engine::Node> carta, float delayTime);
    void CambiarTodosLosObjetos();

    CartasEncuentrame cartas;
    bool objetosCambiadosOrientacion = false;
    bool cambiarObjetoTrasClic = false;
    bool cambiarTodoObjetoTrasClic = false;
    bool cambiarObjetoTrasFallo = false;

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void InicioPropio() override;
    void ScreenResized() override;

private:
    void MostrarObjetoCentral();
};

}  // namespace quivela
