#pragma once
#include <array>
#include <vector>

#include "Scripts/Juegos/Descubreme/TableroDescubreme.hpp"
#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Routine.hpp"

namespace quivela {

// Logic game 1: break the hidden colour code in ten rows. Pick a colour on the palette, paint
// the slots of the current row (rows fill from the bottom) and check it: each slot gets an
// exact, near or wrong mark. A solved code, or the tenth failed row, reveals the code; the first
// scores a hit, the second a miss, and a new code follows.
class Descubreme : public ControladorJuego {
public:
    Descubreme();

    // Buttons of the board.
    void HexagonoTablaInferiorPulsado(const engine::MethodArgs& args);
    void HexagonoPanelGrandePulsado(const engine::MethodArgs& args);
    void Comprobar();

    void RellenarPanelNuevo();
    void Acierto();
    void Fallo();

    int numHexSolucion = 0;
    int numeroIntentos = 0;
    int numeroColoresInferior = 0;
    int intentoNumeroLinea = 1;  // current attempt, 1 for the bottom row
    bool botonComprobarActivado = false;
    int colorSeleccionado = 0;                   // the colour id chosen on the palette; 0: none
    std::vector<int> listaColoresSolucion;       // the hidden code, by colour id
    std::vector<int> listaColoresTablaInferior;  // palette colour ids in display order
    std::vector<int> listaAciertosFallosInt;     // marks of the last check

    // The logical board, by attempt (0 for the first) and slot: the scene is drawn from it.
    std::array<std::array<int, kHuecosFila>, kFilasIntento> coloresFilas{};
    std::array<std::array<int, kHuecosFila>, kFilasIntento> marcasFilas{};
    std::array<bool, kFilasIntento> filaComprobada{};
    int posicionesReveladas = 0;  // code positions shown by the running reveal

    engine::Handle<engine::Node> contenedorObjetosJuego;
    engine::Handle<engine::Node> contenedorObjetoSuperior;
    engine::Handle<engine::Node> tablaColoresInferior;
    engine::Handle<engine::Node> tableroDescubreme;  // the whole board, fitted to its area

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void InicioPropio() override;
    void ScreenResized() override;

private:
    void BorrarContenedores();
    void SiguienteIntento();
    engine::Routine SacarResultadoYSiguienteTurnoPorExito();
    engine::Routine SacarResultadoYSiguienteTurnoPorFallo();
    void RevelarPosicion(int i);

    void Dibujar();
    void DibujarFila(int intento);
    void DibujarCodigo();
    void DibujarPaleta();
    engine::Node* Fila(int intento) const;
};

}  // namespace quivela
