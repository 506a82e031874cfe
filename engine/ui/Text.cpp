/*
 * Holds a label's text, literal or by phrase key, and finds the font size at which it fits its
 * node. An auto-sized text searches between minSize and maxSize by measuring with the renderer, or
 * with a rough estimate when there is none, and remembers the answer until something it depends on
 * changes. Texts that share a sizeGroup all take the smallest size found among them. The
 * scene-file part reads the fields in an order that matters, since some set defaults for others.
 */
#include "engine/ui/Text.hpp"

#include <nlohmann/json.hpp>
#include "engine/core/SceneReader.hpp"
#include "engine/core/WidgetKinds.hpp"
#include "engine/ui/Widgets.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/App.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// Drops the phrase key, which would otherwise still be shown instead of the new text.
void Text::setText(std::string t) {
    text_ = std::move(t);
    phraseKey_.clear();
}

void Text::setPhraseKey(std::string key) {
    phraseKey_ = std::move(key);
}

// A phrase is looked up on each call, so a change in the phrases shows without setting the text
// again. Without an app the key itself is returned.
std::string Text::shownText() const {
    if (phraseKey_.empty()) return text_;
    App* a = appOrNull();
    return a ? a->phrases().get(phraseKey_) : phraseKey_;
}

// Rough size without fonts: 0.55 of the size per character of the longest line, 1.2 per line.
// "Hola\nsí" at size 20 gives 44 x 48. An empty text is 0 wide but one line high.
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
    // The last line has no line break after it, so it is compared here.
    longest = std::max(longest, current);
    return {0.55f * size * float(longest), 1.2f * size * float(lines)};
}

float Text::resolvedFontSize() const {
    if (!autoSize) return fontSize;
    const float own = ownFittedSize();
    if (sizeGroup.empty()) return own;
    App* a = appOrNull();
    Scene* scene = a ? a->scene() : nullptr;
    if (!scene) return own;
    float shared = own;
    // Walks the scene's whole canvas, hidden nodes included. It asks the others for
    // ownFittedSize(), because resolvedFontSize() would walk the group again from each of them
    // without end.
    std::function<void(const Node&)> visit = [&](const Node& n) {
        if (const Text* t = n.get<Text>();
            t && t != this && t->autoSize && t->sizeGroup == sizeGroup)
            shared = std::min(shared, t->ownFittedSize());
        for (const auto& c : n.children()) visit(*c);
    };
    visit(scene->canvas());
    return shared;
}

float Text::ownFittedSize() const {
    if (!autoSize) return fontSize;
    App* a = appOrNull();
    if (!a) return maxSize;
    const std::string shown = shownText();
    const Vec2 box = node().size();
    // The outline reaches out on both sides, hence twice its width.
    const float halo = 2.f * std::max(outlineWidth, 0.f);
    const float w = box.x - marginLeft - marginRight - halo;
    const float h = box.y - marginTop - marginBottom - halo;
    const Vec2 inner{w, h};
    Renderer* r = a->renderer();
    // Measured at the window's pixel size (the renderer measures as it draws).
    const Vec2 window = r ? r->outputSize() : Vec2{};
    // The key holds what the measurement depends on; margins and outline are covered by the inner
    // box. The window size is part of it because text is measured in that window's pixels.
    if (fit_.text == shown && fit_.box == inner && fit_.minSize == minSize &&
        fit_.maxSize == maxSize && fit_.bold == bold && fit_.font == font && fit_.window == window)
        return fit_.size;
    auto fits = [&](float s) {
        const Vec2 m = r ? r->measureText(shown, font, s, bold) : estimateTextSize(shown, s);
        return m.x <= w && m.y <= h;
    };
    float size = maxSize;
    // The largest size is tried first, so a text that already fits needs one measurement.
    if (!fits(maxSize)) {
        // Largest whole size that fits, by bisection; minSize when none does. The steps are
        // bounded: at sizes where floats are not whole apart the midpoint can stop moving.
        constexpr int kMaxSteps = 64;
        float lo = minSize, hi = maxSize;
        if (fits(lo)) {
            // lo fits and hi doesn't, throughout. With 10 to 40 and 23 the largest that fits, the
            // midpoints are 25, 17, 21, 23 and 24; the next is 23 again, equal to lo, and the
            // search stops.
            for (int step = 0; step < kMaxSteps && hi - lo > 0.5f; ++step) {
                const float mid = std::floor(lo * 0.5f + hi * 0.5f);
                if (!(mid > lo && mid < hi)) break;
                (fits(mid) ? lo : hi) = mid;
            }
        }
        size = lo;
    }
    // Remembered only with the renderer's fonts: a renderer set later measures again.
    if (r) fit_ = {shown, inner, minSize, maxSize, bold, font, window, size};
    return size;
}

// ---- Scene files ----

namespace {

using json = nlohmann::json;

void buildText(const json& j, Node& n, const std::string& where, SceneReader& r) {
    r.unknownKeys(j,
                  {"phrase", "text", "color", "size", "bold", "autoSize", "align", "valign", "font",
                   "raycast", "margin", "sizeGroup"},
                  where + " text");
    auto& t = n.add<Text>();
    // Text before phrase: setText clears the key, so when both are given the phrase is the one
    // shown.
    if (j.contains("text")) t.setText(j["text"].get<std::string>());
    if (j.contains("phrase")) t.setPhraseKey(j["phrase"].get<std::string>());
    if (j.contains("color")) t.color = r.color(j["color"], where + " text");
    if (j.contains("size")) {
        if (SceneReader::within(j["size"], SceneReader::kMaxFontSize) &&
            j["size"].get<float>() > 0.f)
            t.fontSize = j["size"].get<float>();
        else
            r.problem(where + " text: \"size\" must be a number above 0, at most " +
                      std::to_string(int(SceneReader::kMaxFontSize)));
    }
    // Lets "autoSize": true shrink from the given size. It has to come after "size" and before
    // "autoSize", whose pair replaces it.
    t.maxSize = t.fontSize;
    t.bold = j.value("bold", false);
    t.font = j.value("font", t.font);
    t.raycastTarget = j.value("raycast", false);
    t.sizeGroup = j.value("sizeGroup", std::string());
    if (j.contains("autoSize")) {
        const json& a = j["autoSize"];
        if (a.is_boolean()) {
            t.autoSize = a.get<bool>();
        } else {
            // The count tells whether vec2 has already reported this value, so that one mistake
            // doesn't give two messages.
            const std::size_t known = r.problemCount();
            const Vec2 mm = r.vec2(a, where + " text", "autoSize", SceneReader::kMaxFontSize);
            if (mm.x > 0.f && mm.x <= mm.y) {
                t.autoSize = true;
                t.minSize = mm.x;
                t.maxSize = mm.y;
            } else if (r.problemCount() == known) {
                r.problem(where + " text: \"autoSize\" must be [min, max], 0 < min <= max");
            }
        }
    }
    r.choose<HAlign>(j, "align",
                     {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}},
                     t.align, where + " text");
    r.choose<VAlign>(j, "valign",
                     {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}},
                     t.valign, where + " text");
    r.sides(j, "margin", {&t.marginLeft, &t.marginRight, &t.marginTop, &t.marginBottom},
            where + " text");
}

}  // namespace

void addTextKind(WidgetKinds& kinds) {
    kinds.add("text", buildText);
}

}  // namespace engine
