#include "Scripts/Juegos/Inicial/LlevameACasaInicial.hpp"

#include "Scripts/Juegos/ColoresRespuesta.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"

namespace quivela {

namespace {
constexpr engine::Color kMarcoBlanco{1, 1, 1, 1};
constexpr int kPuntosAcierto = 125;
}  // namespace

LlevameACasaInicial::LlevameACasaInicial()
    : ControladorEvaluacion({.juego = {.nombre = "LlevameACasaInicial",
                                       .reloj = 25.f,
                                       .fallo = PoliticaFallo::SinPuntos},
                             .cancion = "LlevameACasa",
                             .numero = 1}) {
    granjas.DeclararCampos(
        [this](const char* nombre, engine::Handle<engine::Node>& ref) { field(nombre, ref); });
    method("PulsaBotonIzquierdo", [this] { PulsaBotonIzquierdo(); });
    method("PulsaBotonDerecho", [this] { PulsaBotonDerecho(); });
    method("PulsaBotonAbajo", [this] { PulsaBotonAbajo(); });
    method("SubeNivelEnPartidaONoTrasFallo", [this] { SubeNivelEnPartidaONoTrasFallo(); });
}

void LlevameACasaInicial::AlJugar() {
    if (auto* escena = app().scene()) granjas.BuscarAnimalCentral(*escena);
    puntosGanadosPorAcierto = kPuntosAcierto;
    granjas.Rellenar(app().random(), kAnimales, kAnimalesGranja);
    granjas.MostrarAnimalCentral(app().random());
}

void LlevameACasaInicial::PulsaBotonIzquierdo() {
    Responder(RespuestaGranja::Izquierda);
}
void LlevameACasaInicial::PulsaBotonDerecho() {
    Responder(RespuestaGranja::Derecha);
}
void LlevameACasaInicial::PulsaBotonAbajo() {
    Responder(RespuestaGranja::Ninguna);
}

void LlevameACasaInicial::Responder(RespuestaGranja respuesta) {
    if (!jugando) return;
    if (granjas.EsAcierto(respuesta))
        Acierto();
    else
        Fallo();
}

void LlevameACasaInicial::Acierto() {
    Sonar("respuestaCorrecta");
    SumarPuntosAcierto();
    ++turnosJugados;
    SubeNivelEnPartidaONoTrasAcierto();
}

void LlevameACasaInicial::Fallo() {
    Sonar("respuestaIncorrecta");
    RestarPuntosFijos();
    granjas.PintarMarco(kRojoFallo);
    ++turnosJugados;
    granjas.MostrarBotones(false);
    Invoke("SubeNivelEnPartidaONoTrasFallo", tiempoFallo);
}

void LlevameACasaInicial::RecargarSiToca() {
    if (turnosJugados % kRecargaCada == 0)
        granjas.Recargar(app().random(), kAnimales, kAnimalesGranja);
}

void LlevameACasaInicial::SubeNivelEnPartidaONoTrasAcierto() {
    RecargarSiToca();
    granjas.MostrarAnimalCentral(app().random());
}

// Runs also after the end of play (a miss in its last 0.4 s), but shows no buttons then.
void LlevameACasaInicial::SubeNivelEnPartidaONoTrasFallo() {
    RecargarSiToca();
    granjas.MostrarAnimalCentral(app().random());
    granjas.PintarMarco(kMarcoBlanco);
    if (!acabado) granjas.MostrarBotones(true);
}

void LlevameACasaInicial::AlAcabar() {
    granjas.MostrarBotones(false);
}

}  // namespace quivela
