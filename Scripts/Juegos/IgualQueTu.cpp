#include "Scripts/Juegos/IgualQueTu.hpp"

#include <algorithm>
#include <iterator>

#include "Scripts/Juegos/IgualQueTu/NivelesIgualQueTu.hpp"
#include "Scripts/Juegos/Piezas/HuecosEscena.hpp"
#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/App.hpp"

namespace quivela {

namespace {

constexpr float kEsperaTrasAcierto = 0.4f;
constexpr float kEsperaTrasFallo = 0.12f;

}  // namespace

IgualQueTu::IgualQueTu()
    : ControladorJuego(DefinicionJuego{.nombre = "IgualQueTu", .reloj = 45.f, .bonusAcierto = 1}) {
    method("ObjetoClicado", [this](const engine::MethodArgs& a) { ObjetoClicado(a); });
    method("BotonReiniciarPanel", [this] { BotonReiniciarPanel(); });
    method("RellenarPanelGrandeDeNuevo", [this] { RellenarPanelGrandeDeNuevo(); });
    field("contenedorObjetosArriba", contenedorObjetosArriba);
    field("contenedorObjetosAbajo", contenedorObjetosAbajo);
}

void IgualQueTu::InicioPropio() {
    AsignarHuecosObjAListas();
    RellenarListaIndices();
    ColocarPaneles();
}

void IgualQueTu::ScreenResized() {
    ColocarPaneles();
}

// The titles, the two panels and the reset button stand in the middle of the height under the
// game bar.
void IgualQueTu::ColocarPaneles() {
    engine::Node* modelo = contenedorObjetosArriba ? contenedorObjetosArriba->parent() : nullptr;
    engine::Node* jugador = contenedorObjetosAbajo ? contenedorObjetosAbajo->parent() : nullptr;
    engine::Node* juego = modelo ? modelo->parent() : nullptr;
    if (!jugador || !juego) return;
    const engine::Node* barra = juego->findDescendant("barraJuego");
    engine::Node* piezas[] = {modelo, jugador, juego->findDescendant("tituloModelo"),
                              juego->findDescendant("tituloJugador"),
                              juego->findDescendant("botonReiniciarPanel")};
    if (barra && std::find(std::begin(piezas), std::end(piezas), nullptr) == std::end(piezas))
        CentrarBajoCabecera(*barra, piezas);
}

void IgualQueTu::AsignarHuecosObjAListas() {
    listaPosicionesEspejoArribaObj = HijosDe(contenedorObjetosArriba, kHuecosPanel);
    listaPosicionesEspejoAbajoObj = HijosDe(contenedorObjetosAbajo, kHuecosPanel);
}

void IgualQueTu::RellenarListaIndices() {
    listaIndiceInt.clear();
    for (int i = 1; i <= kImagenesCam; ++i) listaIndiceInt.push_back(i);
}

void IgualQueTu::RellenarListaObjetosElegidos(int count) {
    SorteoDistinto(app().random(), listaIndiceInt, copiaListaIndiceInt, listaObjetosEspejoArribaInt,
                   count);
}

// A round: the model's columns, then the player panel built from the model's logical state
// (never from what the model panel shows) with the extra pictures inserted.
void IgualQueTu::RellenarJuegoInicial(int nivel) {
    const NivelIgualQueTu fila = NivelDeIgualQueTu(dificultadGeneral, nivel);
    numeroInicialObjetosPanel = fila.imagenesModelo;
    numeroSobranteObjetosPanel = fila.imagenesExtra;
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
    RellenarListaObjetosElegidos(numeroInicialObjetosPanel);
    alturas = SortearAlturas(app().random(), numeroInicialObjetosPanel);
    modelo = ApilarModelo(app().random(), alturas, listaObjetosEspejoArribaInt);
    jugador = InsertarExtras(app().random(), modelo, alturas, numeroSobranteObjetosPanel);
    DibujarHuecos(listaPosicionesEspejoArribaObj, modelo);
    DibujarHuecos(listaPosicionesEspejoAbajoObj, jugador);
}

void IgualQueTu::ObjetoClicado(const engine::MethodArgs& args) {
    if (!PuedeTocar()) return;
    const auto hueco = IndiceDelBoton(args, kHuecosPanel);
    if (!hueco || !QuitarImagen(jugador, *hueco)) return;
    DibujarHuecos(listaPosicionesEspejoAbajoObj, jugador);
    Sonar("seleccion1");
    if (jugador == modelo) Acierto();
}

// Only during a running round: a solved round waiting for the next one is never penalised.
void IgualQueTu::BotonReiniciarPanel() {
    if (!PuedeTocar()) return;
    Fallo();
}

void IgualQueTu::Acierto() {
    Sonar("respuestaCorrecta");
    SumarPuntosAcierto();
    TerminarRonda(kEsperaTrasAcierto);
}

void IgualQueTu::Fallo() {
    Sonar("respuestaIncorrecta");
    RestarPuntosFallo();
    TerminarRonda(kEsperaTrasFallo);
}

void IgualQueTu::TerminarRonda(float espera) {
    EmpezarTransicion();
    Invoke("RellenarPanelGrandeDeNuevo", espera);
}

// The next round. Ending the round's transition never sets play running under the pause panel
// or after the end; no round is dealt after the end.
void IgualQueTu::RellenarPanelGrandeDeNuevo() {
    AcabarTransicion();
    if (acabado) return;
    RellenarJuegoInicial(nivelJuego);
}

}  // namespace quivela
