#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Juegos/CualSoy/FormulasCualSoy.hpp"
#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"

namespace quivela {

// Calculation game 1: a central number and twelve card slots, 4 to 8 of them carrying a
// rotated formula; exactly one formula is worth the central number. 40 s.
class CualSoy : public ControladorJuego {
public:
    CualSoy();

    void RellenarPanelGrandeDeNuevo(int dificultad);
    void DecidirRellenarPanelGrandeTrasTurno();
    int SorteoNumeroCentral();
    std::string SorteoTextoRespuestasCentrales();
    void ObjetoClicado(engine::Node& slot);
    void Acierto(engine::Node& objetoRecienClicado);
    void Fallo(engine::Node& objetoRecienClicado);
    engine::Routine QuitarVerdeTrasAcierto(engine::Handle<engine::Node> objetoRecienClicado);
    engine::Routine QuitarRojoTrasFallo(engine::Handle<engine::Node> objetoRecienClicado);

    int numeroObjetosPanel = 0;
    int longitudRespuestas = 0;
    int dificultadRespuestas = 0;
    int dificultadNumeros = 0;
    int numerocentralElegido = 0;
    std::string formulaCorrecta;
    int numeroA = 0, numeroB = 0, numeroC = 0;
    std::vector<engine::Handle<engine::Node>> listaHuecosPanelGrande;
    std::vector<int> ListaNumeroHuecoPanelGrande;
    std::vector<engine::Handle<engine::Node>> listaFormulasPanelGrande;  // the formula labels

    engine::Handle<engine::Node> contenedorObjetosJuego;
    engine::Handle<engine::Text> contenedorObjetoCentral;

protected:
    void RellenarJuegoInicial(int nivelJuego) override;

private:
    void GuardarOperandos(const Formula& f);
    engine::Routine FundidoTrasRespuesta(engine::Handle<engine::Node> slot, engine::Color color,
                                         bool acierto);

    std::optional<FamiliaFormulas> familia_;  // of the level's parameters; none: no formulas
};

}  // namespace quivela
