/*
 * Picks a halo ink by contrast and decides from the characters whether a number needs an
 * underline. Both results are written once from the text's current colour and content, so dress it
 * again after changing either.
 */
#include "Scripts/Juegos/Piezas/NumeroGirado.hpp"

#include "engine/core/Contrast.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {

constexpr engine::Color kTintaOscura{0x2B / 255.f, 0x24 / 255.f, 0x38 / 255.f, 1.f};
constexpr engine::Color kTintaClara{1, 1, 1, 1};
constexpr float kAnchoHalo = 7.f;

}  // namespace

bool SubrayarAlGirar(std::string_view texto) {
    if (texto.find('1') != std::string_view::npos) return true;
    bool seisONueve = false;
    for (char c : texto) {
        // A 6 or 9 counts only if no other character rules out an upside-down reading: "68" is
        // underlined, "62" and "80" are not.
        if (c == '6' || c == '9')
            seisONueve = true;
        else if (c != '0' && c != '8' && c != '+' && c != '-' && c != ' ')
            return false;
    }
    return seisONueve;
}

engine::Color TintaDeHalo(engine::Color color) {
    // Opaque for the comparison, so a half-faded text gets the same ink as a solid one.
    color.a = 1.f;
    return engine::contrastRatio(color, kTintaOscura) >= engine::contrastRatio(color, kTintaClara)
               ? kTintaOscura
               : kTintaClara;
}

void VestirNumeroGirado(engine::Text& texto) {
    texto.outlineWidth = kAnchoHalo;
    texto.outlineColor = TintaDeHalo(texto.color);
    texto.underline = SubrayarAlGirar(texto.text());
}

}  // namespace quivela
