#pragma once
#include <string>
#include <vector>

#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"

namespace quivela {

// Memory game 3: pictures on 42 slots; tap one not yet tapped in the round, and every picture
// moves to a new slot with one more on the board. A repeat, or a full board, ends the round;
// a play is four rounds. No clock.
class HoraDelPostre : public ControladorJuego {
public:
    static constexpr int kHuecos = 42;
    static constexpr int kImagenes = 83;

    HoraDelPostre();

    void BotonSiguienteRonda();
    void BotonEmpezar();
    void ObjetoClicado(engine::Node& hueco);

    void RellenarListasIntsdel1al83();
    void RellenarListasHuecosIntsdel1Al30();
    void RellenarListasDeNuevo();
    void RellenarListaObjetosElegidos(int n);
    void MeterUnOBjMasEnListaElegidos();
    void OcultarElementosPanel();
    void PonerFigurasIniciales();
    void RellenarPanelDeNuevo();
    void RellenarPanelConUnObjMas();
    bool SeHabiaClicadoEsteObj(const engine::Node& hueco) const;
    void Acierto();
    void Fallo();
    void FalloPorPanelCompleto();
    void RellenarInicioRonda();
    void ActivarHuecosAciertosFallos();
    void RellenamosPanelJuegoConHuecos();
    void OcultarElementosPanelFinal();
    engine::Routine PonerFigurasPanelFinal();
    engine::Routine PonerFigurasPanelFinalCompleto();

    int numeroRondas = 4;
    int numeroObjetosElegibles = 0;
    int numeroRondaJugando = 1;
    std::vector<int> lista1Al83;
    std::vector<int> copiaLista1Al83;
    std::vector<int> listaObjetosElegidos;
    std::vector<int> listaObjetosPulsados;
    std::vector<int> listaHuecosPanelInt;
    std::vector<int> copiaListaHuecosPanelInt;
    std::vector<engine::Handle<engine::Node>> listaHuecosPanelGO;
    std::vector<engine::Handle<engine::Node>> listaHuecosPanelFinalGO;
    std::string fuenteText = "ui";

    engine::Handle<engine::Node> contenedorObjetoCentral;
    engine::Handle<engine::Node> contenedorObjFinalRonda;
    engine::Handle<engine::Node> contenedorAciertosFallos;
    engine::Handle<engine::Node> tituloMemoriza;
    engine::Handle<engine::Node> tituloCoincide;
    engine::Handle<engine::Node> tituloPanelCompleto;
    engine::Handle<engine::Node> botonSiguienteRonda;

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void InicioPropio() override;

private:
    // The strip of the round's taps, then the count flying to the round's indicator, then the
    // next round's button or the end of play. `marcas`: the two miss marks of a repeat.
    engine::Routine MostrarFinDeRonda(bool marcas);
    engine::Node* IndicadorDeRonda() const;
    engine::Handle<engine::Node> CrearCuentaVolando(int cuenta);
    void PonerCuentaEnIndicador(engine::Node& indicador, int cuenta);
    void MarcarRondaActual();
    void EmpezarFinDeRonda(bool marcas, engine::Node* titulo);
    engine::Node& CrearImagenTira(int id);
    void MarcarFallo(engine::Node& imagenTira);
};

}  // namespace quivela
