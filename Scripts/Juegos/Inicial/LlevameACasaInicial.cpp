/*
 * Supplies the board, penalty and refill rule of a timed animal-sorting game, while the base
 * classes run its flow and answers.
 */
#include "Scripts/Juegos/Inicial/LlevameACasaInicial.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"

namespace quivela {

namespace {
constexpr int kPuntosAcierto = 125;
}  // namespace

LlevameACasaInicial::LlevameACasaInicial()
    : JuegoLlevameACasa(DefinicionEvaluacion{.juego = {.nombre = "LlevameACasaInicial",
                                                       .reloj = 25.f,
                                                       .fallo = PoliticaFallo::SinPuntos},
                                             .cancion = "LlevameACasa",
                                             .numero = 1}) {}

void LlevameACasaInicial::AlJugar() {
    // The central animal is looked up in the scene before MostrarAnimalCentral has to show it;
    // without a scene the lookup is skipped.
    if (auto* escena = app().scene()) granjas.BuscarAnimalCentral(*escena);
    puntosGanadosPorAcierto = kPuntosAcierto;
    granjas.Rellenar(app().random(), kAnimales, kAnimalesGranja);
    granjas.MostrarAnimalCentral(app().random());
}

void LlevameACasaInicial::RestarPuntosDelFallo() {
    RestarPuntosFijos();
}

// Every fourth answer, hit or miss.
void LlevameACasaInicial::RecargarSiToca(bool) {
    // True at 4, 8 and 12 answers, and also at 0, so the count matters at the moment of the call.
    if (turnosJugados % kRecargaCada == 0)
        granjas.Recargar(app().random(), kAnimales, kAnimalesGranja);
}

void LlevameACasaInicial::AlAcabar() {
    granjas.MostrarBotones(false);
}

}  // namespace quivela
