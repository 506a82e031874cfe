/*
 * Fits one game's settings into the round logic of JuegoTodoEnOrden: five rounds, two button rows
 * and no clock. InicioPropio prepares the screen, RellenarJuegoInicial starts the first round, and
 * each round calls back for its parameters before drawing.
 */
#include "Scripts/Juegos/TodoEnOrden.hpp"

#include "Scripts/Juegos/TodoEnOrden/NivelesTodoEnOrden.hpp"

namespace quivela {

TodoEnOrden::TodoEnOrden()
    : JuegoTodoEnOrden(DefinicionJuego{.nombre = "TodoEnOrden",
                                       .reloj = std::nullopt,
                                       .fallo = PoliticaFallo::SinPuntos,
                                       .pausa = PoliticaPausa::TiempoEscalaCero},
                       5, true) {}

void TodoEnOrden::InicioPropio() {
    PrepararPantalla();
}

// The level comes from nivelJuego when the round is prepared, not from this argument.
void TodoEnOrden::RellenarJuegoInicial(int) {
    EmpezarRonda();
}

// Every round reads the row of the play's level.
void TodoEnOrden::PrepararRondaDelJuego() {
    const NivelTodoEnOrden fila = NivelDeTodoEnOrden(dificultadGeneral, nivelJuego);
    numeroObjetosAMemorizar = fila.secuencia;
    numeroObjetosDiferentes = fila.diferentes;
    numeroFilasRespuestas = fila.filas;
    velocidadPasarObjetos = fila.fundido;
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
}

}  // namespace quivela
