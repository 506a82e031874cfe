#pragma once
#include <functional>
#include <vector>

#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"
#include "Scripts/Juegos/Piezas/RutinaPorPieza.hpp"

namespace quivela {

// Memory game 1: 4 to 15 cards are shown, then covered one by one; tap the covered card that
// holds the central picture. A found card is emptied or covered again by level; a found board
// deals a new one. 40 s of clock, which runs only while the covers are down.
//
// Each card has one cover routine at a time (RutinaPorPieza): a tap's routine opens the cover
// and, once it is open and its wait is over, closes it or empties the card. A new tap on a
// card that is closing replaces its closing. Observation and covering are a transition of the
// flow: they hold the clock and taps, and with every cover routine they hold while paused.
class EncuentraMiPareja : public ControladorJuego {
public:
    static constexpr int kObjetosTotales = 196;

    EncuentraMiPareja();

    void ObjetoClicado(engine::Node& carta);
    void Acierto(engine::Node& carta);
    void Fallo(engine::Node& carta);

    void RellenarListasIntsObjetos(int count);
    void RellenarListaObjetosElegidos(int count);
    void RellenarPanelGrandeDeNuevo(int numeroObjetos);
    int SorteoObjetoCentral();

    // The covering step of a board: the observation wait, then each cover closes in turn;
    // play runs once the last one is down.
    engine::Routine BajarPersianaTodasCartas(std::vector<engine::Handle<engine::Node>> cartas,
                                             float delayTime);
    // A miss: open, and close again `delayTime` after the tap (the card stays tappable).
    engine::Routine BajarPersianaUnaCarta(engine::Handle<engine::Node> carta, float delayTime);
    // A hit on a covered level: open, wait, close, then the next central picture.
    engine::Routine BajarPersianaUnaCartaTrasAcierto(engine::Handle<engine::Node> carta,
                                                     float delayTime);
    // A hit on an emptied level: open, wait, blank face, then the next central picture.
    engine::Routine QuitarImagen(engine::Handle<engine::Node> carta, float delayTime);
    // The how-to-play demonstration on the tutorial cards (the play button shows throughout).
    engine::Routine BajarPersianaTodasCartasTutorial(
        std::vector<engine::Handle<engine::Node>> cartas, float delayTime);

    // The card's cover (child 1), null when it has none.
    static engine::Image* Tapa(const engine::Node& carta);
    // Whether a cover routine is running on the card.
    bool PersianaEnCurso(const engine::Node& carta) const { return persianas_.Activa(carta); }

    int numeroObjetosPanel = 0;
    float tiempoObservacion = 0.f;
    bool destapadaTrasAcierto = true;
    int objetoElegido = 0;
    int objetoCentralOld = 0;
    std::vector<int> listaObjetosTotalesInt;
    std::vector<int> copiaListaObjetosTotalesInt;
    std::vector<int> listaObjetosElegidos;
    std::vector<engine::Handle<engine::Node>> listaCartasObjCentrales;
    std::vector<engine::Handle<engine::Node>> listaCartasObjCentralesTutorial;

    engine::Handle<engine::Node> contenedorObjetosJuego;
    engine::Handle<engine::Image> contenedorObjetoCentral;
    engine::Handle<engine::Node> memorizaText;
    engine::Handle<engine::Image> barraMemoriza;  // the observation time left (optional)
    engine::Handle<engine::Node> ObjetoCentralTutorial;

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void InicioPropio() override;
    void AlMostrarComoJugar() override;
    void ScreenResized() override;

private:
    // Steps 1 to 4 of a board: the draw, the cards, the central picture, the covering step.
    void PonerTablero();
    void MostrarObjetoCentral();
    void MostrarMarcoCentral(bool visible);
    void ColocarTablero();
    // After a found card's routine: a refill when the board is found, else the next picture.
    void TrasAcierto();
    // The tap's routine: opens the cover while `espera` runs out (the card pulses when
    // `latido`), then closes it when `cerrar`, then `alFinal` while the card lives.
    engine::Routine Persiana(engine::Handle<engine::Node> carta, float espera, bool cerrar,
                             bool latido, std::function<void(engine::Node&)> alFinal);

    RutinaPorPieza persianas_{*this};
    engine::RoutineId demostracion_;
};

}  // namespace quivela
