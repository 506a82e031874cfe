#include "Scripts/Juegos/EnElEspejo.hpp"

#include "Scripts/Juegos/EnElEspejo/NivelesEnElEspejo.hpp"
#include "Scripts/Juegos/Piezas/HuecosEscena.hpp"
#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/App.hpp"

namespace quivela {

namespace {

constexpr float kEsperaTrasAcierto = 0.5f;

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
}

void EnElEspejo::AsignarHuecosObjAListas() {
    listaPosicionesEspejoArribaObj = HijosDe(contenedorObjetosArriba, kHuecosEspejo);
    listaPosicionesEspejoAbajoObj = HuecosPorIndice(contenedorObjetosAbajo, kHuecosEspejo);
}

void EnElEspejo::RellenarListaIndices() {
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
    AcabarTransicion();
    if (acabado) return;
    RellenarListaPosiciones();
    RellenarJuegoInicial(nivelJuego);
}

}  // namespace quivela
