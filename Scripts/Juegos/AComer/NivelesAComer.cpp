/*
 * Two constant tables give the difficulty curve of AComer, one row per level and one table per
 * mode, and each mode has a spare row for levels outside the table. NivelDeAComer hands all four
 * to FilaDeNivel and returns the chosen row by value, so callers can change their copy freely.
 */
#include "Scripts/Juegos/AComer/NivelesAComer.hpp"

#include "Scripts/Juegos/Flujo/FilaDeNivel.hpp"

namespace quivela {

namespace {

// Values follow the field order of NivelAComer: {4, 6, 2, 4, 1.0f, true} is divisor 4, six dishes,
// price family 2, four totals, speed 1.0 and the bin in use. The bin starts at the sixth row. The
// fourth value must stay 4, 6 or 8, or MostrarPanelCuenta fills in no totals.
constexpr NivelAComer kRelax[kNivelMaximo] = {
    {3, 5, 1, 4, 1.0f, false}, {3, 5, 1, 4, 1.0f, false}, {3, 5, 1, 4, 1.0f, false},
    {4, 6, 1, 4, 1.0f, false}, {4, 6, 1, 4, 1.0f, false}, {4, 6, 2, 4, 1.0f, true},
    {4, 6, 2, 6, 1.0f, true},  {4, 5, 2, 6, 1.0f, true},  {4, 5, 2, 6, 1.0f, true},
    {4, 5, 3, 6, 1.0f, true},  {4, 6, 3, 8, 1.2f, true},  {4, 6, 3, 8, 1.2f, true},
    {4, 6, 3, 8, 1.2f, true},  {4, 6, 3, 8, 1.2f, true},  {4, 7, 3, 8, 1.2f, true},
    {4, 7, 3, 8, 1.2f, true},  {4, 7, 3, 8, 1.2f, true},  {4, 7, 3, 8, 1.2f, true},
    {4, 7, 3, 8, 1.2f, true},  {4, 7, 3, 8, 1.2f, true},  {4, 7, 3, 8, 1.2f, true},
    {4, 6, 3, 8, 1.2f, true},  {4, 6, 4, 8, 1.2f, true},  {4, 6, 4, 8, 1.2f, true},
    {4, 6, 4, 8, 1.3f, true},  {5, 7, 4, 8, 1.3f, true},  {5, 7, 4, 8, 1.3f, true},
    {5, 7, 4, 8, 1.3f, true},  {5, 7, 4, 8, 1.3f, true},  {5, 8, 5, 8, 1.3f, true},
};
// Nine dishes, one more than the longest row of the table.
constexpr NivelAComer kRelaxOtro{5, 9, 5, 8, 1.3f, true};

// Starts at speed 1.3, which kRelax reaches only at its 25th row, and brings the bin in one row
// earlier, at the fifth.
constexpr NivelAComer kDesafio[kNivelMaximo] = {
    {3, 5, 1, 4, 1.3f, false}, {3, 6, 1, 4, 1.3f, false}, {4, 5, 2, 4, 1.3f, false},
    {4, 6, 2, 6, 1.3f, false}, {4, 6, 2, 6, 1.3f, true},  {4, 7, 3, 6, 1.3f, true},
    {4, 7, 3, 6, 1.4f, true},  {4, 5, 3, 8, 1.4f, true},  {4, 5, 3, 8, 1.4f, true},
    {4, 6, 3, 8, 1.4f, true},  {4, 6, 4, 8, 1.4f, true},  {4, 7, 4, 8, 1.4f, true},
    {4, 5, 4, 8, 1.4f, true},  {4, 5, 4, 8, 1.4f, true},  {4, 6, 4, 8, 1.4f, true},
    {4, 6, 4, 8, 1.4f, true},  {4, 7, 4, 8, 1.4f, true},  {4, 7, 4, 8, 1.4f, true},
    {4, 8, 4, 8, 1.4f, true},  {5, 9, 4, 8, 1.5f, true},  {5, 5, 5, 8, 1.5f, true},
    {5, 6, 5, 8, 1.5f, true},  {5, 6, 5, 8, 1.6f, true},  {5, 7, 5, 8, 1.6f, true},
    {5, 7, 5, 8, 1.6f, true},  {5, 9, 5, 8, 1.6f, true},  {5, 5, 6, 8, 1.6f, true},
    {5, 6, 6, 8, 1.6f, true},  {5, 7, 6, 8, 1.7f, true},  {5, 10, 6, 8, 1.8f, true},
};
constexpr NivelAComer kDesafioOtro{5, 11, 6, 8, 1.9f, true};

}  // namespace

NivelAComer NivelDeAComer(int modo, int nivel) {
    return FilaDeNivel(modo, nivel, kRelax, kDesafio, kRelaxOtro, kDesafioOtro);
}

}  // namespace quivela
