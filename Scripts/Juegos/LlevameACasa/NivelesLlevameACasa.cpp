/*
 * Holds the difficulty tables and decides after which answers the farms are refilled, and how
 * hard. A refill is looked up in three steps: the kind of answer and the mode choose a calendar,
 * the stored level chooses its row, and the first entry matching the answer count gives the offset
 * to add to the level. The resulting difficulty then indexes the farm and divisor tables. Hits and
 * misses share one count, but each reads its own calendar.
 */
#include "Scripts/Juegos/LlevameACasa/NivelesLlevameACasa.hpp"

#include "Scripts/Juegos/Flujo/FilaNivel.hpp"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace quivela {

namespace {

using N = NivelLlevameACasa;

// Each row is pool size, animals per farm, divisor. In both tables the pool is larger than twice
// the animals per farm, so some animal is always in neither farm, and no farm needs more than its
// 6 holders.
constexpr N kRelax[30] = {{3, 1, 24},  {3, 1, 25},  {4, 1, 25},  {4, 1, 25},  {6, 2, 24},
                          {6, 2, 24},  {6, 2, 24},  {6, 2, 25},  {9, 3, 25},  {9, 3, 25},
                          {9, 3, 25},  {9, 3, 25},  {11, 4, 25}, {11, 4, 25}, {12, 4, 25},
                          {13, 5, 25}, {13, 5, 25}, {14, 5, 25}, {14, 5, 25}, {14, 5, 25},
                          {15, 5, 26}, {16, 6, 26}, {16, 6, 26}, {16, 6, 27}, {17, 6, 28},
                          {17, 6, 28}, {17, 6, 29}, {18, 6, 30}, {18, 6, 31}, {20, 6, 32}};

constexpr N kDesafio[30] = {{3, 1, 30},  {3, 1, 35},  {4, 1, 40},  {4, 1, 41},  {6, 2, 41},
                            {6, 2, 41},  {9, 3, 40},  {9, 3, 41},  {11, 4, 40}, {11, 4, 41},
                            {12, 4, 41}, {13, 5, 40}, {13, 5, 40}, {17, 6, 41}, {20, 6, 41},
                            {20, 6, 41}, {20, 6, 41}, {20, 6, 41}, {20, 6, 41}, {20, 6, 41},
                            {20, 6, 41}, {20, 6, 41}, {20, 6, 41}, {20, 6, 42}, {20, 6, 42},
                            {20, 6, 42}, {20, 6, 42}, {20, 6, 42}, {20, 6, 42}, {20, 6, 45}};

// Relax refill divisors by d = 1 to 30.
constexpr int kDivisorRecargaRelax[30] = {28, 29, 30, 31, 32, 33, 33, 34, 34, 35,
                                          35, 35, 35, 36, 36, 36, 36, 36, 37, 37,
                                          37, 37, 38, 38, 38, 38, 38, 38, 38, 39};

// The row of a level or a difficulty outside 1 to 30 is the nearest one's.
int Fila(int nivel) {
    // Only the level number is read from the result, so the fixed mode 1 serves the tables of both
    // modes.
    return FilaDeNivel(1, nivel).nivel - 1;
}

// One entry of a schedule row: when it matches t, the refill is at L + `mas`.
struct Entrada {
    enum Tipo { En, Multiplos, DesdeEn, Siempre } tipo;
    int t = 0;  // En: t equals it; Multiplos: t is a multiple; DesdeEn: t at least it
    int mas = 0;
    bool Vale(int turno) const {
        switch (tipo) {
            case En:
                return turno == t;
            case Multiplos:
                // A Multiplos entry needs a nonzero t, as this divides by it.
                return turno % t == 0;
            case DesdeEn:
                return turno >= t;
            case Siempre:
                return true;
        }
        return false;
    }
};

// A row: the levels it covers and its entries, tried in order.
struct FilaCalendario {
    int desde, hasta;
    std::vector<Entrada> entradas;
};

using E = Entrada;
// An offset of 0 refills at the stored level itself: new animals, same difficulty.
const E kPares{E::Multiplos, 2, 0};
const E kCadaT{E::Siempre, 0, 0};

// The exact entry must come first, because the multiple matches that count too. Paso(10, 10)
// refills at L on answer 10 and at L + 1 on answers 20, 30 and so on.
std::vector<Entrada> Paso(int primero, int multiplo) {
    return {{E::En, primero, 0}, {E::Multiplos, multiplo, 1}};
}

const std::vector<FilaCalendario>& TrasAciertoRelax() {
    // Built on the first call and then shared by reference. The rows cover 1 to 30 without gaps; a
    // level left out would never get a refill.
    static const std::vector<FilaCalendario> filas{
        {1, 2, Paso(10, 10)}, {3, 4, Paso(8, 8)},   {5, 11, Paso(6, 6)}, {12, 15, Paso(5, 5)},
        {16, 20, Paso(4, 4)}, {21, 23, Paso(3, 3)}, {24, 27, {kPares}},  {28, 30, {kCadaT}}};
    return filas;
}

// Levels 1 to 12, the same after a Desafio hit and after a miss in either mode.
std::vector<FilaCalendario> HastaEl12() {
    return {{1, 2, Paso(10, 10)},
            {3, 4, Paso(8, 8)},
            {5, 7, Paso(6, 6)},
            {8, 11, Paso(5, 5)},
            {12, 12, {{E::En, 4, 0}, {E::En, 8, 1}, {E::Multiplos, 4, 2}}}};
}

// Takes the rows by value and returns the extended list, so the two calendars built on HastaEl12
// do not affect each other.
std::vector<FilaCalendario> Con(std::vector<FilaCalendario> filas,
                                std::initializer_list<FilaCalendario> mas) {
    filas.insert(filas.end(), mas);
    return filas;
}

const std::vector<FilaCalendario>& TrasAciertoDesafio() {
    static const std::vector<FilaCalendario> filas = Con(
        HastaEl12(), {{13, 16, {{E::En, 3, 0}, {E::En, 6, 1}, {E::En, 9, 2}, {E::Multiplos, 4, 2}}},
                      {17, 24, {kPares}},
                      {25, 30, {kCadaT}}});
    return filas;
}

const std::vector<FilaCalendario>& TrasFallo() {
    // At level 13 a miss refills at L on answer 3, at L + 1 on 6 and at L + 2 on 9 and on every
    // count from 10. From level 14 every miss refills at L.
    static const std::vector<FilaCalendario> filas = Con(
        HastaEl12(), {{13, 13, {{E::En, 3, 0}, {E::En, 6, 1}, {E::En, 9, 2}, {E::DesdeEn, 10, 2}}},
                      {14, 30, {kCadaT}}});
    return filas;
}

}  // namespace

NivelLlevameACasa NivelDeLlevameACasa(int modo, int nivel) {
    return (FilaDeNivel(modo, nivel).relax ? kRelax : kDesafio)[Fila(nivel)];
}

int DivisorDeRecarga(int modo, int dificultad) {
    return FilaDeNivel(modo, dificultad).relax ? kDivisorRecargaRelax[Fila(dificultad)]
                                               : kDesafio[Fila(dificultad)].divisor;
}

std::optional<int> DificultadDeRecarga(int modo, int nivel, int turno, bool acierto) {
    const int l = std::clamp(nivel, 1, 30);
    // The mode matters only after a hit; misses use one calendar for both modes.
    const auto& filas =
        !acierto ? TrasFallo() : (modo == 1 ? TrasAciertoRelax() : TrasAciertoDesafio());
    for (const FilaCalendario& fila : filas) {
        if (l < fila.desde || l > fila.hasta) continue;
        // The check on turno keeps a count of 0 from refilling, since 0 is a multiple of any t and
        // Siempre matches everything. The highest sum in these calendars is 24, from level 23 plus
        // 1, so the upper clamp matters only if larger offsets or higher levels are added.
        for (const Entrada& e : fila.entradas)
            if (turno >= 1 && e.Vale(turno)) return std::clamp(l + e.mas, 1, 30);
        // The level's row was found but no entry matched: at Relax level 5, a hit on answer 7 is
        // neither 6 nor a multiple of 6, so the farms stay and only the central animal changes.
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace quivela
