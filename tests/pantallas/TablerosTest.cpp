// The boards of the games whose pieces crowd their panel, at every window shape, in play: each
// piece (turned ones by their turned box) stays inside the panel drawn under it and no two
// pieces overlap beyond rounding; Descubreme's slots stay in their row strips and its code
// strip stands over the slot columns; IgualQueTu's panels stand in the middle of the height.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.hpp"
#include "tests/juegos/Entorno.hpp"
#include "tests/pantallas/Pantallas.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::prueba {
namespace {

constexpr float kHolgura = 2.f;  // canvas units of rounding
// The panel picture's own margin around its white card.
constexpr float kMargenPanel = 16.f;

struct Forma {
    int ancho, alto;
};
constexpr Forma kFormas[] = {{540, 960}, {768, 1024}, {540, 1170}, {960, 960}, {1280, 720}};

bool Dentro(const engine::Rect& pieza, const engine::Rect& area, float margen) {
    return pieza.x >= area.x + margen - kHolgura && pieza.y >= area.y + margen - kHolgura &&
           pieza.x + pieza.w <= area.x + area.w - margen + kHolgura &&
           pieza.y + pieza.h <= area.y + area.h - margen + kHolgura;
}

float Solape(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return std::min(w, h);
}

std::unique_ptr<test::Harness> EnJuego(const std::string& escena, int modo, int nivel, Forma f) {
    test::HarnessOptions o;
    o.windowWidth = f.ancho;
    o.windowHeight = f.alto;
    auto h = std::make_unique<test::Harness>(o);
    EXPECT_TRUE(test::AbrirYEmpezar(*h, escena, modo, nivel));
    return h;
}

TEST(Tableros, CadaPiezaDentroDeSuPanelYSinSolaparse) {
    struct Caso {
        const char* escena;
        int modo, nivel;
        const char* panel;
        const char* contenedor;
        bool porSuDibujo;  // a piece is its cell's picture (child 0), not the cell
    };
    for (const Caso c :
         {Caso{"Repetidos", 2, 30, "fondoTablero", "contenedorObjetosJuego", false},
          Caso{"HoraDelPostre", 2, 30, "fondoTablero", "contenedorObjetoCentral", true},
          Caso{"DeMenorAMayor", 2, 30, "fondoTablero", "contenedorObjetosJuego", false}})
        for (const Forma f : kFormas) {
            SCOPED_TRACE(testing::Message() << c.escena << " " << f.ancho << "x" << f.alto);
            auto h = EnJuego(c.escena, c.modo, c.nivel, f);
            const engine::Rect panel = Caja(*h->node(c.panel));
            std::vector<engine::Rect> piezas;
            RecorrerActivos(*h->node(c.contenedor), [&](engine::Node& n) {
                if (n.parent() == h->node(c.contenedor) && !c.porSuDibujo)
                    piezas.push_back(Caja(n));
                if (c.porSuDibujo && n.parent() && n.parent()->parent() == h->node(c.contenedor))
                    piezas.push_back(Caja(n));
            });
            EXPECT_GE(piezas.size(), 2u);
            for (std::size_t i = 0; i < piezas.size(); ++i) {
                EXPECT_TRUE(Dentro(piezas[i], panel, kMargenPanel)) << "piece " << i;
                for (std::size_t k = i + 1; k < piezas.size(); ++k)
                    EXPECT_LE(Solape(piezas[i], piezas[k]), kHolgura) << i << " and " << k;
            }
        }
}

// IgualQueTu's panels are as wide as the screen lets them: the height left under the game bar
// is shared evenly above their titles and below the lowest panel.
TEST(Tableros, IgualQueTuEnMedioBajoLaBarra) {
    for (const Forma f : kFormas) {
        SCOPED_TRACE(testing::Message() << f.ancho << "x" << f.alto);
        auto h = EnJuego("IgualQueTu", 1, 1, f);
        const float techo = Caja(*h->node("barraJuego")).y;
        const float suelo = Caja(*h->node("panelJuego")).y;
        float alto = suelo, bajo = techo;
        for (const char* n : {"tituloModelo", "tituloJugador", "panelModelo", "panelJugador",
                              "botonReiniciarPanel"}) {
            const engine::Rect r = Caja(*h->node(n));
            alto = std::max(alto, r.y + r.h);
            bajo = std::min(bajo, r.y);
        }
        EXPECT_GT(techo - alto, 0.f);
        EXPECT_NEAR(techo - alto, bajo - suelo, kHolgura);
    }
}

TEST(Tableros, DescubremeFilasYCodigoAlineados) {
    for (const Forma f : kFormas)
        for (const int nivel : {1, 30}) {
            SCOPED_TRACE(testing::Message() << f.ancho << "x" << f.alto << " level " << nivel);
            auto h = EnJuego("Descubreme", 1, nivel, f);
            std::vector<float> columnas;
            for (int fila = 1; fila <= 10; ++fila) {
                const std::string nombre = "fila" + std::to_string(fila);
                const engine::Rect tira = Caja(*h->node(nombre + "/fondoFila"));
                for (int k = 1; k <= 5; ++k) {
                    engine::Node* hueco = h->node(nombre + "/huecosFila/hueco" + std::to_string(k));
                    if (!hueco || !hueco->activeInHierarchy()) continue;
                    const engine::Rect r = Caja(*hueco);
                    EXPECT_GE(r.y, tira.y - kHolgura) << nombre << " slot " << k;
                    EXPECT_LE(r.y + r.h, tira.y + tira.h + kHolgura) << nombre << " slot " << k;
                    if (fila == 1) columnas.push_back(r.x + r.w * 0.5f);
                }
            }
            std::vector<float> codigo;
            for (int k = 1; k <= 5; ++k)
                if (engine::Node* n = h->node("codigo" + std::to_string(k));
                    n && n->activeInHierarchy())
                    codigo.push_back(Caja(*n).x + Caja(*n).w * 0.5f);
            ASSERT_EQ(codigo.size(), columnas.size());
            for (std::size_t k = 0; k < codigo.size(); ++k)
                EXPECT_NEAR(codigo[k], columnas[k], kHolgura) << "column " << k;
        }
}

}  // namespace
}  // namespace quivela::prueba
