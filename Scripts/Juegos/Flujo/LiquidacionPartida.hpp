#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Scripts/Juegos.hpp"

namespace quivela {

// What the end of a play works from.
struct DatosFinPartida {
    int modo = 0;   // 1 Relax, 2 Desafio; anything else stores only coins and the count
    int nivel = 0;  // the level the play used
    int puntuacion = 0;
    int monedasADar = 1;  // coins of the play before the end adds its own
    std::string nombreJuego;
    const Juegos* juego = nullptr;  // its catalogue entry; null when the scene has none
    std::span<const int> umbrales;  // the level-threshold table
};

// One store write.
struct CambioAlmacen {
    std::string clave;
    int valor = 0;
    friend bool operator==(const CambioAlmacen&, const CambioAlmacen&) = default;
};

// The end of play: the store writes in their order, and what the final panel shows.
struct LiquidacionPartida {
    std::vector<CambioAlmacen> cambios;
    bool nuevoRecord = false;         // the new-record badge
    bool umbralAlcanzado = false;     // the score reached the next level's threshold
    bool subeNivel = false;           // ... and the stored level went up (level 29 or below)
    std::optional<int> record;        // the record label (modes 1 and 2 only)
    int monedas = 0;                  // coins the play paid
    bool medalla = false;             // top level: the medal instead of the bar
    bool sinEntradaCatalogo = false;  // the KVT steps were skipped
};

// Reads a stored integer with its default.
using LectorAlmacen = std::function<int(const std::string& clave, int porDefecto)>;

// Works out the end of a play against the store as `leer` sees it before the end. Later reads
// of a key see the changes made earlier in the same settlement, so applying `cambios` in order
// gives the store the end of play leaves. Writes: "NumeroRateo", then in modes 1 and 2 the
// record and the level, then "Monedas", then the KVT changes of the three categories (each
// total followed by its training delta while "Entrenando" reads 1) and the record bonus.
LiquidacionPartida LiquidarPartida(const DatosFinPartida& datos, const LectorAlmacen& leer);

}  // namespace quivela
