/*
 * Ties the farms to the full game flow: it supplies the first fill, the refills and the miss
 * deduction that the shared answer code calls. The stored level selects the first farms, and the
 * refill schedule then picks the difficulty of each later fill.
 */
#include "Scripts/Juegos/LlevameACasa.hpp"

#include "Scripts/Juegos/LlevameACasa/NivelesLlevameACasa.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"

namespace quivela {

LlevameACasa::LlevameACasa()
    : JuegoLlevameACasa(DefinicionJuego{.nombre = "LlevameACasa", .reloj = 40.f}) {}

void LlevameACasa::AlJugar() {
    if (auto* escena = app().scene()) granjas.BuscarAnimalCentral(*escena);
}

void LlevameACasa::RellenarJuegoInicial(int nivel) {
    const NivelLlevameACasa fila = NivelDeLlevameACasa(dificultadGeneral, nivel);
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
    granjas.Rellenar(app().random(), fila.animales, fila.animalesGranja);
    // Must follow the fill, because the central animal is drawn from the pool that Rellenar
    // builds.
    granjas.MostrarAnimalCentral(app().random());
}

// The points per hit always come from the stored level's threshold; only the divisor and
// the farms follow the in-play difficulty.
void LlevameACasa::RellenarJuegoCambioDificultad(int dificultadCambio) {
    const NivelLlevameACasa fila = NivelDeLlevameACasa(dificultadGeneral, dificultadCambio);
    granjas.VaciarGranjas();
    // Not fila.divisor, since Relax has separate refill divisors: difficulty 1 starts with 24 but
    // refills with 28.
    puntosGanadosPorAcierto = PuntosDelNivel(DivisorDeRecarga(dificultadGeneral, dificultadCambio));
    // The central animal is not redrawn here; the caller of RecargarSiToca does that next, from
    // the new pool.
    granjas.Rellenar(app().random(), fila.animales, fila.animalesGranja);
}

void LlevameACasa::RestarPuntosDelFallo() {
    RestarPuntosFallo();
}

void LlevameACasa::RecargarSiToca(bool acierto) {
    if (const auto d = DificultadDeRecarga(dificultadGeneral, nivelJuego, turnosJugados, acierto))
        RellenarJuegoCambioDificultad(*d);
}

void LlevameACasa::AlAcabarPartida() {
    granjas.MostrarBotones(false);
}

}  // namespace quivela
