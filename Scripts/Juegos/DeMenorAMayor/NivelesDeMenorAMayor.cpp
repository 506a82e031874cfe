/*
 * Holds the level tables of the game and draws the numbers of a board from them. A level row gives
 * the count of numbers, the colour groups and a range row, which RangoDeNumeros turns into limits.
 * SacarGruposDeNumeros then works in two passes: it fixes the size of each group in turn, asking
 * Completable whether the later groups can still be filled, and only then draws the numbers of
 * each group from the range.
 */
#include "Scripts/Juegos/DeMenorAMayor/NivelesDeMenorAMayor.hpp"

#include <algorithm>
#include <numeric>

#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "engine/core/Random.hpp"

namespace quivela {

namespace {

using N = NivelDeMenorAMayor;

// Values follow the field order of NivelDeMenorAMayor: the first row is divisor 30, 8 numbers, 1
// colour, range row 1, unsigned. In both tables the signed ranges start at level 20.
constexpr N kRelax[30] = {
    {30, 8, 1, 1, false},  {31, 9, 1, 1, false},  {32, 10, 2, 1, false}, {34, 11, 2, 1, false},
    {35, 11, 2, 2, false}, {37, 11, 2, 2, false}, {39, 11, 2, 2, false}, {41, 11, 2, 2, false},
    {43, 12, 2, 2, false}, {45, 12, 2, 2, false}, {46, 12, 2, 2, false}, {47, 12, 2, 3, false},
    {48, 12, 2, 3, false}, {49, 12, 2, 3, false}, {50, 12, 2, 3, false}, {50, 12, 3, 3, false},
    {50, 12, 3, 3, false}, {51, 13, 3, 3, false}, {52, 13, 3, 3, false}, {52, 13, 3, 3, true},
    {53, 13, 3, 3, true},  {53, 14, 3, 3, true},  {53, 14, 3, 4, true},  {53, 14, 3, 4, true},
    {54, 14, 3, 4, true},  {55, 15, 3, 4, true},  {55, 15, 4, 4, true},  {55, 16, 4, 4, true},
    {56, 16, 4, 5, true},  {58, 17, 4, 5, true}};

constexpr N kDesafio[30] = {
    {45, 8, 1, 1, false},  {46, 9, 1, 1, false},  {46, 10, 2, 2, false}, {46, 11, 2, 2, false},
    {47, 12, 2, 2, false}, {47, 12, 2, 2, false}, {48, 13, 2, 3, false}, {48, 14, 2, 3, false},
    {48, 15, 2, 3, false}, {48, 16, 3, 3, false}, {49, 17, 3, 4, false}, {49, 17, 3, 4, false},
    {50, 17, 3, 4, false}, {50, 18, 3, 4, false}, {50, 19, 3, 4, false}, {48, 20, 3, 5, false},
    {48, 21, 3, 5, false}, {48, 22, 3, 5, false}, {48, 22, 3, 5, false}, {50, 23, 3, 5, true},
    {50, 23, 3, 6, true},  {50, 24, 4, 6, true},  {50, 25, 4, 6, true},  {50, 25, 4, 6, true},
    {50, 25, 4, 6, true},  {52, 25, 4, 7, true},  {52, 25, 4, 7, true},  {52, 25, 4, 8, true},
    {53, 25, 4, 8, true},  {54, 25, 4, 8, true}};

// Upper limits are exclusive: row 3 gives 1 to 49 unsigned and -50 to 49 signed, zero included.
// The three arrays share one index and must keep the same length.
constexpr int kMaximos[8] = {10, 30, 50, 70, 100, 150, 200, 300};
constexpr int kMinimosConSigno[8] = {-20, -30, -50, -70, -100, -150, -200, -300};
constexpr int kMaximosConSigno[8] = {20, 30, 50, 70, 100, 150, 200, 300};

// The exclusive upper bound of group i's size (0-based) in the drawing rule, given the sizes
// drawn before it; the last group takes what is left.
int CotaDelGrupo(int i, int colores, int numeros, const std::array<int, 4>& tamanos) {
    // Only the sizes before i are added, so trial values left by Completable in later places do no
    // harm.
    const int antes = std::accumulate(tamanos.begin(), tamanos.begin() + i, 0);
    const int resto = numeros - antes;
    // With 11 numbers in two colours the first group gets 1 to 9. With 12 in three, the first gets
    // 1 to 5; if it takes 5, the second gets 1 to 6. With 15 in four, the first gets 1 to 4; if it
    // takes 4, the bound for the second is 11 / 2 = 5, so again 1 to 4.
    switch (colores) {
        case 2:
            return numeros - 1;
        case 3:
            return i == 0 ? numeros / 2 : resto;
        default:
            return i == 0 ? numeros / 3 : resto / 2;
    }
}

// Whether the groups from i on can be drawn, every one between 1 and `valores` numbers.
bool Completable(int i, int colores, int numeros, int valores, std::array<int, 4>& tamanos) {
    const int antes = std::accumulate(tamanos.begin(), tamanos.begin() + i, 0);
    // The last group has no draw of its own: it must hold the whole remainder. With 11 numbers,
    // two colours and the 9 values of range row 1, a first group of 1 would leave 10, which does
    // not fit, so the first size must be at least 2.
    if (i == colores - 1) {
        const int ultimo = numeros - antes;
        return ultimo >= 1 && ultimo <= valores;
    }
    const int cota = CotaDelGrupo(i, colores, numeros, tamanos);
    for (int g = 1; g < cota && g <= valores; ++g) {
        tamanos[static_cast<std::size_t>(i)] = g;
        if (Completable(i + 1, colores, numeros, valores, tamanos)) return true;
    }
    return false;
}

}  // namespace

NivelDeMenorAMayor NivelDeDeMenorAMayor(int modo, int nivel) {
    const int fila = std::clamp(nivel, 1, 30) - 1;
    return (modo == 1 ? kRelax : kDesafio)[fila];
}

RangoNumeros RangoDeNumeros(int rango, bool negativos) {
    const int i = rango >= 1 && rango <= 8 ? rango - 1 : 7;
    return negativos ? RangoNumeros{kMinimosConSigno[i], kMaximosConSigno[i]}
                     : RangoNumeros{1, kMaximos[i]};
}

std::array<std::vector<int>, 4> SacarGruposDeNumeros(engine::Random& random, int numeros,
                                                     int colores, RangoNumeros rango) {
    colores = std::clamp(colores, 1, 4);
    // At least one value, so the clamp of the last size below gets valid limits.
    const int valores = std::max(rango.Valores(), 1);
    std::array<int, 4> tamanos{};
    for (int i = 0; i < colores - 1; ++i) {
        // The sizes the rule allows that leave the later groups drawable.
        std::vector<int> posibles;
        const int cota = CotaDelGrupo(i, colores, numeros, tamanos);
        for (int g = 1; g < cota && g <= valores; ++g) {
            tamanos[static_cast<std::size_t>(i)] = g;
            if (Completable(i + 1, colores, numeros, valores, tamanos)) posibles.push_back(g);
        }
        // Stays 1 when no size can be completed, so the group is still not empty.
        int g = 1;
        if (!posibles.empty()) {
            // The sizes were added in ascending order, so front and back are the limits. For 2 to
            // 9, 9 - 2 + 1 = 8 equals the count and one draw between the limits is enough; a list
            // with gaps is drawn by position instead.
            const bool seguidos =
                posibles.back() - posibles.front() + 1 == static_cast<int>(posibles.size());
            g = seguidos ? random.range(posibles.front(), posibles.back() + 1)
                         : posibles[static_cast<std::size_t>(
                               random.range(0, static_cast<int>(posibles.size())))];
        }
        tamanos[static_cast<std::size_t>(i)] = g;
    }
    const int antes = std::accumulate(tamanos.begin(), tamanos.begin() + colores - 1, 0);
    // With one colour the loop above does not run and the group takes every number, up to the
    // values available: 12 asked from 9 values gives 9.
    tamanos[static_cast<std::size_t>(colores - 1)] = std::clamp(numeros - antes, 1, valores);

    std::vector<int> todos(static_cast<std::size_t>(valores));
    std::iota(todos.begin(), todos.end(), rango.minimo);
    std::array<std::vector<int>, 4> grupos;
    for (int i = 0; i < colores; ++i) {
        // A fresh copy for each group lets two colours share a number, while one colour cannot
        // repeat it.
        std::vector<int> libres = todos;
        grupos[static_cast<std::size_t>(i)] =
            SortearHuecos(random, libres, tamanos[static_cast<std::size_t>(i)]);
        // The game takes the front of each list as the next number to tap, so the ascending order
        // is required.
        std::sort(grupos[static_cast<std::size_t>(i)].begin(),
                  grupos[static_cast<std::size_t>(i)].end());
    }
    return grupos;
}

}  // namespace quivela
