/*
 * Runs a restaurant round as a loop of dishes that ends in a bill question. FixedUpdate moves the
 * dish to the table, prices it there and starts the routine that takes it to the client's mouth;
 * TrasPlato then serves another dish or calls up the bill panel. The tapped total goes through
 * CuentaFinalPulsada to Responder, which scores it and either ends the game or leads through a
 * countdown into the next bill. turnosJugados decides when a bill is complete, and rondasJugadas
 * which bill is being answered.
 */
#include "Scripts/Juegos/Inicial/AComerInicial.hpp"

#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"

namespace quivela {

namespace {
constexpr int kPuntosAcierto = 625;
constexpr int kPlatosPorCuenta = 5;
constexpr int kTotales = 4;
constexpr int kPreciosEnteros = 1;  // price family: whole prices 1 to 9
constexpr float kVelocidad = 1.f;
constexpr float kEsperaPanelCuenta = 0.75f;
constexpr float kEsperaTrasRespuesta = 0.7f;
}  // namespace

AComerInicial::AComerInicial()
    : ControladorEvaluacion({.juego = {.nombre = "AComerInicial",
                                       .reloj = std::nullopt,
                                       .fallo = PoliticaFallo::SinPuntos},
                             .cancion = "AComer",
                             .numero = 3}) {
    DeclararCamposRestaurante([this](const std::string& nombre, auto& ref) { field(nombre, ref); },
                              kCuentas, false);
    // The tapped button arrives as the sender, and a call without one is dropped because there is
    // no answer to judge.
    method("CuentaFinalPulsada", [this](const engine::MethodArgs& args) {
        if (args.sender) CuentaFinalPulsada(*args.sender);
    });
    // Invoke and the countdown reach these methods by name, so each string must match the one
    // passed there.
    method("SacarPanelCuentaFinal", [this] { SacarPanelCuentaFinal(); });
    method("SiguienteRonda", [this] { SiguienteRonda(); });
    method("JugarDesdeSigRonda", [this] { JugarDesdeSigRonda(); });
}

void AComerInicial::Awake() {
    ControladorEvaluacion::Awake();
    PrepararRestaurante(app());
    numeroRondasASacar = kPlatosPorCuenta;
    dificultadNumeros = kPreciosEnteros;
    numeroCuentasFinal = kTotales;
    velocidadPlatos = kVelocidad;
}

const std::string& AComerInicial::Idioma() const {
    return app().phrases().language();
}

void AComerInicial::AlJugar() {
    puntosGanadosPorAcierto = kPuntosAcierto;
    ServirPrimerPlato(app().random());
}

// The glide at the fixed rate; every dish is eaten.
void AComerInicial::FixedUpdate() {
    // A null result means there is no dish to handle in this step; pricing and eating start only
    // when a node comes back.
    engine::Node* plato = PasoPlatoAMesa();
    if (!plato) return;
    PonerPrecio(app().random(), -1, Idioma());
    StartRoutine(MoverPlato(app(), plato->handle(), bocaCliente, kDuracionPlato,
                            "ClienteComerTrigg", [this] { TrasPlato(); }));
}

void AComerInicial::TrasPlato() {
    // With five dishes a bill, the panel is due when the count equals 5. The test is for equality,
    // so a count that jumped past 5 would keep serving dishes.
    if (turnosJugados == numeroRondasASacar)
        Invoke("SacarPanelCuentaFinal", kEsperaPanelCuenta);
    else
        SacarNuevoPlato(app().random());
}

void AComerInicial::SacarPanelCuentaFinal() {
    MostrarPanelCuenta(app().random(), Idioma());
}

// Only the first tap on a bill panel counts; the third bill's answer ends the game at once.
void AComerInicial::CuentaFinalPulsada(engine::Node& boton) {
    if (acabado) return;
    // An empty result means the tap does not count, which is different from a wrong answer:
    // Responder runs only when there is a verdict.
    if (const auto acertada = JuzgarCuenta(boton, Idioma())) Responder(*acertada);
}

void AComerInicial::Responder(bool acierto) {
    if (acierto) {
        Sonar("respuestaCorrecta");
        SumarPuntosAcierto();
    } else {
        Sonar("respuestaIncorrecta");
    }
    MarcarCuenta(rondasJugadas, acierto);
    // Points are added above because AcabarJuego stores the score at once. rondasJugadas starts at
    // 1, so answers 1 and 2 schedule another round and answer 3 meets 3 >= 3 and ends the game.
    if (rondasJugadas >= kCuentas)
        AcabarJuego();
    else
        Invoke("SiguienteRonda", kEsperaTrasRespuesta);
    // Raised last, since both the bill's mark and the end test need the number of the bill just
    // answered.
    ++rondasJugadas;
}

void AComerInicial::SiguienteRonda() {
    Mostrar(PanelJuegoCuentaFinal, false);
    EmpezarCuentaAtras("JugarDesdeSigRonda");
}

// The bill starts afresh before its first dish glides in.
void AComerInicial::JugarDesdeSigRonda() {
    Mostrar(countDownInicial, false);
    Mostrar(panelJuego, true);
    Mostrar(panelJuegoRestaurante, true);
    EmpezarCuenta();
    SacarNuevoPlato(app().random());
}

}  // namespace quivela
