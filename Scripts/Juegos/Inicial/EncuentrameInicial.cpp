/*
 * Plays a timed card search in which the player taps the cards that match a central picture. The
 * card board in `cartas` judges a tap and reports it back through callbacks, while this class adds
 * the sound, the points and the delayed clean-up of the card. Those delayed steps are routines
 * that hold a handle to the card and check it again after waiting.
 */
#include "Scripts/Juegos/Inicial/EncuentrameInicial.hpp"

#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/App.hpp"

namespace quivela {

namespace {
constexpr int kPuntosAcierto = 50;
constexpr float kEsperaAcierto = 0.25f;
constexpr float kEsperaFallo = 0.5f;
}  // namespace

EncuentrameInicial::EncuentrameInicial()
    : ControladorEvaluacion({.juego = {.nombre = "EncuentrameInicial",
                                       .reloj = 30.f,
                                       .fallo = PoliticaFallo::SinPuntos},
                             .cancion = "Encuentrame",
                             .numero = 2}) {
    cartas.DeclararCampos([this](const char* nombre, auto& ref) { field(nombre, ref); });
    // A tap makes a round trip: ObjetoClicado passes it to cartas.Tocar, and the verdict comes
    // back through alAcertar or alFallar.
    cartas.alTocar = [this](engine::Node& carta) { ObjetoClicado(carta); };
    cartas.alAcertar = [this](engine::Node& carta) { Acierto(carta); };
    cartas.alFallar = [this](engine::Node& carta) { Fallo(carta); };
}

void EncuentrameInicial::Awake() {
    ControladorEvaluacion::Awake();
    // The picture lists have to be ready before AlJugar fills the panel.
    cartas.RellenarListasIntsObjetos(CartasEncuentrame::kObjetosTotales);
}

void EncuentrameInicial::AlJugar() {
    puntosGanadosPorAcierto = kPuntosAcierto;
    cartas.RellenarPanel(app().random(), kCartasIniciales, false);
    cartas.MostrarObjetoCentral(app().random());
}

// A found card ignores taps from its hit on: one hit scores once and empties the card once.
void EncuentrameInicial::ObjetoClicado(engine::Node& carta) {
    cartas.Tocar(carta, jugando);
}

void EncuentrameInicial::Acierto(engine::Node& carta) {
    Sonar("respuestaCorrecta");
    cartas.MarcarAcierto(carta);
    ReactivarCelda(carta);
    // A handle goes in rather than the reference, which could dangle if the card were destroyed
    // during the wait.
    StartRoutine(QuitarImagen(carta.handle(), kEsperaAcierto));
    SumarPuntosAcierto();
}

void EncuentrameInicial::Fallo(engine::Node& carta) {
    Sonar("respuestaIncorrecta");
    CartasEncuentrame::MarcarFallo(carta);
    // The cell is reactivated only when the red goes, half a second later, whereas a hit
    // reactivates it at once.
    StartRoutine(QuitarRojoTrasFallo(carta.handle(), kEsperaFallo));
    RestarPuntosFijos();
}

// Runs on after the end of play too; a card destroyed by a board refill meanwhile is left be.
engine::Routine EncuentrameInicial::QuitarImagen(engine::Handle<engine::Node> carta,
                                                 float delayTime) {
    co_await engine::Wait{delayTime};
    // A card can still exist and already be marked for destruction, so both cases are tested
    // before it is dereferenced.
    if (!carta || carta->destroyPending()) co_return;
    cartas.QuitarImagen(app().random(), *carta, false);
}

engine::Routine EncuentrameInicial::QuitarRojoTrasFallo(engine::Handle<engine::Node> carta,
                                                        float delayTime) {
    co_await engine::Wait{delayTime};
    if (!carta || carta->destroyPending()) co_return;
    CartasEncuentrame::QuitarRojo(*carta);
    ReactivarCelda(*carta);
}

}  // namespace quivela
