/*
 * Picks ink that can be read on a background: colours become luminances, two luminances become a
 * ratio, and the ratio decides between the given ink, black and white.
 */
#include "engine/core/Contrast.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float relativeLuminance(Color c) {
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrastRatio(Color a, Color b) {
    const float la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Mid grey 0.5 has luminance about 0.21, so black scores about 5.3 and white about 4.0: black
// wins. A tie also goes to black.
Color readableOn(Color background) {
    background.a = 1.f;
    const Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

// Blends the ink first, so a faint one is judged as it will look.
Color readableInk(Color own, Color background, float minimum) {
    background.a = 1.f;
    return contrastRatio(over(background, own), background) >= minimum ? own
                                                                       : readableOn(background);
}

Color over(Color behind, Color c) {
    return {behind.r + (c.r - behind.r) * c.a, behind.g + (c.g - behind.g) * c.a,
            behind.b + (c.b - behind.b) * c.a, 1.f};
}

}  // namespace engine
