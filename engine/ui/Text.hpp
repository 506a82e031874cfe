#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A single-line (or explicit "\n" lines) text label inside the node's rect. No word wrap.
class Text : public Component {
public:
    // Literal text; when phraseKey is set the shown text is the phrase of the current language
    // (until code sets text through setText, which clears the key).
    const std::string& text() const { return text_; }
    void setText(std::string t);
    const std::string& phraseKey() const { return phraseKey_; }
    void setPhraseKey(std::string key);
    // The text as drawn (phrase resolved).
    std::string shownText() const;

    Color color{0.16f, 0.14f, 0.2f, 1};
    std::string font = "ui";  // "ui" or "emoji"
    float fontSize = 60.f;
    bool bold = false;
    bool autoSize = false;
    float minSize = 10.f;
    float maxSize = 60.f;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    float marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    // A line under each line of text, in the text's colour.
    bool underline = false;
    // A halo of this width (canvas units) and colour around every glyph, drawn behind it; an
    // auto-sized label keeps the halo inside its box too. Width 0: none.
    float outlineWidth = 0.f;
    Color outlineColor{1, 1, 1, 1};
    bool raycastTarget = false;
    TapRole tapRole() const override {
        return raycastTarget ? TapRole::CatchingGraphic : TapRole::Graphic;
    }
    // Auto-sized labels of one group in a scene share one size: the smallest that each of
    // them would take on its own, so the longest text decides it for all.
    std::string sizeGroup;

    // Size actually drawn: fontSize, or the largest size in [minSize, maxSize] that fits (for
    // a group: that fits every label of it). Measures with the app's renderer; without one,
    // with estimateTextSize.
    float resolvedFontSize() const;
    // The auto-size of this label alone, ignoring its group.
    float ownFittedSize() const;

private:
    std::string text_;
    std::string phraseKey_;
    // The last fit, with what it was measured for.
    struct Fit {
        std::string text;
        Vec2 box{-1, -1};
        float minSize = 0, maxSize = 0;
        bool bold = false;
        std::string font;
        Vec2 window;  // the renderer's output size: a text is measured in its pixels
        float size = 0;
    };
    mutable Fit fit_;
};

// Rough size of a text without a font: 0.55 em per character, 1.2 em per line.
Vec2 estimateTextSize(const std::string& text, float size);

}  // namespace engine
