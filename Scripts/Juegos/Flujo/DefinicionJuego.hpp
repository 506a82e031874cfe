#pragma once
#include <optional>
#include <string>

namespace quivela {

// How a miss scores.
enum class PoliticaFallo {
    Esquema,    // the deduction by mode and level (ReglasPuntuacion), clamped at 0
    SinPuntos,  // a miss takes no points and sets no trigger
    SinFallos,  // the game has no misses at all
};

// What pause holds.
enum class PoliticaPausa {
    SoloBandera,       // only the clock and board taps stop; effects already running finish
    TiempoEscalaCero,  // the time scale goes to 0: routines, delayed calls and motion stop too
};

// The fixed facts a game gives its flow, e.g. {.nombre = "Stop", .reloj = 60.f,
// .bonusAcierto = 1}. Name the fields in this order (give .reloj = std::nullopt before later
// fields when there is no clock, or -Wextra warns).
struct DefinicionJuego {
    std::string nombre;          // catalogue name: its scene and the <Game> of its keys
    std::optional<float> reloj;  // clock length in seconds; none: no clock at all
    int bonusAcierto = 0;        // points a hit adds beyond puntosGanadosPorAcierto
    PoliticaFallo fallo = PoliticaFallo::Esquema;
    PoliticaPausa pausa = PoliticaPausa::SoloBandera;
};

// Where a play stands. `jugando` is true exactly in Jugando.
enum class EstadoJuego { NoEmpezado, Jugando, EnPausa, EnTransicion, Acabado };

}  // namespace quivela
