// The how-to-play card of every game: the game's icon, and a text of a few short lines.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "tests/pantallas/Pantallas.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::prueba {
namespace {

// Upper limits for a card's text: lines in it, and characters in one line.
constexpr int kLineas = 5;
constexpr int kLetrasPorLinea = 36;

// Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are skipped.
// "año" is four bytes long and counts as 3.
int Letras(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

TEST(ComoJugar, TextosDePocasLineasCortas) {
    for (const char* idioma : {"es", "en"}) {
        std::ifstream f(std::string(QUIVELA_ASSETS_DIR) + "/phrases/" + idioma + ".json");
        const auto frases = nlohmann::json::parse(f);
        int textos = 0;
        for (const auto& [clave, valor] : frases.items()) {
            const bool juego = clave.rfind("juego.", 0) == 0 || clave.rfind("evaluacion.", 0) == 0;
            // Only how-to-play texts under these two prefixes are measured; other phrases may be
            // of any length.
            if (!juego || !clave.ends_with(".comoJugar")) continue;
            ++textos;
            std::istringstream lineas(valor.get<std::string>());
            std::string linea;
            int n = 0;
            // Blank lines in the middle count as lines, while a newline at the very end adds none.
            while (std::getline(lineas, linea)) {
                ++n;
                EXPECT_LE(Letras(linea), kLetrasPorLinea)
                    << idioma << " " << clave << ": " << linea;
            }
            EXPECT_LE(n, kLineas) << idioma << " " << clave;
        }
        // Guards against an empty pass: if the keys were renamed, no text would be measured and
        // the limits above would never fail.
        EXPECT_GT(textos, 0) << idioma;
    }
}

TEST(ComoJugar, LaTarjetaMuestraElIconoDelJuego) {
    for (const std::string& escena : EscenasDelJuego()) {
        // A fresh harness for each scene, so nothing carries over from the one before.
        test::Harness h;
        ASSERT_TRUE(h.load(escena)) << escena;
        engine::Node* copia = h.app().scene()->findByName("iconoComoJugar");
        if (!copia) continue;  // not a game
        const std::string& sprite = copia->get<engine::Image>()->sprite;
        // Checked on its own, because two empty sprites would still compare equal below.
        EXPECT_FALSE(sprite.empty()) << escena;
        // A game's start card and how-to-play card show the same icon.
        if (engine::Node* icono = h.app().scene()->findByName("iconoJuego")) {
            EXPECT_EQ(sprite, icono->get<engine::Image>()->sprite) << escena;
        }
    }
}

}  // namespace
}  // namespace quivela::prueba
