/*
 * Checks how a finished play is turned into an ordered list of store writes plus a summary: new
 * record, level up, coins earned and medal. Caso holds one play with the store as it was before
 * and the outcome expected. Liquidar turns it into DatosFinPartida, gives LiquidarPartida a reader
 * over that map, and returns the result for the tests to compare. Nothing is written back to the
 * map, so the list of changes is the whole effect under test. The table covers ordinary plays, and
 * the later tests cover a null catalogue entry, an unknown category and values at the int maximum.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Juegos/Flujo/LiquidacionPartida.hpp"
#include "Scripts/TablaNiveles.hpp"

namespace quivela {
namespace {

using Almacen = std::map<std::string, int>;
using Cambios = std::vector<CambioAlmacen>;

// The order of the three categories sets their weight: a play below its level costs the first 3,
// the second 2 and the third 1, while reaching the threshold gives 5, 3 and 1.
const Juegos kEncuentrame{1, "Encuentrame", "Concentracion", "Reaccion", "Memoria"};

// The first four fields after the name are the play and the store before it; the rest is what the
// settlement must return. Rows are filled by position, so a new field belongs at the end with a
// default, as medalla has, or existing rows shift.
struct Caso {
    const char* nombre;
    int modo, nivel, puntuacion;
    Almacen antes;
    // Each entry holds the value to store, not the difference: with 35 coins saved and 2 earned,
    // the entry is 37.
    Cambios cambios;
    bool nuevoRecord, subeNivel;
    // The best score after the play. It is empty for a mode that keeps no record, which differs
    // from a record of 0.
    std::optional<int> record;
    // Coins earned by this play alone, not the new balance.
    int monedas;
    bool medalla = false;
};

// Reads the inputs of the case and none of its expected fields, so tests that check the result by
// hand can fill those with anything. A null juego stands for a game with no catalogue entry.
LiquidacionPartida Liquidar(const Caso& c, const Juegos* juego = &kEncuentrame) {
    DatosFinPartida d;
    d.modo = c.modo;
    d.nivel = c.nivel;
    d.puntuacion = c.puntuacion;
    d.nombreJuego = "Encuentrame";
    d.juego = juego;
    d.umbrales = kUmbralesNivel;
    // The reader answers from the store as it was before the play, even after a change to the same
    // key has been listed. A category changed twice must therefore build on its pending value: 200
    // becomes 202 and then 204, although this lookup still says 200.
    return LiquidarPartida(d, [&](const std::string& clave, int porDefecto) {
        auto it = c.antes.find(clave);
        // A missing key yields the caller's default, so an empty store works as a first play: the
        // counter and the coins both start from 0 and end at 1.
        return it == c.antes.end() ? porDefecto : it->second;
    });
}

// Round starting values that make each change easy to read: 205 is a gain of 5, 197 a loss of 3.
// The counter goes from 3 to 4 in each case built on this map.
const Almacen kKVT200{{"KVTTotalConcentracionRelax", 200},
                      {"KVTTotalReaccionRelax", 200},
                      {"KVTTotalMemoriaRelax", 200},
                      {"Monedas", 35},
                      {"NumeroRateo", 3}};

// Takes base by value, so the shared constant stays as it is; a key present in both maps ends with
// the value from extra.
Almacen Con(Almacen base, const Almacen& extra) {
    for (const auto& [k, v] : extra) base[k] = v;
    return base;
}

// Coins add up as 1 for playing, 1 for a new record and 4 for reaching the threshold, so a Desafio
// play that does both earns 6. At level 30 the 4 coins still come but no level is written, and the
// same holds for a stored level of 45.
TEST(LiquidacionPartida, CasosDeFinDePartida) {
    // Category points come in up to two steps. The first depends on the score: below the level -3,
    // -2, -1; within its band +2, +1 and nothing for the third; at the threshold +5, +3, +1. The
    // second adds +2, +1 when a score above 0 equals or beats the record. A record at the
    // threshold thus takes the first category from 10 to 15 and then to 17. While training, each
    // step is also written to a second set of keys, right after the main one.
    const Caso casos[] = {
        {"primera partida a 0",
         1,
         1,
         0,
         {},
         {{"NumeroRateo", 1},
          {"Monedas", 1},
          {"KVTTotalConcentracionRelax", -3},
          {"KVTTotalReaccionRelax", -2},
          {"KVTTotalMemoriaRelax", -1}},
         false,
         false,
         0,
         1},
        {"nuevo record con bonus",
         1,
         1,
         500,
         kKVT200,
         {{"NumeroRateo", 4},
          {"EncuentrameRecordRelax", 500},
          {"Monedas", 37},
          {"KVTTotalConcentracionRelax", 202},
          {"KVTTotalReaccionRelax", 201},
          {"KVTTotalConcentracionRelax", 204},
          {"KVTTotalReaccionRelax", 202}},
         true,
         false,
         500,
         2},
        {"record igualado: bonus sin moneda",
         1,
         1,
         700,
         Con(kKVT200, {{"EncuentrameRecordRelax", 700}}),
         {{"NumeroRateo", 4},
          {"Monedas", 36},
          {"KVTTotalConcentracionRelax", 202},
          {"KVTTotalReaccionRelax", 201},
          {"KVTTotalConcentracionRelax", 204},
          {"KVTTotalReaccionRelax", 202}},
         false,
         false,
         700,
         1},
        {"umbral exacto sin record",
         1,
         3,
         3184,
         Con(kKVT200, {{"EncuentrameRecordRelax", 9000}}),
         {{"NumeroRateo", 4},
          {"NivelJuegoRelaxEncuentrame", 4},
          {"Monedas", 40},
          {"KVTTotalConcentracionRelax", 205},
          {"KVTTotalReaccionRelax", 203},
          {"KVTTotalMemoriaRelax", 201}},
         false,
         true,
         9000,
         5},
        {"umbral y record en Desafio",
         2,
         5,
         5638,
         {{"EncuentrameRecordDesafio", 3000}, {"KVTTotalConcentracionDesafio", 10}},
         {{"NumeroRateo", 1},
          {"EncuentrameRecordDesafio", 5638},
          {"NivelJuegoDesafioEncuentrame", 6},
          {"Monedas", 6},
          {"KVTTotalConcentracionDesafio", 15},
          {"KVTTotalReaccionDesafio", 3},
          {"KVTTotalMemoriaDesafio", 1},
          {"KVTTotalConcentracionDesafio", 17},
          {"KVTTotalReaccionDesafio", 4}},
         true,
         true,
         5638,
         6},
        {"bajo el nivel",
         1,
         10,
         500,
         Con(kKVT200, {{"EncuentrameRecordRelax", 20000}}),
         {{"NumeroRateo", 4},
          {"Monedas", 36},
          {"KVTTotalConcentracionRelax", 197},
          {"KVTTotalReaccionRelax", 198},
          {"KVTTotalMemoriaRelax", 199}},
         false,
         false,
         20000,
         1},
        {"de 29 a 30",
         1,
         29,
         78626,
         Con(kKVT200, {{"EncuentrameRecordRelax", 90000}}),
         {{"NumeroRateo", 4},
          {"NivelJuegoRelaxEncuentrame", 30},
          {"Monedas", 40},
          {"KVTTotalConcentracionRelax", 205},
          {"KVTTotalReaccionRelax", 203},
          {"KVTTotalMemoriaRelax", 201}},
         false,
         true,
         90000,
         5},
        {"nivel 30 sobre el umbral: medalla, el nivel se queda",
         1,
         30,
         84696,
         Con(kKVT200, {{"EncuentrameRecordRelax", 90000}}),
         {{"NumeroRateo", 4},
          {"Monedas", 40},
          {"KVTTotalConcentracionRelax", 205},
          {"KVTTotalReaccionRelax", 203},
          {"KVTTotalMemoriaRelax", 201}},
         false,
         false,
         90000,
         5,
         true},
        {"nivel 30 dentro de su banda",
         1,
         30,
         80000,
         Con(kKVT200, {{"EncuentrameRecordRelax", 90000}}),
         {{"NumeroRateo", 4},
          {"Monedas", 36},
          {"KVTTotalConcentracionRelax", 202},
          {"KVTTotalReaccionRelax", 201}},
         false,
         false,
         90000,
         1,
         true},
        {"entrenando: cada cambio dos veces",
         1,
         1,
         500,
         Con(kKVT200, {{"Entrenando", 1}, {"KVTEntrenoConcentracionRelax", 4}}),
         {{"NumeroRateo", 4},
          {"EncuentrameRecordRelax", 500},
          {"Monedas", 37},
          {"KVTTotalConcentracionRelax", 202},
          {"KVTEntrenoConcentracionRelax", 6},
          {"KVTTotalReaccionRelax", 201},
          {"KVTEntrenoReaccionRelax", 1},
          {"KVTTotalConcentracionRelax", 204},
          {"KVTEntrenoConcentracionRelax", 8},
          {"KVTTotalReaccionRelax", 202},
          {"KVTEntrenoReaccionRelax", 2}},
         true,
         false,
         500,
         2},
        {"entrenando con puntuacion 0",
         2,
         1,
         0,
         {{"Entrenando", 1}},
         {{"NumeroRateo", 1},
          {"Monedas", 1},
          {"KVTTotalConcentracionDesafio", -3},
          {"KVTEntrenoConcentracionDesafio", -3},
          {"KVTTotalReaccionDesafio", -2},
          {"KVTEntrenoReaccionDesafio", -2},
          {"KVTTotalMemoriaDesafio", -1},
          {"KVTEntrenoMemoriaDesafio", -1}},
         false,
         false,
         0,
         1},
        {"otro modo: solo monedas y contador",
         3,
         0,
         900,
         kKVT200,
         {{"NumeroRateo", 4}, {"Monedas", 36}},
         false,
         false,
         std::nullopt,
         1},
        {"nivel guardado fuera de la tabla",
         1,
         45,
         200000,
         {},
         {{"NumeroRateo", 1},
          {"EncuentrameRecordRelax", 200000},
          {"Monedas", 6},
          {"KVTTotalConcentracionRelax", 5},
          {"KVTTotalReaccionRelax", 3},
          {"KVTTotalMemoriaRelax", 1},
          {"KVTTotalConcentracionRelax", 7},
          {"KVTTotalReaccionRelax", 4}},
         true,
         false,
         200000,
         6},
    };
    for (const Caso& c : casos) {
        // Names the failing row, since all cases share the same expectations below.
        SCOPED_TRACE(c.nombre);
        const LiquidacionPartida r = Liquidar(c);
        // Vector equality checks order and repeats too: a category changed in two steps must
        // appear twice, and merging both into one final write would fail here.
        EXPECT_EQ(r.cambios, c.cambios);
        EXPECT_EQ(r.nuevoRecord, c.nuevoRecord);
        EXPECT_EQ(r.subeNivel, c.subeNivel);
        EXPECT_EQ(r.record, c.record);
        EXPECT_EQ(r.monedas, c.monedas);
        EXPECT_EQ(r.medalla, c.medalla);
        EXPECT_FALSE(r.sinEntradaCatalogo);
    }
}

// The record key can still be built because the name also travels in nombreJuego; the categories
// come from the entry alone, so their changes drop out. The 2 coins are 1 for the play and 1 for
// the record of 500.
TEST(LiquidacionPartida, SinEntradaDeCatalogoNoTocaKVT) {
    const Caso c{"", 1, 1, 500, {}, {}, false, false, 0, 0};
    const LiquidacionPartida r = Liquidar(c, nullptr);
    EXPECT_TRUE(r.sinEntradaCatalogo);
    const Cambios esperados{{"NumeroRateo", 1}, {"EncuentrameRecordRelax", 500}, {"Monedas", 2}};
    EXPECT_EQ(r.cambios, esperados);
}

// An unknown category loses its own change and leaves the others alone. Weights stay tied to
// position: the third category still loses 1 and does not move up to the 2 of the skipped one.
TEST(LiquidacionPartida, CategoriaDesconocidaNoCambiaNada) {
    const Juegos raro{1, "Encuentrame", "Concentracion", "Nada", "Memoria"};
    const Caso c{"", 1, 1, 0, {}, {}, false, false, 0, 0};
    const Cambios esperados{{"NumeroRateo", 1},
                            {"Monedas", 1},
                            {"KVTTotalConcentracionRelax", -3},
                            {"KVTTotalMemoriaRelax", -1}};
    EXPECT_EQ(Liquidar(c, &raro).cambios, esperados);
}

// Both sums would pass the int maximum by 1 and must stay at it instead. Mode 3 keeps categories
// and records out, which leaves just these two writes.
TEST(LiquidacionPartida, SumasNoDesbordan) {
    const Caso c{"",
                 3,
                 0,
                 0,
                 {{"Monedas", 2147483647}, {"NumeroRateo", 2147483647}},
                 {},
                 false,
                 false,
                 std::nullopt,
                 0};
    const Cambios esperados{{"NumeroRateo", 2147483647}, {"Monedas", 2147483647}};
    EXPECT_EQ(Liquidar(c).cambios, esperados);
}

// A stored level at the int maximum is past the table: a score of 0 earns only the play's own
// coin, no level-up coins.
TEST(LiquidacionPartida, NivelAlMaximoDeInt) {
    // The next level, INT_MAX + 1, does not fit in an int, so the level has to be bounded before
    // anything is added to it.
    const Caso c{"", 1, INT_MAX, 0, kKVT200, {}, false, false, 0, 0};
    const LiquidacionPartida r = Liquidar(c);
    EXPECT_FALSE(r.subeNivel);
    EXPECT_EQ(r.monedas, 1);
    // The play counts as one below its level: the categories fall from 200 by 3, 2 and 1.
    const Cambios esperados{{"NumeroRateo", 4},
                            {"Monedas", 36},
                            {"KVTTotalConcentracionRelax", 197},
                            {"KVTTotalReaccionRelax", 198},
                            {"KVTTotalMemoriaRelax", 199}};
    EXPECT_EQ(r.cambios, esperados);
}

}  // namespace
}  // namespace quivela
