/*
 * Sets up a short memory game without a clock: the base class receives the number of rounds, and
 * this class supplies the fixed difficulty of each.
 */
#include "Scripts/Juegos/Inicial/TodoEnOrdenInicial.hpp"

namespace quivela {

namespace {
constexpr int kRondas = 3;
constexpr int kPuntosAcierto = 500;
constexpr int kLongitud = 5;
constexpr int kDiferentes = 4;
constexpr float kFundido = 1.75f;
}  // namespace

TodoEnOrdenInicial::TodoEnOrdenInicial()
    : JuegoTodoEnOrden(DefinicionEvaluacion{.juego = {.nombre = "TodoEnOrdenInicial",
                                                      .reloj = std::nullopt,
                                                      .fallo = PoliticaFallo::SinPuntos},
                                            .cancion = "TodoEnOrden",
                                            .numero = 4},
                       kRondas, false) {}

void TodoEnOrdenInicial::Awake() {
    // The base wakes first, before the screen is prepared.
    JuegoTodoEnOrden::Awake();
    PrepararPantalla();
}

void TodoEnOrdenInicial::AlJugar() {
    EmpezarRonda();
}

// Five objects to memorise with four different ones means at least one appears twice. The points
// are set here too, ahead of the round's answer.
void TodoEnOrdenInicial::PrepararRondaDelJuego() {
    puntosGanadosPorAcierto = kPuntosAcierto;
    numeroObjetosAMemorizar = kLongitud;
    numeroObjetosDiferentes = kDiferentes;
    numeroFilasRespuestas = 1;
    velocidadPasarObjetos = kFundido;
}

}  // namespace quivela
