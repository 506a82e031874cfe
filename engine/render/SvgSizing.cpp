/*
 * Rewrites the opening svg tag by plain text search and leaves the rest of the document as it was.
 * sizeSvg() cuts the tag out, reads the picture's own size from viewBox or else from width and
 * height, then replaces the sizing attributes with ones for the wanted pixels. It gives nullopt
 * for a size that is not positive, a tag it cannot find or a picture without a usable size of its
 * own.
 */
#include "engine/render/SvgSizing.hpp"

#include <cstdlib>
#include <optional>
#include <sstream>

namespace engine {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where attribute `name` of a start tag stands: [begin, end) spans the leading white space to
// the closing quote, [valueBegin, valueEnd) its value.
struct AttributeSpan {
    std::size_t begin, end, valueBegin, valueEnd;
};

std::optional<AttributeSpan> findAttribute(const std::string& tag, const std::string& name) {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // The name must follow white space, so a search for "width" passes over "stroke-width".
        if (at == 0 || !isSpace(tag[at - 1])) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && isSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && isSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const std::size_t close = tag.find(tag[i], i + 1);
        if (close == std::string::npos) return std::nullopt;
        // The span takes in the white space before the name, so erasing it leaves the neighbours
        // still separated.
        std::size_t begin = at - 1;
        while (begin > 0 && isSpace(tag[begin - 1])) --begin;
        return AttributeSpan{begin, close + 1, i + 1, close};
    }
    return std::nullopt;
}

// Value of attribute `name` in a start tag, or "".
std::string attribute(const std::string& tag, const std::string& name) {
    auto span = findAttribute(tag, name);
    return span ? tag.substr(span->valueBegin, span->valueEnd - span->valueBegin) : std::string();
}

// Repeats until the name is gone, so duplicates go too; each erase shortens the tag, which ends
// the loop.
std::string withoutAttribute(std::string tag, const std::string& name) {
    while (auto span = findAttribute(tag, name)) tag.erase(span->begin, span->end - span->begin);
    return tag;
}

}  // namespace

std::optional<SizedSvg> sizeSvg(const std::string& svg, int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    std::size_t open = svg.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    std::size_t close = svg.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    // The slash of a self-closing tag stays outside `tag`, so that attributes appended later land
    // before it.
    bool selfClosing = svg[close - 1] == '/';
    std::size_t tagEnd = selfClosing ? close - 1 : close;
    std::string tag = svg.substr(open, tagEnd - open);

    float vw = 0, vh = 0;
    std::string viewBox = attribute(tag, "viewBox");
    if (!viewBox.empty()) {
        std::string spaced = viewBox;
        // Numbers may be split by commas or spaces: "0,0,24,12" gives a 24 x 12 view and an aspect
        // of 2.
        for (char& c : spaced)
            if (c == ',') c = ' ';
        std::istringstream in(spaced);
        float x = 0, y = 0;
        in >> x >> y >> vw >> vh;
    } else {
        vw = std::strtof(attribute(tag, "width").c_str(), nullptr);
        vh = std::strtof(attribute(tag, "height").c_str(), nullptr);
        if (vw <= 0 || vh <= 0) return std::nullopt;
        // Has to happen before width and height are removed below, as they are the source of these
        // numbers. strtof stops at a unit, so "24px" reads as 24.
        tag += " viewBox=\"0 0 " + std::to_string(vw) + " " + std::to_string(vh) + "\"";
    }
    // Catches a viewBox with missing or unreadable numbers, and keeps vh from being zero in the
    // division below.
    if (vw <= 0 || vh <= 0) return std::nullopt;
    for (const char* name : {"width", "height", "preserveAspectRatio"})
        tag = withoutAttribute(tag, name);
    // The old attributes are gone by now; a repeated attribute would make the XML malformed.
    tag += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" preserveAspectRatio=\"none\"";
    return SizedSvg{svg.substr(0, open) + tag + svg.substr(tagEnd), vw / vh, vw, vh};
}

}  // namespace engine
