/*
 * Holds the image's fill and name helpers and turns an "image" entry of a scene file into a
 * component. Keys left out get the defaults given here, and bad slices are reported through the
 * reader.
 */
#include "engine/ui/Image.hpp"

#include <nlohmann/json.hpp>
#include "engine/core/Node.hpp"
#include "engine/core/SceneReader.hpp"
#include "engine/core/WidgetKinds.hpp"
#include "engine/ui/Widgets.hpp"

#include <cmath>

namespace engine {

void Image::setFillAmount(float f) {
    // NaN is tested first: it fails both comparisons and would otherwise be stored as it is.
    fill_ = std::isnan(f) ? 0.f : (f < 0.f ? 0.f : (f > 1.f ? 1.f : f));
}

std::string Image::spriteName() const {
    const std::size_t slash = sprite.rfind('/');
    // Adding 1 skips the slash itself; a path without a slash is already the name.
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

// ---- Scene files ----

namespace {

using json = nlohmann::json;

Slice readSlice(const json& v, const std::string& where, SceneReader& r) {
    Slice s;
    // One number serves all four sides: 12 gives {12, 12, 12, 12}. A negative one is no array
    // either, so it ends at the report below.
    if (v.is_number() && v.get<float>() >= 0.f) {
        float b = v.get<float>();
        return {b, b, b, b};
    }
    if (v.is_array() && v.size() == 4 &&
        std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); })) {
        s = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
        // A negative side falls through to the report, and the empty slice returned there
        // stretches the sprite whole.
        if (s.left >= 0.f && s.right >= 0.f && s.top >= 0.f && s.bottom >= 0.f) return s;
    }
    r.problem(where + ": \"slice\" must be a border or [left, right, top, bottom], none negative");
    return {};
}

void buildImage(const json& j, Node& n, const std::string& where, SceneReader& r) {
    r.unknownKeys(j,
                  {"sprite", "color", "raycast", "fill", "fillMethod", "fillOrigin",
                   "preserveAspect", "plain", "slice"},
                  where + " image");
    auto& img = n.add<Image>();
    img.sprite = j.value("sprite", std::string());
    if (j.contains("color")) img.color = r.color(j["color"], where + " image");
    img.raycastTarget = j.value("raycast", true);
    img.preserveAspect = j.value("preserveAspect", false);
    img.drawPlainWhenNoSprite = j.value("plain", true);
    img.fillOrigin = j.value("fillOrigin", 0);
    // Goes through the setter, so 1.5 in a file becomes 1.
    if (j.contains("fill")) img.setFillAmount(j["fill"].get<float>());
    r.choose<FillMethod>(j, "fillMethod",
                         {{"none", FillMethod::None},
                          {"horizontal", FillMethod::Horizontal},
                          {"vertical", FillMethod::Vertical}},
                         img.fillMethod, where + " image");
    if (j.contains("slice")) img.slice = readSlice(j["slice"], where + " image", r);
}

}  // namespace

void addImageKind(WidgetKinds& kinds) {
    kinds.add("image", buildImage);
}

}  // namespace engine
