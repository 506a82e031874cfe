#pragma once
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/TextRasterizer.hpp"
#include "engine/ui/Text.hpp"

namespace quivela::prueba {

// Texts as the renderer draws them, measured on their own fonts: laid out in whole pixels at
// the window's scale, which a text measured once and scaled does not match (small sizes come
// out wider).
class Medidor {
public:
    Medidor() : fuentes_(log_), letras_(fuentes_) { log_.echo = false; }
    // The drawn size of the text, in canvas units.
    engine::Vec2 Medida(engine::App& app, const engine::Text& t);

private:
    engine::Log log_;
    engine::FontLibrary fuentes_;
    engine::TextRasterizer letras_;
};

}  // namespace quivela::prueba
