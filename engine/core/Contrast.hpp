#pragma once
#include "engine/core/Math.hpp"

namespace engine {

// Relative luminance of an sRGB colour (alpha ignored), 0 for black to 1 for white.
float relativeLuminance(Color c);
// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
float contrastRatio(Color a, Color b);
// Black or white, whichever stands further from the opaque `background`.
Color readableOn(Color background);
// `own` when it stands at least `minimum` from `background`, else readableOn(background).
Color readableInk(Color own, Color background, float minimum);
// `c` blended by its alpha over the opaque `behind`.
Color over(Color behind, Color c);

}  // namespace engine
