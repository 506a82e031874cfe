#include "engine/render/SvgSizing.hpp"

#include <cstdlib>
#include <regex>
#include <sstream>

namespace engine {

namespace {

// Value of attribute `name` in a start tag, or "".
std::string attribute(const std::string& tag, const std::string& name) {
    std::regex re("\\s" + name + "\\s*=\\s*(\"([^\"]*)\"|'([^']*)')");
    std::smatch m;
    if (!std::regex_search(tag, m, re)) return {};
    return m[2].matched ? m[2].str() : m[3].str();
}

std::string withoutAttribute(const std::string& tag, const std::string& name) {
    return std::regex_replace(tag, std::regex("\\s" + name + "\\s*=\\s*(\"[^\"]*\"|'[^']*')"), "");
}

}  // namespace

std::optional<SizedSvg> sizeSvg(const std::string& svg, int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    std::size_t open = svg.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    std::size_t close = svg.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    bool selfClosing = svg[close - 1] == '/';
    std::size_t tagEnd = selfClosing ? close - 1 : close;
    std::string tag = svg.substr(open, tagEnd - open);

    float vw = 0, vh = 0;
    std::string viewBox = attribute(tag, "viewBox");
    if (!viewBox.empty()) {
        std::string spaced = viewBox;
        for (char& c : spaced)
            if (c == ',') c = ' ';
        std::istringstream in(spaced);
        float x = 0, y = 0;
        in >> x >> y >> vw >> vh;
    } else {
        vw = std::strtof(attribute(tag, "width").c_str(), nullptr);
        vh = std::strtof(attribute(tag, "height").c_str(), nullptr);
        if (vw <= 0 || vh <= 0) return std::nullopt;
        tag += " viewBox=\"0 0 " + std::to_string(vw) + " " + std::to_string(vh) + "\"";
    }
    if (vw <= 0 || vh <= 0) return std::nullopt;
    for (const char* name : {"width", "height", "preserveAspectRatio"})
        tag = withoutAttribute(tag, name);
    tag += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" preserveAspectRatio=\"none\"";
    return SizedSvg{svg.substr(0, open) + tag + svg.substr(tagEnd), vw / vh, vw, vh};
}

}  // namespace engine
