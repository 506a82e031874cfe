#pragma once
#include <vector>

#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"

namespace quivela {

// Logic game 3: six missiles carry a sequence that repeats one operation by a fixed step; two
// to four terms are hidden. The player places numbered candidates on the empty missiles; a
// right sequence fires the volley at the six sweets and brings the next puzzle, a wrong one
// turns the slots red and empties the hidden missiles again. 40 s, 50 s in Relax.
//
// Scene: sequence slot i is child i of contenedorSlotsSolucion (button arg i): its child 0
// holds the sweet (child 0) and the shot (child 1); its child 1 is the missile, whose child 0
// holds the number label. Candidate j is child j of contenedorSlotsElegibles (button arg j);
// its label is the child 0 of the child 0 of its child 0.
class DulceDefensa : public ControladorJuego {
public:
    static constexpr int kSlots = 6;
    static constexpr int kCandidatos = 10;

    DulceDefensa();

    void RellenarPanelNuevo();
    void RellenarPanelGrandeConAtacantes();
    void RellenarListaObjetosAtacantes();
    void SacarNumerosSolucion();
    void SacarNumerosElegibles();
    void RellenarLista197Al214();
    void RellenarLista0Al5();
    void ObjetoElegibleClicado(const engine::MethodArgs& args);
    void ObjetoSolucionClicado(const engine::MethodArgs& args);
    void ComprobarResultado();
    void Acierto();
    void Fallo();
    engine::Routine AciertoActivarDisparo();
    engine::Routine QuitarRojoObjetosSolucion();

    // Pieces of the scene (null when the scene lacks them).
    engine::Node* Slot(int i) const;
    engine::Node* Candidato(int j) const;
    engine::Node* Misil(int i) const;
    engine::Text* NumeroMisil(int i) const;
    engine::Text* NumeroCandidato(int j) const;
    engine::Image* Dulce(int i) const;
    engine::Node* Disparo(int i) const;

    int dificultadOperacion = 0;
    int rangoNumeros = 0;
    int numeroHuecosSolucion = 0;
    int numeroInicial = 0;
    int numeroVariable = 0;
    int operacionSumORest = 0;
    int NumObjetoElegibleClicado = 0;
    bool objetoElegibleClicado = false;
    std::vector<int> listaSolucion;
    std::vector<int> listaSlotsSolucionOcultados;
    std::vector<int> listaNumerosElegibles;
    std::vector<int> listaNumerosOcultados;
    std::vector<int> listaObjetosElegidos;
    std::vector<int> listaDel197Al214;
    std::vector<int> listaDel0Al5;

    engine::Handle<engine::Node> contenedorSlotsSolucion;
    engine::Handle<engine::Node> contenedorSlotsElegibles;

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void InicioPropio() override;

private:
    void TintarCandidatos();
    void TintarSlots(engine::Color color);
    void MostrarTerminos();
    void OcultarHuecos();
    bool TodosLosMisilesMostrados() const;
    void MoverDisparos(float altura);
    void TintarDisparos(engine::Color color);
    void ConstruirPanelNuevo();

    bool descargaEnCurso_ = false;  // the volley still flies
    bool panelPendiente_ = false;   // a right sequence waits for its next puzzle
};

}  // namespace quivela
