#pragma once
#include <optional>
#include <vector>

#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"

namespace quivela {

// Calculation game 2: a target and a 5 x 5 board of signed numbers. Taps empty a square or
// fill it with a fresh number; Stop scores when the numbers shown add up to the target. 60 s.
class Stop : public ControladorJuego {
public:
    Stop();

    int SorteoNumeroCentral();
    int SorteoTextoRespuestasCentrales();
    void LlenarUnaCasilla(engine::Node& casilla);
    void ObjetoClicado(engine::Node& casilla);
    void BotonStop();
    void Acierto();
    void Fallo();
    void RellenarPanelGrandeDeNuevo(int nivel);
    engine::Routine QuitarVerdeTrasAcierto();
    engine::Routine QuitarRojoTrasFallo();

    // The number a square shows; none when it is empty.
    static std::optional<int> NumeroDeCasilla(const engine::Node& casilla);

    int numerocentralElegido = 0;
    int dificultadNumeroCentral = 0;
    int numeroInicialObjetosPanel = 0;
    int cuentaTemporal = 0;  // sum of the numbers the board shows; never shown
    std::vector<engine::Handle<engine::Node>> listaHuecosPanelGrande;
    std::vector<int> ListaNumeroHuecoPanelGrande;

    engine::Handle<engine::Node> contenedorObjetosJuego;
    engine::Handle<engine::Text> contenedorObjetoCentral;  // the target; its parent flashes
    engine::Handle<engine::Text> textoObjetivo;            // the caption over the target

protected:
    void RellenarJuegoInicial(int nivelJuego) override;

private:
    void ConstruirTablero();
    void VaciarCasilla(engine::Node& casilla);
    void MostrarNumero(engine::Node& casilla, int v);
    engine::Routine FundidoPlaca(engine::Color desde, float duracion, bool tableroNuevo);
};

}  // namespace quivela
