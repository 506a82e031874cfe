#pragma once
#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {
class Random;
}

namespace quivela {

// The Descubreme board: a hidden code of up to 5 colours, attempt rows of 5 slots and a
// palette of up to 7 colours. Colours are known by their id, 1 to 7; 0 is an empty slot.
inline constexpr int kColoresDescubreme = 7;
inline constexpr int kHuecosFila = 5;
inline constexpr int kFilasIntento = 10;
inline constexpr int kHuecosTablero = kHuecosFila * kFilasIntento;

// verde, azul, naranja, lila, granate, azulClaro, magenta.
inline constexpr std::array<engine::Color8, kColoresDescubreme> kColoresCodigo{{
    {0, 128, 55, 255},
    {51, 52, 164, 255},
    {255, 130, 0, 255},
    {109, 0, 108, 255},
    {182, 31, 26, 255},
    {73, 195, 216, 255},
    {255, 101, 230, 255},
}};
// An empty slot and an unrevealed code position: 234, 234, 234.
inline constexpr engine::Color8 kBlancoDefecto{234, 234, 234, 255};

// The colour of an id; the empty-slot colour for 0 or an id off the palette.
engine::Color8 ColorDeId(int id);

// The mark of each position of a checked row.
enum Marca : int { kFallo = 0, kExacto = 1, kCasi = 2, kPendiente = 9 };

// The marks of a row against the code, position by position: exact where the colours match;
// then, from the left, near where the colour is still unmatched elsewhere in the code (each
// code colour is used once, by the exact matches first), wrong otherwise.
std::vector<int> MarcasDeFila(std::span<const int> codigo, std::span<const int> fila);

// A hidden code: n colour ids drawn from 1 to 7, repeats allowed.
std::vector<int> SortearCodigo(engine::Random& azar, int n);

// The palette: every colour of the code once, topped up with other colours drawn at random to
// `tamano` (never past the seven), then shuffled.
std::vector<int> ConstruirPaleta(engine::Random& azar, std::span<const int> codigo, int tamano);

}  // namespace quivela
