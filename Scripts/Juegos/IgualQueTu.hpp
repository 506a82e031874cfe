#pragma once
#include <vector>

#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"
#include "Scripts/Juegos/IgualQueTu/TableroIgualQueTu.hpp"
#include "engine/core/Behaviour.hpp"

namespace quivela {

// Spatial game 2: make the player panel equal to the model by taking extra pictures out of
// its columns (the pictures above fall). The reset button gives a round up as a miss.
class IgualQueTu : public ControladorJuego {
public:
    IgualQueTu();

    void ObjetoClicado(const engine::MethodArgs& args);
    void BotonReiniciarPanel();
    void Acierto();
    void Fallo();
    void RellenarPanelGrandeDeNuevo();
    void RellenarListaObjetosElegidos(int count);
    void AsignarHuecosObjAListas();
    void RellenarListaIndices();

    int numeroInicialObjetosPanel = 0;
    int numeroSobranteObjetosPanel = 0;
    std::vector<int> listaIndiceInt;
    std::vector<int> copiaListaIndiceInt;
    std::vector<int> listaObjetosEspejoArribaInt;  // the round's chosen picture numbers
    std::vector<engine::Handle<engine::Node>> listaPosicionesEspejoArribaObj;
    std::vector<engine::Handle<engine::Node>> listaPosicionesEspejoAbajoObj;

    // The logical board: the panels are drawn from it and never read back.
    PanelIgualQueTu modelo{};
    PanelIgualQueTu jugador{};
    AlturasColumnas alturas{};

    engine::Handle<engine::Node> contenedorObjetosArriba;
    engine::Handle<engine::Node> contenedorObjetosAbajo;

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void InicioPropio() override;
    void ScreenResized() override;

private:
    void TerminarRonda(float espera);
    void ColocarPaneles();
};

}  // namespace quivela
