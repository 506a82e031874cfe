#include "Scripts/Juegos/TodoEnOrden.hpp"

#include "Scripts/Juegos/NivelesTodoEnOrden.hpp"
#include "engine/core/App.hpp"

namespace quivela {

namespace {

constexpr float kEsperaDecision = 1.f;
constexpr float kEsperaSiguiente = 0.75f;
constexpr int kRondas = 5;

}  // namespace

TodoEnOrden::TodoEnOrden()
    : ControladorJuego({.nombre = "TodoEnOrden",
                        .reloj = std::nullopt,
                        .fallo = PoliticaFallo::SinPuntos,
                        .pausa = PoliticaPausa::TiempoEscalaCero}) {
    DeclararCamposPantalla([this](const std::string& nombre, auto& ref) { field(nombre, ref); },
                           kRondas, true);
    method("ObjetoClicado", [this](const engine::MethodArgs& args) {
        if (args.sender) ObjetoClicado(*args.sender);
    });
    method("Acierto", [this] { Acierto(); });
    method("Fallo", [this] { Fallo(); });
    method("AcabarOSiguiente", [this] { AcabarOSiguiente(); });
}

void TodoEnOrden::InicioPropio() {
    PrepararPantalla();
}

// ---- Round set-up and show ----

void TodoEnOrden::RellenarJuegoInicial(int nivel) {
    const NivelTodoEnOrden fila = NivelDeTodoEnOrden(dificultadGeneral, nivel);
    numeroObjetosAMemorizar = fila.secuencia;
    numeroObjetosDiferentes = fila.diferentes;
    numeroFilasRespuestas = fila.filas;
    velocidadPasarObjetos = fila.fundido;
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
    // Taps wait for the answer phase.
    EmpezarTransicion();
    PrepararRonda(app().random());
    StartRoutine(MostrarImagenesAMemorizar(app().time(), listaImagenesAMemorizar,
                                           velocidadPasarObjetos, [this] { AcabarTransicion(); }));
}

// ---- Taps ----

// A tap counts only in the answer phase and inside the sequence.
void TodoEnOrden::ObjetoClicado(engine::Node& boton) {
    if (!jugando) return;
    const auto toque = AnadirRespuesta(boton);
    if (toque == RespuestaSecuencia::Toque::Ignorado) return;
    fallado = toque == RespuestaSecuencia::Toque::Mal;
    if (fallado) {
        EmpezarTransicion();
        MostrarFilas(false);
        Sonar("respuestaIncorrecta");
        Invoke("Fallo", kEsperaDecision);
        return;
    }
    Sonar("respuestaCorrecta");
    if (toque == RespuestaSecuencia::Toque::Completa) {
        EmpezarTransicion();
        MostrarFilas(false);
        Invoke("Acierto", kEsperaDecision);
    }
}

void TodoEnOrden::Acierto() {
    SumarPuntosAcierto();
    MarcarRonda(true);
}

void TodoEnOrden::Fallo() {
    MarcarRonda(false);
}

void TodoEnOrden::MarcarRonda(bool acierto) {
    if (turnosJugados < kRondas) PantallaTodoEnOrden::MarcarRonda(turnosJugados, acierto);
    ++turnosJugados;
    Invoke("AcabarOSiguiente", kEsperaSiguiente);
}

void TodoEnOrden::AcabarOSiguiente() {
    if (turnosJugados >= kRondas)
        AcabarJuego();
    else
        EmpezarNuevaRonda();
}

void TodoEnOrden::EmpezarNuevaRonda() {
    VaciarRonda();
    AcabarTransicion();  // the decision's
    RellenarJuegoInicial(nivelJuego);
}

}  // namespace quivela
