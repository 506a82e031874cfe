#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Node.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

void Text::setText(std::string t) {
    text_ = std::move(t);
    phraseKey_.clear();
}

void Text::setPhraseKey(std::string key) {
    phraseKey_ = std::move(key);
}

std::string Text::shownText() const {
    if (phraseKey_.empty()) return text_;
    App* a = appOrNull();
    return a ? a->phrases().get(phraseKey_) : phraseKey_;
}

Vec2 estimateTextSize(const std::string& text, float size) {
    std::size_t longest = 0, current = 0, lines = 1;
    for (unsigned char ch : text) {
        if (ch == '\n') {
            longest = std::max(longest, current);
            current = 0;
            ++lines;
        } else if ((ch & 0xC0) != 0x80) {
            ++current;  // counts code points, not UTF-8 bytes
        }
    }
    longest = std::max(longest, current);
    return {0.55f * size * float(longest), 1.2f * size * float(lines)};
}

float Text::resolvedFontSize() const {
    if (!autoSize) return fontSize;
    App* a = appOrNull();
    if (!a) return maxSize;
    const std::string shown = shownText();
    const Vec2 box = node().size();
    const float w = box.x - marginLeft - marginRight, h = box.y - marginTop - marginBottom;
    Renderer* r = a->renderer();
    auto fits = [&](float s) {
        const Vec2 m = r ? r->measureText(shown, font, s, bold) : estimateTextSize(shown, s);
        return m.x <= w && m.y <= h;
    };
    if (fits(maxSize)) return maxSize;
    // Largest whole size that fits, by bisection; minSize when none does.
    float lo = minSize, hi = maxSize;
    if (!fits(lo)) return minSize;
    while (hi - lo > 0.5f) {
        const float mid = std::floor((lo + hi) * 0.5f);
        if (mid <= lo) break;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace engine
