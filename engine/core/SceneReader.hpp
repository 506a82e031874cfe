#pragma once
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class Scene;

// What a widget kind's builder (WidgetKinds) uses to read its part of a scene file: values are
// checked as they are read and every fault is collected as a problem, never thrown.
class SceneReader {
public:
    using json = nlohmann::json;

    explicit SceneReader(std::vector<std::string>& problems) : problems_(problems) {}

    void problem(std::string p) { problems_.push_back(std::move(p)); }
    std::size_t problemCount() const { return problems_.size(); }
    // A problem for every key of `obj` not in `known`.
    void unknownKeys(const json& obj, std::initializer_list<const char*> known,
                     const std::string& where);

    // Largest magnitudes a scene file may give, so that layout stays finite however the
    // numbers combine: lengths in canvas units (positions, sizes, cells, spacings, margins,
    // slices, rotations in degrees, tween moves), anchors and pivots in parent sizes, scales,
    // and text sizes.
    static constexpr float kMaxLength = 1e5f;
    static constexpr float kMaxFraction = 10.f;
    static constexpr float kMaxScale = 10.f;
    static constexpr float kMaxFontSize = 1000.f;

    // A number that a float holds (1e39 does not: it would read as infinity).
    static bool finite(const json& v) { return v.is_number() && std::isfinite(v.get<float>()); }
    static bool within(const json& v, float bound) {
        return finite(v) && std::abs(v.get<float>()) <= bound;
    }
    // A number from -bound to bound; otherwise a problem naming the key, and `fallback`.
    float number(const json& v, const std::string& where, const char* key, float bound,
                 float fallback);
    // [x, y], each from -bound to bound; otherwise a problem naming the key, and `fallback`.
    Vec2 vec2(const json& v, const std::string& where, const char* key, float bound,
              Vec2 fallback = {});
    // [r, g, b(, a)] or "#rrggbb(aa)".
    Color color(const json& v, const std::string& where);
    // A number, a colour text (four values) or a list of numbers, each from -bound to bound.
    std::vector<float> values(const json& v, const std::string& where, float bound);
    // [left, right, top, bottom] under `key`, when present, each a length.
    void sides(const json& j, const char* key, std::array<float*, 4> out, const std::string& where);

    // Sets `out` from the text under `key` by a table of names; the default stays when the key
    // is absent, and an unknown name is a problem.
    template <class E>
    void choose(const json& j, const char* key,
                std::initializer_list<std::pair<const char*, E>> table, E& out,
                const std::string& where) {
        if (!j.contains(key)) return;
        const std::string s = j[key].get<std::string>();
        for (auto& [name, value] : table)
            if (s == name) {
                out = value;
                return;
            }
        problem(where + ": unknown " + key + " \"" + s + "\"");
    }

    // Work for once the whole tree exists and the fields are bound (targets on other nodes,
    // checks of the finished node).
    void afterBuild(std::function<void(Scene&)> work) { after_.push_back(std::move(work)); }
    void runAfterBuild(Scene& scene) {
        for (auto& work : after_) work(scene);
        after_.clear();
    }

private:
    std::vector<std::string>& problems_;
    std::vector<std::function<void(Scene&)>> after_;
};

}  // namespace engine
