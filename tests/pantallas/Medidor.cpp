#include "tests/pantallas/Medidor.hpp"

#include <cmath>

#include "engine/core/Viewport.hpp"
#include "engine/render/Renderer.hpp"

namespace quivela::prueba {

engine::Vec2 Medidor::Medida(engine::App& app, const engine::Text& t) {
    // As the renderer measures: in pixels of the window. A text in a scaled container is
    // drawn at its scaled size, which this does not follow.
    const float porUnidad =
        engine::canvasViewport(app.renderer()->outputSize()).w / engine::kCanvasWidth;
    const int px = static_cast<int>(std::lround(t.resolvedFontSize() * porUnidad));
    if (px <= 0) return {0, 0};
    const engine::Vec2 p = letras_.measure(t.shownText(), t.font == "emoji", t.bold, px);
    return {p.x / porUnidad, p.y / porUnidad};
}

}  // namespace quivela::prueba
