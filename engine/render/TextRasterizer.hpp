#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/SdlPtr.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

// Lays out and renders lines of text. Each character takes the first face that has it:
// the interface font, then the fallback, then the colour emoji font (scaled from its strike
// to the line's size); a label in the "emoji" font tries the emoji face first.
class TextRasterizer {
public:
    explicit TextRasterizer(FontLibrary& fonts) : fonts_(fonts) {}

    // One surface (ARGB8888) holding every line ("\n" separated), aligned in the text's box.
    // Emoji keep their own colours; other glyphs take `color`, and so does the line drawn under
    // each line when `underline`. Null for an empty text.
    SurfacePtr render(const std::string& text, bool emojiFont, bool bold, int px, HAlign align,
                      Color8 color, bool underline = false);
    // `text` (as render gives it) on a halo of `ink` reaching `radius` pixels around every
    // pixel it covers: a surface `radius` pixels larger on each side.
    static SurfacePtr withOutline(const SDL_Surface& text, int radius, Color8 ink);
    // Pixel size of what render() would produce.
    Vec2 measure(const std::string& text, bool emojiFont, bool bold, int px);

private:
    struct Run {
        FontLibrary::Face face;
        std::string utf8;
    };
    struct Line {
        std::vector<Run> runs;
        std::vector<SurfacePtr> pieces;  // filled by render
        int width = 0;
    };
    std::vector<Run> splitRuns(const std::string& line, bool emojiFont, bool bold, int px);
    int runWidth(const Run& run, int px);
    SurfacePtr renderRun(const Run& run, int px, Color8 color);
    float emojiScale(int px) const;
    int lineHeight(bool emojiFont, bool bold, int px);
    int lineSkip(bool emojiFont, bool bold, int px);
    int ascent(FontLibrary::Face face, int px);

    FontLibrary& fonts_;
};

}  // namespace engine
