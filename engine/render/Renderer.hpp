#pragma once
#include <string>

#include "engine/core/Math.hpp"

namespace engine {

class App;

// Draws the running scene. Implementations: an SDL2 window, or a headless software surface.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws one frame of the app's scene (and whatever lives on).
    virtual void draw(App& app) = 0;
    // Writes the last drawn frame as PNG. False (logged) on failure.
    virtual bool screenshot(const std::string& pngPath) = 0;
    // Size in canvas units of a line of text, for auto-size and alignment.
    virtual Vec2 measureText(const std::string& text, const std::string& font, float size,
                             bool bold) = 0;
    // Output size in pixels.
    virtual Vec2 outputSize() const = 0;
};

}  // namespace engine
