/*
 * Tests how screens shrink their content on less elongated displays, where the ratio is height
 * over width. The table of bands is checked first on its own, then through a small scene whose
 * behaviour applies the scales, and last on the real home screen. A test sets the screen size on
 * the device before the scene loads; once a scene is running it goes through setScreenSize, which
 * measures again.
 */
#include <gtest/gtest.h>

#include "Scripts/ControladorCanvasGeneral.hpp"
#include "tests/shell/EntornoShell.hpp"

namespace quivela::prueba {
namespace {

TEST(Escalado, RatioBandsAndTheirBoundaries) {
    struct Caso {
        float res;
        bool scalar;
        float total, peque, mini;
    };
    // The upper limits 1.3, 1.55 and 1.79 belong to their own band, so each is tested exactly and
    // again just above.
    const Caso casos[] = {
        {1.f, true, 0.84f, 0.80f, 0.76f},     {1.3f, true, 0.84f, 0.80f, 0.76f},
        {1.3001f, true, 0.89f, 0.84f, 0.80f}, {1.55f, true, 0.89f, 0.84f, 0.80f},
        {1.5501f, true, 0.97f, 0.94f, 0.90f}, {1.79f, true, 0.97f, 0.94f, 0.90f},
        {1.7901f, false, 1.f, 1.f, 1.f},      {2.f, false, 1.f, 1.f, 1.f},
    };
    for (const auto& c : casos) {
        const EscalasPantalla e = EscalasParaProporcion(c.res);
        EXPECT_EQ(e.scalar, c.scalar) << c.res;
        // Above the last limit no scaling applies, and the scales are not compared.
        if (!c.scalar) continue;
        EXPECT_FLOAT_EQ(e.scaleAAplicar, c.total) << c.res;
        EXPECT_FLOAT_EQ(e.scaleAAplicarPeque, c.peque) << c.res;
        EXPECT_FLOAT_EQ(e.scaleAAplicarMini, c.mini) << c.res;
    }
}

// "arriba" hangs with its centre 200 below the top and is 400 high, so its upper edge touches the
// canvas edge before any scaling. "dosListas" is named in two lists to show which scale remains.
constexpr const char* kEscenaEscalado = R"({"nodes": [
  {"name": "arriba", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5],
   "pos": [0, -200], "size": [800, 400]},
  {"name": "dosListas", "size": [100, 100]},
  {"name": "escalador", "size": [0, 0], "behaviours": [{"class": "ControladorCanvasGeneral",
   "fields": {"ObjetosAEscalarTotal": ["arriba", "dosListas"],
              "ObjetosAEscalarMasMini": ["dosListas"]}}]}]})";

TEST(Escalado, ScreensShrinkTheirListedObjectsTowardsTheTopEdge) {
    struct Caso {
        const char* caso;
        engine::Vec2 pantalla;  // width, height in pixels
        float total, mini;
    };
    const Caso casos[] = {
        {"16:9", {1080, 1920}, 0.97f, 0.90f},
        {"2:1", {1080, 2160}, 1.f, 1.f},
        {"4:3", {1536, 2048}, 0.89f, 0.80f},
        {"square", {1024, 1024}, 0.84f, 0.76f},
    };
    for (const auto& c : casos) {
        EntornoShell e(Escenas{{"PruebaEscalado", kEscenaEscalado}});
        e.app().device().screenSize = c.pantalla;
        e.Abrir("PruebaEscalado");
        engine::Node* arriba = e.Nodo("arriba");
        ASSERT_NE(arriba, nullptr);
        EXPECT_FLOAT_EQ(arriba->rect().scale.x, c.total) << c.caso;
        EXPECT_FLOAT_EQ(arriba->rect().scale.y, c.total) << c.caso;
        const float bordeSuperior = e.app().canvasSize().y;
        const engine::Rect r = arriba->worldRect();
        EXPECT_NEAR(r.y + r.h, bordeSuperior, 0.01f) << c.caso;  // the top edge stays
        // Scaled objects get their pivot moved to the top centre, and their position moves with
        // it. Shrinking around the old centre by 0.84 would leave a gap of 32 units above (half of
        // 400 x 0.16). An unscaled object keeps its pivot, so it is not checked here.
        if (c.total != 1.f) {
            EXPECT_EQ(arriba->rect().pivot, (engine::Vec2{0.5f, 1.f})) << c.caso;
            EXPECT_NEAR(arriba->worldPosition().y, bordeSuperior, 0.01f) << c.caso;
        }
        // A later list wins.
        EXPECT_FLOAT_EQ(e.Nodo("dosListas")->rect().scale.x, c.mini) << c.caso;
    }
}

TEST(Escalado, AResizedWindowIsMeasuredAgainAndTheObjectsRescaled) {
    EntornoShell e(Escenas{{"PruebaEscalado", kEscenaEscalado}});
    e.app().device().screenSize = {1080, 2160};
    e.Abrir("PruebaEscalado");
    engine::Node* arriba = e.Nodo("arriba");
    ASSERT_NE(arriba, nullptr);
    EXPECT_FLOAT_EQ(arriba->rect().scale.x, 1.f);
    e.app().setScreenSize({1024, 1024});
    // No frame runs in between: the new scale must be in place when setScreenSize returns.
    EXPECT_FLOAT_EQ(arriba->rect().scale.x, 0.84f);
    EXPECT_FLOAT_EQ(e.Nodo("dosListas")->rect().scale.x, 0.76f);
    const engine::Rect r = arriba->worldRect();
    EXPECT_NEAR(r.y + r.h, e.app().canvasSize().y, 0.01f);  // still against the top edge
    e.app().setScreenSize({1080, 1920});
    // Each scale starts from the scene's own, not from the last one applied; otherwise 0.84 and
    // 0.97 would multiply to about 0.81.
    EXPECT_FLOAT_EQ(arriba->rect().scale.x, 0.97f);
    e.app().setScreenSize({1080, 2160});  // no band: the scene's own scale comes back
    EXPECT_FLOAT_EQ(arriba->rect().scale.x, 1.f);
    EXPECT_FLOAT_EQ(e.Nodo("dosListas")->rect().scale.x, 1.f);
}

TEST(Escalado, HomeScreenContentIsScaledOnShortScreens) {
    EntornoShell e;
    e.app().device().screenSize = {1200, 1920};  // 1.6
    e.Abrir("InicioGeneral");
    EXPECT_FLOAT_EQ(e.Nodo("contenidoGeneral")->rect().scale.x, 0.97f);
}

}  // namespace
}  // namespace quivela::prueba
