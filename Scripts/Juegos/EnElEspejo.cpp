#include "Scripts/Juegos/EnElEspejo.hpp"

#include <algorithm>

#include "Scripts/Juegos/EnElEspejo/NivelesEnElEspejo.hpp"
#include "Scripts/Juegos/Piezas/HuecosEscena.hpp"
#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/App.hpp"

namespace quivela {

namespace {

constexpr float kEsperaTrasAcierto = 0.5f;
constexpr float kAnchoMaximoPanel = 1000.f;  // the canvas's width less the side margins
constexpr float kMargenPaneles = 40.f;       // under the game bar and above the bottom

}  // namespace

EnElEspejo::EnElEspejo()
    : ControladorJuego(DefinicionJuego{.nombre = "EnElEspejo", .reloj = 45.f}) {
    method("ObjetoClicado", [this](const engine::MethodArgs& a) { ObjetoClicado(a); });
    method("RellenarPanelGrandeDeNuevo", [this] { RellenarPanelGrandeDeNuevo(); });
    field("contenedorObjetosArriba", contenedorObjetosArriba);
    field("contenedorObjetosAbajo", contenedorObjetosAbajo);
    field("decoBrilloEspejo", decoBrilloEspejo);
}

void EnElEspejo::InicioPropio() {
    AsignarHuecosObjAListas();
    RellenarListaIndices();
    RellenarListaPosiciones();
    ColocarPaneles();
}

void EnElEspejo::ScreenResized() {
    ColocarPaneles();
}

// The model, the mirror line and the mirror stand in the middle of the height under the game
// bar; the two panels grow into it as far as the width lets them (or shrink to fit it).
void EnElEspejo::ColocarPaneles() {
    engine::Node* modelo = contenedorObjetosArriba ? contenedorObjetosArriba->parent() : nullptr;
    engine::Node* espejo = contenedorObjetosAbajo ? contenedorObjetosAbajo->parent() : nullptr;
    engine::Node* juego = modelo ? modelo->parent() : nullptr;
    if (!espejo || !juego) return;
    engine::Node* linea = juego->findDescendant("lineaEspejo");
    const engine::Node* barra = juego->findDescendant("barraJuego");
    if (!linea || !barra) return;
    // How far the panels' centres stand from the line at scale 1, as the scene places them.
    if (separacionPaneles_ <= 0.f)
        separacionPaneles_ =
            (modelo->rect().anchoredPosition.y - espejo->rect().anchoredPosition.y) * 0.5f;
    const engine::Rect zona = juego->worldRect();
    const float techo = barra->worldRect().y - kMargenPaneles, suelo = zona.y + kMargenPaneles;
    const float alto = 2.f * separacionPaneles_ + modelo->size().y;
    if (alto <= 0.f || modelo->size().x <= 0.f || techo <= suelo) return;
    const float escala = std::min(kAnchoMaximoPanel / modelo->size().x, (techo - suelo) / alto);
    const float centro = (techo + suelo) * 0.5f - (zona.y + zona.h * 0.5f);
    modelo->rect().scale = espejo->rect().scale = {escala, escala};
    modelo->rect().anchoredPosition.y = centro + separacionPaneles_ * escala;
    linea->rect().anchoredPosition.y = centro;
    espejo->rect().anchoredPosition.y = centro - separacionPaneles_ * escala;
}

void EnElEspejo::AsignarHuecosObjAListas() {
    listaPosicionesEspejoArribaObj = HijosDe(contenedorObjetosArriba, kHuecosEspejo);
    listaPosicionesEspejoAbajoObj = HuecosPorIndice(contenedorObjetosAbajo, kHuecosEspejo);
}

void EnElEspejo::RellenarListaIndices() {
    // Ids start at 1 because 0, the value RellenarListaPosiciones leaves in both panels, stands
    // for a slot without a picture.
    listaIndiceInt.clear();
    for (int id = 1; id <= kImagenesCam; ++id) listaIndiceInt.push_back(id);
    copiaListaIndiceInt = listaIndiceInt;
}

void EnElEspejo::RellenarListaPosiciones() {
    listaPosicionesEspejoArribaInt = {};
    listaPosicionesEspejoAbajoInt = {};
    copiaListaPosicionesEspejoArribaInt.clear();
    for (int k = 0; k < kHuecosEspejo; ++k) copiaListaPosicionesEspejoArribaInt.push_back(k);
}

void EnElEspejo::RellenarListaObjetosElegidos(int numeroObjetosElegidos) {
    SorteoDistinto(app().random(), listaIndiceInt, copiaListaIndiceInt, listaObjetosEspejoArribaInt,
                   numeroObjetosElegidos);
    // Copied before the placement uses up the drawn list; ObjetoClicado needs the full set for its
    // cycle.
    copiaListaObjetosEspejoArribaInt = listaObjetosEspejoArribaInt;
}

// A puzzle: its pictures drawn once each, placed on free model slots; the player panel starts
// empty.
void EnElEspejo::RellenarJuegoInicial(int nivel) {
    const NivelEnElEspejo fila = NivelDeEnElEspejo(dificultadGeneral, nivel);
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor, true);
    numeroObjetosEspejoArriba = fila.imagenes;
    RellenarListaObjetosElegidos(numeroObjetosEspejoArriba);
    listaPosicionesEspejoArribaInt = ColocarModelo(
        app().random(), copiaListaPosicionesEspejoArribaInt, listaObjetosEspejoArribaInt);
    DibujarHuecos(listaPosicionesEspejoArribaObj, listaPosicionesEspejoArribaInt);
    DibujarHuecos(listaPosicionesEspejoAbajoObj, listaPosicionesEspejoAbajoInt);
}

void EnElEspejo::ObjetoClicado(const engine::MethodArgs& args) {
    if (!PuedeTocar()) return;
    const auto hueco = IndiceDelBoton(args, kHuecosEspejo);
    if (!hueco) return;
    int& valor = listaPosicionesEspejoAbajoInt[static_cast<std::size_t>(*hueco)];
    valor = SiguienteEnCiclo(valor, copiaListaObjetosEspejoArribaInt);
    DibujarHuecos(listaPosicionesEspejoAbajoObj, listaPosicionesEspejoAbajoInt);
    Sonar("seleccion2");
    // The whole panels are compared, so slots the model leaves at 0 must be 0 here too: a model
    // starting 0, 7, 0 is not matched by 7, 7, 0.
    if (listaPosicionesEspejoAbajoInt == listaPosicionesEspejoArribaInt) Acierto();
}

// The solve holds the clock and taps until the next puzzle, also across a pause and resume
// in the 0.5 s between, so a solved board scores once.
void EnElEspejo::Acierto() {
    EmpezarTransicion();
    Sonar("respuestaCorrecta");
    SumarPuntosAcierto();
    DispararEn(decoBrilloEspejo.get(), "EspejoResuelto");
    Invoke("RellenarPanelGrandeDeNuevo", kEsperaTrasAcierto);
}

void EnElEspejo::Fallo() {
    Sonar("respuestaIncorrecta");
    RestarPuntosFallo();
}

// The next puzzle. Play runs again only when not paused; after the end none is set up.
void EnElEspejo::RellenarPanelGrandeDeNuevo() {
    // Released before the end test, so the hold is given back even when no further puzzle follows.
    AcabarTransicion();
    if (acabado) return;
    // Must come before the set-up: it zeroes the player panel, which would otherwise still show
    // the old solution, and lists every model slot as free for the new placement.
    RellenarListaPosiciones();
    RellenarJuegoInicial(nivelJuego);
}

}  // namespace quivela
