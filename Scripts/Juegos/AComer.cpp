/*
 * Runs the restaurant game by joining the game flow of ControladorJuego to the dishes and bills of
 * RestauranteAComer. FixedUpdate glides a dish to the table, a draw decides whether it is eaten or
 * binned, and TrasPlato then serves the next one or calls up the bill panel. The tap on a total is
 * judged and marked, and MarcarCuenta leads to the next bill or to the end of play. Delayed steps
 * are started by their registered names, so those strings must match.
 */
#include "Scripts/Juegos/AComer.hpp"

#include "Scripts/Juegos/AComer/NivelesAComer.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"

namespace quivela {

namespace {

constexpr float kEsperaPanelCuenta = 0.75f;
constexpr float kEsperaTrasRespuesta = 0.7f;
constexpr int kRondas = 5;

}  // namespace

AComer::AComer()
    : ControladorJuego({.nombre = "AComer",
                        .reloj = std::nullopt,
                        .fallo = PoliticaFallo::SinPuntos,
                        .pausa = PoliticaPausa::TiempoEscalaCero}) {
    // The restaurant half hands over its names and references, and this class registers them. The
    // lambda is generic because the references may differ in type.
    DeclararCamposRestaurante([this](const std::string& nombre, auto& ref) { field(nombre, ref); },
                              kRondas, true);
    // A call without a sender is dropped, since the judging needs the button that was tapped.
    method("CuentaFinalPulsada", [this](const engine::MethodArgs& args) {
        if (args.sender) CuentaFinalPulsada(*args.sender);
    });
    method("SacarPanelCuentaFinal", [this] { SacarPanelCuentaFinal(); });
    method("SiguienteRonda", [this] { SiguienteRonda(); });
    method("JugarDesdeSigRonda", [this] { JugarDesdeSigRonda(); });
}

void AComer::InicioPropio() {
    PrepararRestaurante(app());
}

const std::string& AComer::Idioma() const {
    return app().phrases().language();
}

std::string AComer::TextoCuenta() const {
    // The qualified name is required: the member of the same name in this class hides the
    // inherited one. The same holds for SacarNuevoPlato and MarcarCuenta.
    return RestauranteAComer::TextoCuenta(Idioma());
}

// ---- Level set-up and dishes ----

void AComer::RellenarJuegoInicial(int nivel) {
    const NivelAComer fila = NivelDeAComer(dificultadGeneral, nivel);
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor, true);
    // Here numeroRondasASacar is the number of dishes in one bill, as TrasPlato uses it; the
    // number of bills is kRondas. All of these are set before the first dish is served.
    numeroRondasASacar = fila.platos;
    dificultadNumeros = fila.familia;
    numeroCuentasFinal = fila.cuentas;
    velocidadPlatos = fila.velocidad;
    if (fila.papelera) {
        papeleraActiva = true;
        Mostrar(papeleraGO, true);
    }
    ServirPrimerPlato(app().random());
}

void AComer::SacarNuevoPlato() {
    RestauranteAComer::SacarNuevoPlato(app().random());
}

// The glide: a fixed step per physics update, whatever the frame rate.
void AComer::FixedUpdate() {
    // A null result means there is no dish to decide on in this step.
    if (engine::Node* plato = PasoPlatoAMesa()) DecidirSiComeOTira(*plato);
}

void AComer::DecidirSiComeOTira(engine::Node& plato) {
    const int r = app().random().range(0, 100);
    if (PonerPrecio(app().random(), r, Idioma()))
        PlatoSeTira(plato);
    else
        PlatoSeCome(plato);
}

// The flight goes on after this call returns, so the routine gets a handle to the dish, not the
// reference. TrasPlato runs as its callback, which keeps the next dish from starting early.
void AComer::PlatoSeCome(engine::Node& plato) {
    StartRoutine(MoverPlato(app(), plato.handle(), bocaCliente, kDuracionPlato, "ClienteComerTrigg",
                            [this] { TrasPlato(); }));
}

void AComer::PlatoSeTira(engine::Node& plato) {
    StartRoutine(MoverPlato(app(), plato.handle(), papeleraGO, kDuracionPlato, "ClienteEnfadado",
                            [this] { TrasPlato(); }));
}

void AComer::TrasPlato() {
    // An exact match, so turnosJugados must reach the bill's dish count without jumping over it.
    if (turnosJugados == numeroRondasASacar)
        Invoke("SacarPanelCuentaFinal", kEsperaPanelCuenta);
    else
        SacarNuevoPlato();
}

// ---- Bill panel ----

void AComer::SacarPanelCuentaFinal() {
    MostrarPanelCuenta(app().random(), Idioma());
}

// Only the first tap on a bill panel counts.
void AComer::CuentaFinalPulsada(engine::Node& boton) {
    // Two questions in one: the condition asks whether the tap counts at all, and *acertada
    // whether the total was right. An empty result changes nothing.
    if (const auto acertada = JuzgarCuenta(boton, Idioma())) {
        if (*acertada)
            Acierto();
        else
            Fallo();
    }
}

void AComer::Acierto() {
    Sonar("respuestaCorrecta");
    SumarPuntosAcierto();
    MarcarCuenta(true);
}

void AComer::Fallo() {
    Sonar("respuestaIncorrecta");
    MarcarCuenta(false);
}

// The bill's mark, then the next bill or, after the fifth, the end of play.
void AComer::MarcarCuenta(bool acierto) {
    // rondasJugadas starts at 1: bills 1 to 4 lead to SiguienteRonda and bill 5 to AcabarJuego.
    // The increment comes last because the mark and the choice both need the current number; after
    // bill 5 it is 6, and the range test blocks further marks.
    if (rondasJugadas >= 1 && rondasJugadas <= kRondas) {
        RestauranteAComer::MarcarCuenta(rondasJugadas, acierto);
        Invoke(rondasJugadas < kRondas ? "SiguienteRonda" : "AcabarJuego", kEsperaTrasRespuesta);
    }
    ++rondasJugadas;
}

// ---- Next bill ----

void AComer::SiguienteRonda() {
    // Cleared so that the next bill panel can take a tap again.
    cuentaElegida = false;
    Mostrar(PanelJuegoCuentaFinal, false);
    EmpezarCuentaAtras("JugarDesdeSigRonda");
}

void AComer::JugarDesdeSigRonda() {
    Mostrar(countDownInicial, false);
    Mostrar(panelJuego, true);
    Mostrar(panelJuegoRestaurante, true);
    // The bill starts afresh before its first dish glides in.
    EmpezarCuenta();
    SacarNuevoPlato();
}

}  // namespace quivela
