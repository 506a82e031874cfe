/*
 * Connects a board of cards, kept in the cartas member, to the sounds, scoring and level rules of
 * the game flow. A tap is passed to cartas.Tocar, and its outcome comes back through the callbacks
 * set in the constructor. Acierto and Fallo mark the card and score in the same call, but leave
 * the change of pictures to a delayed step. After a hit the level's flags choose that step: a new
 * picture on the card, a whole new set, or the removal of the picture.
 */
#include "Scripts/Juegos/Encuentrame.hpp"

#include <algorithm>

#include "Scripts/Juegos/Encuentrame/NivelesEncuentrame.hpp"
#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/App.hpp"

namespace quivela {

namespace {

constexpr float kEsperaAcierto = 0.25f;
constexpr float kEsperaFallo = 0.5f;

constexpr engine::Color kBlanco{1, 1, 1, 1};

}  // namespace

Encuentrame::Encuentrame() : ControladorJuego({.nombre = "Encuentrame", .reloj = 60.f}) {
    cartas.DeclararCampos([this](const char* nombre, auto& ref) { field(nombre, ref); });
    cartas.alTocar = [this](engine::Node& carta) { ObjetoClicado(carta); };
    cartas.alAcertar = [this](engine::Node& carta) { Acierto(carta); };
    cartas.alFallar = [this](engine::Node& carta) { Fallo(carta); };
    // Registered by name because Acierto starts it through Invoke; the two strings must match.
    method("CambiarTodosLosObjetos", [this] { CambiarTodosLosObjetos(); });
}

void Encuentrame::InicioPropio() {
    cartas.RellenarListasIntsObjetos(CartasEncuentrame::kObjetosTotales);
}

void Encuentrame::ScreenResized() {
    // The card count is 0 until the first board is filled, and then there is nothing to place.
    if (cartas.numeroObjetosPanel > 0) cartas.Colocar();
}

int Encuentrame::SorteoObjetoCentral() {
    return cartas.SorteoObjetoCentral(app().random());
}

void Encuentrame::MostrarObjetoCentral() {
    cartas.MostrarObjetoCentral(app().random());
}

// ---- Board ----

void Encuentrame::RellenarJuegoInicial(int nivel) {
    const NivelEncuentrame n = NivelDeEncuentrame(dificultadGeneral, nivel);
    puntosGanadosPorAcierto = PuntosDelNivel(n.divisor);
    objetosCambiadosOrientacion = n.rotar;
    cambiarObjetoTrasClic = n.cambiarCarta;
    cambiarTodoObjetoTrasClic = n.cambiarTodo;
    cambiarObjetoTrasFallo = n.cambiarCentral;
    cartas.RellenarPanel(app().random(), n.cartas, objetosCambiadosOrientacion);
    MostrarObjetoCentral();
}

void Encuentrame::RellenarPanelGrandeDeNuevo(int numeroObjetos) {
    cartas.RellenarPanel(app().random(), numeroObjetos, objetosCambiadosOrientacion);
}

// ---- Taps ----

void Encuentrame::ObjetoClicado(engine::Node& carta) {
    cartas.Tocar(carta, jugando);
}

void Encuentrame::Acierto(engine::Node& carta) {
    Sonar("respuestaCorrecta");
    cartas.MarcarAcierto(carta);
    // The flags are read in this order: when both are set only the tapped card changes, and with
    // neither its picture is removed.
    if (cambiarObjetoTrasClic)
        StartRoutine(CambiarObjetoEnGrande(carta.handle(), kEsperaAcierto));
    else if (cambiarTodoObjetoTrasClic)
        Invoke("CambiarTodosLosObjetos", kEsperaAcierto);
    else
        StartRoutine(QuitarImagen(carta.handle(), kEsperaAcierto));
    SumarPuntosAcierto();
}

void Encuentrame::Fallo(engine::Node& carta) {
    Sonar("respuestaIncorrecta");
    CartasEncuentrame::MarcarFallo(carta);
    StartRoutine(QuitarRojoTrasFallo(carta.handle(), kEsperaFallo));
    RestarPuntosFallo();
}

// ---- Timed steps ----

engine::Routine Encuentrame::CambiarObjetoEnGrande(engine::Handle<engine::Node> carta,
                                                   float delayTime) {
    co_await engine::Wait{delayTime};
    // The card may be destroyed during the wait, so the handle is tested again before use.
    if (!carta || carta->destroyPending()) co_return;
    cartas.QuitarPendiente(*carta);
    engine::Image* objeto = ImagenHija(*carta);
    if (!objeto) co_return;
    auto& elegidos = cartas.listaObjetosElegidos;
    auto pos = std::find(elegidos.begin(), elegidos.end(), IdDeImagen(*objeto));
    if (pos != elegidos.end()) {
        const int nuevo = cartas.SacarUnNumeroMasDeListaCopia(app().random());
        // The new id takes the old one's place in the list, so the list and the board keep showing
        // the same set. A draw of 0 leaves both as they were.
        if (nuevo != 0) {
            *pos = nuevo;
            objeto->sprite = RutaImagenComun(nuevo);
        }
    }
    if (auto* fondo = ImagenPropia(*carta)) fondo->color = kBlanco;
    // Comes after the swap, so the central picture is chosen from the updated list.
    MostrarObjetoCentral();
}

void Encuentrame::CambiarTodosLosObjetos() {
    cartas.OlvidarPendientes();
    cartas.RellenarListaObjetosElegidos(app().random(), cartas.numeroObjetosPanel);
    if (cartas.contenedorObjetosJuego) {
        std::size_t i = 0;
        for (const auto& carta : cartas.contenedorObjetosJuego->children()) {
            // Cards about to be destroyed use up no id: with the children dying, A, B, the first
            // id goes to A and the second to B.
            if (carta->destroyPending()) continue;
            if (i < cartas.listaObjetosElegidos.size())
                if (auto* objeto = ImagenHija(*carta))
                    objeto->sprite = RutaImagenComun(cartas.listaObjetosElegidos[i]);
            if (auto* fondo = ImagenPropia(*carta)) fondo->color = kBlanco;
            ++i;
        }
    }
    MostrarObjetoCentral();
}

engine::Routine Encuentrame::QuitarImagen(engine::Handle<engine::Node> carta, float delayTime) {
    co_await engine::Wait{delayTime};
    if (!carta || carta->destroyPending()) co_return;
    cartas.QuitarImagen(app().random(), *carta, objetosCambiadosOrientacion);
}

engine::Routine Encuentrame::QuitarRojoTrasFallo(engine::Handle<engine::Node> carta,
                                                 float delayTime) {
    co_await engine::Wait{delayTime};
    if (!carta || carta->destroyPending()) co_return;
    CartasEncuentrame::QuitarRojo(*carta);
    // On levels with this flag a miss also changes the central picture, but only once the red mark
    // has been taken off, 0.5 s after the tap.
    if (cambiarObjetoTrasFallo) MostrarObjetoCentral();
}

}  // namespace quivela
