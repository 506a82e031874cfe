#pragma once
#include <vector>

#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"
#include "engine/core/Behaviour.hpp"

namespace quivela {

// Logic game 2, lights out: a tap switches a light and its orthogonal neighbours; light the
// whole 5 x 5 board. Each solve scores and brings a new scrambled board 1 s later.
class Laboratorio : public ControladorJuego {
public:
    Laboratorio();

    void EjecutarToquesIniciales(int toquesAEjecutar);
    void EncenderApagarLuz(engine::Node* luzAEncenderApagar, int luzElegidaInt);
    void ObjetoClicado(const engine::MethodArgs& args);
    bool ComprobarSiHasGanado() const;
    void Acierto();
    void RellenarPanelGrandeDeNuevo();
    void BotonReiniciarPanel();
    void RellenarListaLucesInt();
    void RellenarListaObj();

    std::vector<int> listalucesInt;
    std::vector<int> copiaListalucesInt;
    std::vector<engine::Handle<engine::Node>> listaObjetosObj;
    int numeroToquesAleatorios = 0;
    int luzRandomATocar = 0;
    int luzRandomATocarOld = 0;

    engine::Handle<engine::Node> contenedorObjetosJuego;
    engine::Handle<engine::Node> botonReiniciarPanel;
    engine::Handle<engine::Node> decoTubo;
    engine::Handle<engine::Node> decoMonitor;
    engine::Handle<engine::Node> decoEngranaje1;
    engine::Handle<engine::Node> decoEngranaje2;
    engine::Handle<engine::Node> decoEngranaje3;
    engine::Handle<engine::Node> decoEngranaje4;

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void InicioPropio() override;

private:
    void PintarLuz(engine::Node* luz, int estado);
};

}  // namespace quivela
