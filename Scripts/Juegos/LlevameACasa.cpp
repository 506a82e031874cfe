#include "Scripts/Juegos/LlevameACasa.hpp"

#include "Scripts/Juegos/ColoresRespuesta.hpp"
#include "Scripts/Juegos/NivelesLlevameACasa.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"

namespace quivela {

namespace {
constexpr engine::Color kMarcoBlanco{1, 1, 1, 1};
}  // namespace

LlevameACasa::LlevameACasa() : ControladorJuego({.nombre = "LlevameACasa", .reloj = 40.f}) {
    granjas.DeclararCampos(
        [this](const char* nombre, engine::Handle<engine::Node>& ref) { field(nombre, ref); });
    method("PulsaBotonIzquierdo", [this] { PulsaBotonIzquierdo(); });
    method("PulsaBotonDerecho", [this] { PulsaBotonDerecho(); });
    method("PulsaBotonAbajo", [this] { PulsaBotonAbajo(); });
    method("SubeNivelEnPartidaONoTrasFallo", [this] { SubeNivelEnPartidaONoTrasFallo(); });
}

void LlevameACasa::AlJugar() {
    if (auto* escena = app().scene()) granjas.BuscarAnimalCentral(*escena);
}

void LlevameACasa::RellenarJuegoInicial(int nivel) {
    const NivelLlevameACasa fila = NivelDeLlevameACasa(dificultadGeneral, nivel);
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
    granjas.Rellenar(app().random(), fila.animales, fila.animalesGranja);
    granjas.MostrarAnimalCentral(app().random());
}

// The points per hit always come from the stored level's threshold; only the divisor and
// the farms follow the in-play difficulty.
void LlevameACasa::RellenarJuegoCambioDificultad(int dificultadCambio) {
    const NivelLlevameACasa fila = NivelDeLlevameACasa(dificultadGeneral, dificultadCambio);
    granjas.VaciarGranjas();
    puntosGanadosPorAcierto = PuntosDelNivel(DivisorDeRecarga(dificultadGeneral, dificultadCambio));
    granjas.Rellenar(app().random(), fila.animales, fila.animalesGranja);
}

// ---- Answers ----

void LlevameACasa::PulsaBotonIzquierdo() {
    Responder(RespuestaGranja::Izquierda);
}
void LlevameACasa::PulsaBotonDerecho() {
    Responder(RespuestaGranja::Derecha);
}
void LlevameACasa::PulsaBotonAbajo() {
    Responder(RespuestaGranja::Ninguna);
}

void LlevameACasa::Responder(RespuestaGranja respuesta) {
    if (!jugando) return;
    if (granjas.EsAcierto(respuesta))
        Acierto();
    else
        Fallo();
}

void LlevameACasa::Acierto() {
    Sonar("respuestaCorrecta");
    SumarPuntosAcierto();
    ++turnosJugados;
    SubeNivelEnPartidaONoTrasAcierto();
}

void LlevameACasa::Fallo() {
    Sonar("respuestaIncorrecta");
    RestarPuntosFallo();
    granjas.PintarMarco(kRojoFallo);
    ++turnosJugados;
    granjas.MostrarBotones(false);
    Invoke("SubeNivelEnPartidaONoTrasFallo", tiempoFallo);
}

void LlevameACasa::SubeNivelEnPartidaONoTrasAcierto() {
    if (const auto d = DificultadDeRecarga(dificultadGeneral, nivelJuego, turnosJugados, true))
        RellenarJuegoCambioDificultad(*d);
    granjas.MostrarAnimalCentral(app().random());
}

// Runs also after the end of play (a miss in its last 0.4 s), but shows no buttons then.
void LlevameACasa::SubeNivelEnPartidaONoTrasFallo() {
    if (const auto d = DificultadDeRecarga(dificultadGeneral, nivelJuego, turnosJugados, false))
        RellenarJuegoCambioDificultad(*d);
    granjas.MostrarAnimalCentral(app().random());
    granjas.PintarMarco(kMarcoBlanco);
    if (!acabado) granjas.MostrarBotones(true);
}

void LlevameACasa::AlAcabarPartida() {
    granjas.MostrarBotones(false);
}

}  // namespace quivela
