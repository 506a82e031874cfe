/*
 * Reads typed values out of scene JSON, checking shape and often range before handing them on. A
 * rejected value adds a problem that names the place, and the caller gets a fallback, an empty
 * result or its old value, so building can continue.
 */
#include "engine/core/SceneReader.hpp"

#include <set>

namespace engine {

void SceneReader::unknownKeys(const json& obj, std::initializer_list<const char*> known,
                              const std::string& where) {
    if (!obj.is_object()) return;
    std::set<std::string> k(known.begin(), known.end());
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (!k.count(it.key())) problem(where + ": unknown key \"" + it.key() + "\"");
}

namespace {

std::string range(float bound) {
    // The cast drops the decimals that to_string would print for a float: 1e5 reads "from -100000
    // to 100000".
    const std::string b = std::to_string(static_cast<long>(bound));
    return "from -" + b + " to " + b;
}

}  // namespace

float SceneReader::number(const json& v, const std::string& where, const char* key, float bound,
                          float fallback) {
    if (within(v, bound)) return v.get<float>();
    problem(where + ": \"" + key + "\" must be a number " + range(bound));
    return fallback;
}

Vec2 SceneReader::vec2(const json& v, const std::string& where, const char* key, float bound,
                       Vec2 fallback) {
    // Both numbers must pass; one bad coordinate rejects the pair, so a result never mixes a read
    // value with a fallback one.
    if (v.is_array() && v.size() == 2 && within(v[0], bound) && within(v[1], bound))
        return {v[0].get<float>(), v[1].get<float>()};
    problem(where + ": \"" + key + "\" must be [x, y] of numbers " + range(bound));
    return fallback;
}

Color SceneReader::color(const json& v, const std::string& where) {
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        Color c;
        c.r = v[0].get<float>();
        c.g = v[1].get<float>();
        c.b = v[2].get<float>();
        c.a = v.size() == 4 ? v[3].get<float>() : 1.f;
        return c;
    }
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        auto hex = [&](std::size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16); };
        const bool okLen = s.size() == 7 || s.size() == 9;
        // The digits are checked before hex runs, since stoi throws on text that is not a number
        // and accepts signs and spaces. "#ff8000" gives 255, 128, 0 and, lacking a fourth pair,
        // alpha 255.
        if (okLen && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            return Color::from8(std::uint8_t(hex(1)), std::uint8_t(hex(3)), std::uint8_t(hex(5)),
                                s.size() == 9 ? std::uint8_t(hex(7)) : 255);
        }
    }
    problem(where + ": a colour must be [r, g, b(, a)] or \"#rrggbb(aa)\"");
    return {};
}

std::vector<float> SceneReader::values(const json& v, const std::string& where, float bound) {
    if (v.is_string()) {
        Color c = color(v, where);
        return {c.r, c.g, c.b, c.a};
    }
    std::vector<float> out;
    // A lone number is wrapped as a list of one, so 0.5 gives {0.5}. One bad element discards the
    // values already read, and callers see an empty result.
    for (const json& x : v.is_array() ? v : json::array({v})) {
        if (!within(x, bound)) {
            problem(where + ": tween values must be numbers " + range(bound));
            return {};
        }
        out.push_back(x.get<float>());
    }
    return out;
}

void SceneReader::sides(const json& j, const char* key, std::array<float*, 4> out,
                        const std::string& where) {
    if (!j.contains(key)) return;
    const json& v = j[key];
    if (!v.is_array() || v.size() != 4) {
        problem(where + ": \"" + key + "\" must be [left, right, top, bottom]");
        return;
    }
    // Sides are judged one by one: a bad one becomes 0 and the others keep their values, whereas a
    // list of the wrong shape, refused above, changes none.
    for (std::size_t i = 0; i < 4; ++i) *out[i] = number(v[i], where, key, kMaxLength, 0.f);
}

}  // namespace engine
