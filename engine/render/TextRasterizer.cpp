/*
 * Lays out UTF-8 text in several fonts and draws it to a surface. Text is split at newlines, and
 * each line into runs of characters that share a font face. measure() and render() both use
 * splitRuns(), runWidth(), lineSkip() and lineHeight(), so a change to any of these alters the
 * measured and the drawn size together. render() draws each run on its own, then places the pieces
 * on the line's baseline in an ARGB8888 surface. withOutline() takes such a surface and puts a
 * halo behind it.
 */
#include "engine/render/TextRasterizer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

using Face = FontLibrary::Face;

// Decodes one UTF-8 code point at text[i], advancing i. Bad bytes read as U+FFFD.
char32_t nextCodePoint(const std::string& text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    // The leading bits give the number of bytes that follow: 110 one, 1110 two, 11110 three. A
    // stray continuation byte gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A bad lead byte or a sequence cut off by the end of the text uses up one byte, so callers'
    // loops always move forward.
    if (extra < 0 || i + extra >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    // Strips the length bits from the lead byte. For C3 A9, C3 & 1F leaves 3, and 3 << 6 joined
    // with 29 gives E9, the letter é.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Stops on the offending byte rather than after it, as it may start a valid character.
            i += k;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// Marks that belong to the character before them (variation selectors, joiners, keycaps,
// skin tones, tags): they stay in the run of that character.
bool joinsPrevious(char32_t cp) {
    // Only the mark itself is joined. The character after a U+200D still has its font looked up,
    // and stays in the run if it gets the same face.
    return cp == 0xFE0F || cp == 0xFE0E || cp == 0x200D || cp == 0x20E3 ||
           (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F);
}

// Always returns at least one line, so size() - 1 cannot wrap around. A trailing newline adds an
// empty last line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

}  // namespace

// The factor from the emoji face's strike size to px, applied to its widths, ascents, heights and
// drawn pixels alike.
float TextRasterizer::emojiScale(int px) const {
    return static_cast<float>(px) / FontLibrary::kEmojiStrike;
}

// Gives each character the first face in the preferred order that has a glyph for it, and merges
// neighbours with the same face. No byte is dropped, even a malformed one: the runs joined
// together are the line again.
std::vector<TextRasterizer::Run> TextRasterizer::splitRuns(const std::string& line, bool emojiFont,
                                                           bool bold, int px) {
    Face ui = bold ? Face::UiBold : Face::Ui;
    Face fallback = bold ? Face::FallbackBold : Face::Fallback;
    std::vector<Face> order = emojiFont ? std::vector<Face>{Face::Emoji, ui, fallback}
                                        : std::vector<Face>{ui, fallback, Face::Emoji};
    std::vector<Run> runs;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t start = i;
        char32_t cp = nextCodePoint(line, i);
        std::string bytes = line.substr(start, i - start);
        // Marks skip the font lookup, as a run of their own would cut them off from the character
        // they modify. At the start of a line there is nothing to join, so they are looked up like
        // any other character.
        if (!runs.empty() && joinsPrevious(cp)) {
            runs.back().utf8 += bytes;
            continue;
        }
        // Stays the choice when no face has the glyph, so the preferred font draws its own
        // substitute.
        Face chosen = order.front();
        for (Face f : order) {
            TTF_Font* font = fonts_.get(f, px);
            if (font && TTF_GlyphIsProvided32(font, cp)) {
                chosen = f;
                break;
            }
        }
        if (!runs.empty() && runs.back().face == chosen)
            runs.back().utf8 += bytes;
        else
            runs.push_back({chosen, bytes});
    }
    return runs;
}

// Zero when the font is missing or cannot measure the text. Emoji widths are rounded once per run,
// not per glyph.
int TextRasterizer::runWidth(const Run& run, int px) {
    TTF_Font* font = fonts_.get(run.face, px);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) != 0) return 0;
    if (run.face == Face::Emoji) w = static_cast<int>(std::lround(w * emojiScale(px)));
    return w;
}

// The distance from the top of a run's surface down to its baseline, which render() uses to line
// up runs of different faces.
int TextRasterizer::ascent(Face face, int px) {
    TTF_Font* font = fonts_.get(face, px);
    if (!font) return 0;
    if (face == Face::Emoji)
        return static_cast<int>(std::lround(TTF_FontAscent(font) * emojiScale(px)));
    return TTF_FontAscent(font);
}

// With no usable font the height is px itself, so a layout still gets a line of plausible size.
int TextRasterizer::lineHeight(bool emojiFont, bool bold, int px) {
    Face face = emojiFont ? Face::Emoji : bold ? Face::UiBold : Face::Ui;
    TTF_Font* font = fonts_.get(face, px);
    if (!font) font = fonts_.get(Face::Fallback, px);
    if (!font) return px;
    if (face == Face::Emoji)
        return static_cast<int>(std::lround(TTF_FontHeight(font) * emojiScale(px)));
    return TTF_FontHeight(font);
}

// The distance from the top of one line to the top of the next. Emoji lines, and lines whose font
// is missing, are simply stacked by their height.
int TextRasterizer::lineSkip(bool emojiFont, bool bold, int px) {
    Face face = emojiFont ? Face::Emoji : bold ? Face::UiBold : Face::Ui;
    TTF_Font* font = fonts_.get(face, px);
    if (!font || face == Face::Emoji) return lineHeight(emojiFont, bold, px);
    return TTF_FontLineSkip(font);
}

Vec2 TextRasterizer::measure(const std::string& text, bool emojiFont, bool bold, int px) {
    if (text.empty() || px <= 0) return {0, 0};
    auto lines = splitLines(text);
    int width = 0;
    for (auto& line : lines) {
        int w = 0;
        for (auto& run : splitRuns(line, emojiFont, bold, px)) w += runWidth(run, px);
        width = std::max(width, w);
    }
    // The last line counts with its full height, the others with the skip: three lines with skip
    // 20 and height 22 take 2 * 20 + 22 = 62 pixels.
    int height = static_cast<int>(lines.size() - 1) * lineSkip(emojiFont, bold, px) +
                 lineHeight(emojiFont, bold, px);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Returns null when there is nothing to draw. The colour's alpha is not used: the text is drawn
// opaque.
SurfacePtr TextRasterizer::renderRun(const Run& run, int px, Color8 color) {
    TTF_Font* font = fonts_.get(run.face, px);
    if (!font || run.utf8.empty()) return nullptr;
    bool emoji = run.face == Face::Emoji;
    // Emoji glyphs bring their own colours, so they are drawn in white to leave them untinted.
    SDL_Color fg =
        emoji ? SDL_Color{255, 255, 255, 255} : SDL_Color{color.r, color.g, color.b, 255};
    SurfacePtr raw(TTF_RenderUTF8_Blended(font, run.utf8.c_str(), fg));
    if (!raw || !emoji) return raw;
    // At least one pixel, since a small scale can round to 0: 4 pixels at 0.1 would give none.
    int w = std::max(1, static_cast<int>(std::lround(raw->w * emojiScale(px))));
    int h = std::max(1, static_cast<int>(std::lround(raw->h * emojiScale(px))));
    // The stretch needs two 32-bit surfaces of the same format, hence the format of raw.
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, raw->format->format));
    if (!scaled) return nullptr;
    SDL_SoftStretchLinear(raw.get(), nullptr, scaled.get(), nullptr);
    return scaled;
}

// Works in two passes, because alignment needs the widest line before any piece can be placed.
// Returns null for empty text, a size of 0 or less, or text without width such as a lone newline.
SurfacePtr TextRasterizer::render(const std::string& text, bool emojiFont, bool bold, int px,
                                  HAlign align, Color8 color, bool underline) {
    if (text.empty() || px <= 0) return nullptr;
    auto texts = splitLines(text);
    std::vector<Line> lines(texts.size());
    int width = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        lines[i].runs = splitRuns(texts[i], emojiFont, bold, px);
        for (auto& run : lines[i].runs) {
            lines[i].width += runWidth(run, px);
            // A null piece is stored too, so pieces[k] always belongs to runs[k].
            lines[i].pieces.push_back(renderRun(run, px, color));
        }
        width = std::max(width, lines[i].width);
    }
    int skip = lineSkip(emojiFont, bold, px);
    int height = static_cast<int>(lines.size() - 1) * skip + lineHeight(emojiFont, bold, px);
    if (width <= 0 || height <= 0) return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    SDL_FillRect(out.get(), nullptr, 0);
    // The main face sets the baseline for every line, whichever faces its runs use.
    int baseline = ascent(emojiFont ? Face::Emoji : bold ? Face::UiBold : Face::Ui, px);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto& line = lines[i];
        // With a width of 100 and a line of 60, x starts at 0 for left, 40 for right and 20 for
        // centre.
        int x = align == HAlign::Left    ? 0
                : align == HAlign::Right ? width - line.width
                                         : (width - line.width) / 2;
        int top = static_cast<int>(i) * skip;
        for (std::size_t k = 0; k < line.runs.size(); ++k) {
            SDL_Surface* piece = line.pieces[k].get();
            int w = runWidth(line.runs[k], px);
            if (piece) {
                // Copies colour and alpha unchanged. Blending onto the transparent surface would
                // multiply the colours by their alpha and darken the soft edges.
                SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
                // A run with a smaller ascent starts lower: with the baseline at 18 and an ascent
                // of 15, its top is 3 pixels below the line's.
                SDL_Rect dst{x, top + baseline - ascent(line.runs[k].face, px), piece->w, piece->h};
                SDL_BlitSurface(piece, nullptr, out.get(), &dst);
            }
            // Moves on by the measured width, not the piece's, and also when there is no piece, so
            // the line ends at the width used for its alignment.
            x += w;
        }
        if (underline) {
            // Under the baseline, within the descent, as wide as the line.
            const int thick = std::max(1, px / 12);
            // At px 24 the bar is 2 thick and starts 1 below the baseline. With the baseline at 22
            // in a surface 28 high, that is min(23, 26) = 23. The upper bound keeps the bar of the
            // last line on the surface.
            SDL_Rect bar{align == HAlign::Left    ? 0
                         : align == HAlign::Right ? width - line.width
                                                  : (width - line.width) / 2,
                         std::min(top + baseline + std::max(1, px / 20), height - thick),
                         line.width, thick};
            SDL_FillRect(out.get(), &bar, SDL_MapRGBA(out->format, color.r, color.g, color.b, 255));
        }
    }
    return out;
}

// The result is larger by radius on each side, so the text's top-left pixel lands at (radius,
// radius) and callers must shift the drawing position by as much. A negative radius counts as 0.
SurfacePtr TextRasterizer::withOutline(const SDL_Surface& text, int radius, Color8 ink) {
    radius = std::max(radius, 0);
    const int w = text.w + 2 * radius, h = text.h + 2 * radius;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    // The reads below take 32-bit pixels with alpha in the top byte, so text in another format is
    // not drawn.
    if (!out || text.format->format != SDL_PIXELFORMAT_ARGB8888) return out;
    auto alphaAt = [&](int x, int y) -> int {
        // Pixels outside the text count as transparent, so the disc may reach over its edges.
        if (x < 0 || y < 0 || x >= text.w || y >= text.h) return 0;
        const auto* row = static_cast<const Uint8*>(text.pixels) + y * text.pitch;
        return static_cast<int>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
    };
    // The halo's alpha: the largest of the text's within the disc.
    std::vector<std::pair<int, int>> disc;
    // The added radius rounds the disc out: radius 1 takes all 9 offsets of the 3 x 3 square, and
    // radius 2 takes 21 of 25, leaving out the corners. Radius 0 keeps only the pixel itself.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius + radius) disc.emplace_back(dx, dy);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            const int tx = x - radius, ty = y - radius;
            int halo = 0;
            for (const auto& [dx, dy] : disc) {
                halo = std::max(halo, alphaAt(tx + dx, ty + dy));
                // No alpha can be larger, so the rest of the disc need not be searched.
                if (halo == 255) break;
            }
            // The text over its halo.
            const int a = alphaAt(tx, ty);
            Uint32 own = 0;
            // A positive alpha also proves that (tx, ty) lies inside the text, so the read is in
            // range.
            if (a > 0) {
                const auto* src = static_cast<const Uint8*>(text.pixels) + ty * text.pitch;
                own = reinterpret_cast<const Uint32*>(src)[tx];
            }
            // The halo fills only what the text leaves uncovered: a text alpha of 51 over a halo
            // of 255 gives at = 0.2, ah = 0.8 and alpha = 1.
            const float at = a / 255.f, ah = halo / 255.f * (1.f - at);
            const float alpha = at + ah;
            // Also keeps mix() from dividing by zero.
            if (alpha <= 0.f) {
                row[x] = 0;
                continue;
            }
            // Weighs text and ink by their coverage, then divides by the total alpha, as the
            // surface holds colours not multiplied by alpha. With the weights 0.2 and 0.8, white
            // text over black ink gives 51.
            auto mix = [&](int shift, Uint8 inkChannel) {
                const float c = static_cast<float>((own >> shift) & 0xFF);
                return static_cast<Uint32>(std::lround((c * at + inkChannel * ah) / alpha));
            };
            row[x] = static_cast<Uint32>(std::lround(alpha * 255.f)) << 24 | mix(16, ink.r) << 16 |
                     mix(8, ink.g) << 8 | mix(0, ink.b);
        }
    }
    return out;
}

}  // namespace engine
