/*
 * Plays one lights-out board after another: each starts fully lit, is scrambled by random touches
 * and must be tapped back to fully lit. listalucesInt holds the state and the images are painted
 * from it. Scramble and taps both go through EncenderApagarLuz, so they follow the same switching
 * rule. The tap that solves the board scores, opens a transition and schedules the next deal.
 * InicioPropio has to fill both lists before the first deal, which scrambles whatever state it
 * finds.
 */
#include "Scripts/Juegos/Laboratorio.hpp"

#include "Scripts/Juegos/Laboratorio/NivelesLaboratorio.hpp"
#include "Scripts/Juegos/Laboratorio/TableroLaboratorio.hpp"
#include "Scripts/Juegos/Piezas/HuecosEscena.hpp"
#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"

namespace quivela {

namespace {

constexpr float kEsperaTrasResolver = 1.f;
constexpr char kLuzEncendida[] = "Imagenes/Juegos/Laboratorio/botonEncendido2";
constexpr char kLuzApagada[] = "Imagenes/Juegos/Laboratorio/botonApagado2";

}  // namespace

// Acierto schedules RellenarPanelGrandeDeNuevo by its name as a string, so a rename must change
// both the registration here and that call.
Laboratorio::Laboratorio()
    : ControladorJuego(DefinicionJuego{.nombre = "Laboratorio",
                                       .reloj = 60.f,
                                       .bonusAcierto = 1,
                                       .fallo = PoliticaFallo::SinFallos}) {
    method("ObjetoClicado", [this](const engine::MethodArgs& a) { ObjetoClicado(a); });
    method("BotonReiniciarPanel", [this] { BotonReiniciarPanel(); });
    method("RellenarPanelGrandeDeNuevo", [this] { RellenarPanelGrandeDeNuevo(); });
    field("contenedorObjetosJuego", contenedorObjetosJuego);
    field("botonReiniciarPanel", botonReiniciarPanel);
    field("decoTubo", decoTubo);
    field("decoMonitor", decoMonitor);
    field("decoEngranaje1", decoEngranaje1);
    field("decoEngranaje2", decoEngranaje2);
    field("decoEngranaje3", decoEngranaje3);
    field("decoEngranaje4", decoEngranaje4);
}

void Laboratorio::InicioPropio() {
    RellenarListaLucesInt();
    RellenarListaObj();
}

void Laboratorio::RellenarListaLucesInt() {
    // Every board is solvable because it starts from the solved state: repeating the scramble's
    // touches, in any order, undoes them. Nothing is painted here, so on the first board a light
    // that no scramble touch reaches keeps the image it has in the scene.
    listalucesInt.assign(kLucesTablero, 1);
}

void Laboratorio::RellenarListaObj() {
    // Index k must be the node of light k, since neighbours are found and painted by position in
    // this list.
    listaObjetosObj = HijosDe(contenedorObjetosJuego, kLucesTablero);
}

// The level set-up and a new scrambled board.
void Laboratorio::RellenarJuegoInicial(int nivel) {
    const NivelLaboratorio fila = NivelDeLaboratorio(dificultadGeneral, nivel);
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
    numeroToquesAleatorios = fila.toques;
    // Adds its touches to the current state, so listalucesInt must be all 1 at this point;
    // leftovers of an earlier board would mix into the new one.
    EjecutarToquesIniciales(numeroToquesAleatorios);
    Mostrar(botonReiniciarPanel, true);
}

void Laboratorio::EjecutarToquesIniciales(int toquesAEjecutar) {
    for (int hechos = 0; hechos < toquesAEjecutar; ++hechos) {
        // The previous light goes into the draw because touching the same light twice running
        // restores the board and wastes both touches. The old value also carries over from one
        // board to the next.
        luzRandomATocar = SorteoSinRepetir(app().random(), 0, kLucesTablero, luzRandomATocarOld);
        app().log().debug("HA TOCADO LA LUZ empezando por 1: " +
                          std::to_string(luzRandomATocar + 1));
        luzRandomATocarOld = luzRandomATocar;
        const auto k = static_cast<std::size_t>(luzRandomATocar);
        // A missing node passes null: the light's state still switches and only the painting is
        // skipped.
        EncenderApagarLuz(k < listaObjetosObj.size() ? listaObjetosObj[k].get() : nullptr,
                          luzRandomATocar);
    }
    // Taken after the last touch, so a reset returns to the scrambled board and not to the lit
    // one.
    copiaListalucesInt = listalucesInt;
}

// Switches the states first, then repaints just the affected lights from the new states. The
// touched light is painted on the node passed in, its neighbours on the nodes of listaObjetosObj.
void Laboratorio::EncenderApagarLuz(engine::Node* luzAEncenderApagar, int luzElegidaInt) {
    ConmutarLuz(listalucesInt, luzElegidaInt);
    for (int luz : LucesQueConmuta(luzElegidaInt)) {
        const auto i = static_cast<std::size_t>(luz);
        engine::Node* nodo = luz == luzElegidaInt         ? luzAEncenderApagar
                             : i < listaObjetosObj.size() ? listaObjetosObj[i].get()
                                                          : nullptr;
        if (i < listalucesInt.size()) PintarLuz(nodo, listalucesInt[i]);
    }
}

void Laboratorio::PintarLuz(engine::Node* luz, int estado) {
    if (!luz) return;
    if (auto* imagen = luz->get<engine::Image>())
        imagen->sprite = estado == 1 ? kLuzEncendida : kLuzApagada;
}

// Taps count only while play runs: not in the second after a solve (the solved board waits for
// the next one), not paused and never after the end, so each board scores once.
void Laboratorio::ObjetoClicado(const engine::MethodArgs& args) {
    if (!PuedeTocar()) return;
    const auto k = IndiceDelBoton(args, kLucesTablero);
    if (!k) return;
    Sonar("seleccion1");
    // From a fully lit board, tapping light 0 darkens 0, 1 and 5; tapping it again lights all
    // three and wins.
    EncenderApagarLuz(args.sender, *k);
    if (ComprobarSiHasGanado()) Acierto();
}

bool Laboratorio::ComprobarSiHasGanado() const {
    return TodasEncendidas(listalucesInt);
}

// Adds the points set when this board was dealt, before the next deal can change them. The
// transition opened here makes PuedeTocar refuse taps until RellenarPanelGrandeDeNuevo closes it.
void Laboratorio::Acierto() {
    Sonar("respuestaCorrecta");
    Sonar("laboratorioEncendidoBurbujas");
    SumarPuntosAcierto();
    DispararEn(decoTubo.get(), "TuboEncendido");
    DispararEn(decoMonitor.get(), "MonitorFuncionando");
    DispararEn(decoEngranaje1.get(), "GirarEngranaje");
    DispararEn(decoEngranaje2.get(), "GirarEngranaje");
    DispararEn(decoEngranaje3.get(), "EngranajeRojo");
    DispararEn(decoEngranaje4.get(), "EngranajeRojo");
    EmpezarTransicion();
    Mostrar(botonReiniciarPanel, false);
    Invoke("RellenarPanelGrandeDeNuevo", kEsperaTrasResolver);
}

// The next board. Its end of the solve transition never sets play running under the pause
// panel (play resumes on ContinuarDesdePause), and after the end no board is dealt.
void Laboratorio::RellenarPanelGrandeDeNuevo() {
    // Comes before the check for the end, so the transition is closed even when no further board
    // follows.
    AcabarTransicion();
    if (acabado) return;
    RellenarListaLucesInt();
    // The whole board is repainted because the scramble paints only the lights it switches.
    for (const auto& luz : listaObjetosObj) PintarLuz(luz.get(), 1);
    RellenarJuegoInicial(nivelJuego);
}

void Laboratorio::BotonReiniciarPanel() {
    if (!PuedeTocar()) return;
    // The copy is left unchanged, so the same board can be reset any number of times. No points
    // are taken for it.
    listalucesInt = copiaListalucesInt;
    for (std::size_t i = 0; i < listaObjetosObj.size() && i < listalucesInt.size(); ++i)
        PintarLuz(listaObjetosObj[i].get(), listalucesInt[i]);
}

}  // namespace quivela
