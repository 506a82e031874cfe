#pragma once
#include <optional>
#include <string>

namespace engine {

// An SVG document rewritten so that its picture fills exactly w x h pixels (stretched like a
// sprite on its rect). Keeps the viewBox (made from width/height when missing).
struct SizedSvg {
    std::string text;
    float aspect = 1.f;              // width / height of the original picture
    float viewW = 0.f, viewH = 0.f;  // the original picture's size in its own units
};
std::optional<SizedSvg> sizeSvg(const std::string& svg, int w, int h);

}  // namespace engine
