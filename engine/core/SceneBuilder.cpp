#include "engine/core/SceneBuilder.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/App.hpp"
#include "engine/core/AppInternals.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

using json = nlohmann::json;

namespace {

constexpr int kMaxIncludeDepth = 8;

bool safeName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos && name.front() != '/' &&
           name.find('\\') == std::string::npos;
}

std::string filePath(const App& app, const std::string& name) {
    return app.config().assetsDir + "/scenes/" + name + ".json";
}

// Reads a JSON file; null (with a problem) when missing or malformed.
std::optional<json> readJson(const std::string& path, const std::string& label,
                             std::vector<std::string>& problems) {
    std::ifstream in(path);
    if (!in) {
        problems.push_back(label + ": cannot read " + path);
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return json::parse(ss.str(), nullptr, true, true);
    } catch (const json::exception& e) {
        problems.push_back(label + ": not valid JSON: " + e.what());
        return std::nullopt;
    }
}

void unknownKeys(const json& obj, std::initializer_list<const char*> known,
                 const std::string& where, std::vector<std::string>& problems) {
    if (!obj.is_object()) return;
    std::set<std::string> k(known.begin(), known.end());
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (!k.count(it.key())) problems.push_back(where + ": unknown key \"" + it.key() + "\"");
}

// Finds a node object by name (depth-first) or by path of names in a list of node objects.
json* findNodeJson(json& list, const std::string& nameOrPath) {
    const std::size_t slash = nameOrPath.find('/');
    if (slash != std::string::npos) {
        json* first = findNodeJson(list, nameOrPath.substr(0, slash));
        if (!first || !first->contains("children")) return nullptr;
        return findNodeJson((*first)["children"], nameOrPath.substr(slash + 1));
    }
    if (!list.is_array()) return nullptr;
    for (auto& n : list) {
        if (!n.is_object()) continue;
        if (n.value("name", std::string()) == nameOrPath) return &n;
        if (n.contains("children"))
            if (json* f = findNodeJson(n["children"], nameOrPath)) return f;
    }
    return nullptr;
}

class Builder {
public:
    Builder(App& app, std::vector<std::string>& problems) : app_(app), problems_(problems) {}

    // Replaces include entries by the nodes of their files, recursively.
    json expand(const json& nodes, const std::string& file, int depth) {
        json out = json::array();
        if (!nodes.is_array()) {
            problem(file + ": \"nodes\"/\"children\" must be a list");
            return out;
        }
        for (const json& entry : nodes) {
            if (!entry.is_object()) {
                problem(file + ": a node must be an object");
                continue;
            }
            if (!entry.contains("include")) {
                json node = entry;
                if (node.contains("children"))
                    node["children"] = expand(node["children"], file, depth);
                out.push_back(std::move(node));
                continue;
            }
            for (json& n : include(entry, file, depth)) out.push_back(std::move(n));
        }
        return out;
    }

    void buildNode(const json& j, Node& parent, const std::string& parentPath) {
        std::string name;
        if (j.contains("name")) {
            if (j["name"].is_string())
                name = j["name"].get<std::string>();
            else
                problem("node under \"" + parentPath + "\": \"name\" must be a text");
        }
        const std::string where = "node \"" + parentPath + name + "\"";
        unknownKeys(
            j, {"name",   "active",   "anchorMin", "anchorMax",      "pivot",  "pos",     "size",
                "scale",  "rotation", "stretch",   "centerWhenRoom", "image",  "text",    "button",
                "layout", "animator", "audio",     "behaviours",     "fields", "children"},
            where, problems_);
        Node& n = parent.createChild(name);
        try {
            rect(j, n.rect(), where);
            if (j.contains("image")) image(j["image"], n, where);
            if (j.contains("text")) text(j["text"], n, where);
            if (j.contains("button")) button(j["button"], n, where);
            if (j.contains("layout")) layout(j["layout"], n, where);
            if (j.contains("animator")) animator(j["animator"], n, where);
            if (j.contains("audio")) audio(j["audio"], n, where);
            if (j.contains("behaviours"))
                behaviours(j, n, where);
            else if (j.contains("fields"))
                problem(where + ": \"fields\" but no behaviours");
        } catch (const json::exception& e) {
            problem(where + ": " + e.what());
        }
        if (j.contains("children") && j["children"].is_array())
            for (const json& c : j["children"]) buildNode(c, n, parentPath + name + "/");
        if (j.contains("active")) {
            if (j["active"].is_boolean())
                n.setActive(j["active"].get<bool>());
            else
                problem(where + ": \"active\" must be true or false");
        }
    }

    void controller(const json& root, Scene& scene) {
        if (!root.contains("controller")) {
            if (root.contains("fields")) problem("scene \"fields\" but no controller");
            return;
        }
        const std::string cls =
            root["controller"].is_string() ? root["controller"].get<std::string>() : "";
        auto b = app_.registry().create(cls);
        if (!b) {
            problem("unknown controller class \"" + cls + "\"");
            return;
        }
        scene.canvas().addComponent(b);
        scene.setController(Handle<Behaviour>(b));
        binds_.push_back({b, fieldsOf(root, "scene"), "the controller " + cls});
    }

    // Binds fields and button targets once the whole tree exists.
    void finish(Scene& scene) {
        for (auto& bind : binds_) bindFields(scene, bind);
        for (auto& t : targets_) resolveTarget(scene, t);
    }

private:
    struct Bind {
        std::shared_ptr<Behaviour> behaviour;
        json fields;
        std::string label;
    };
    struct Target {
        Button* button;
        std::string target;
        std::string where;
    };

    void problem(std::string p) { problems_.push_back(std::move(p)); }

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

    // The "fields" object of an entry (empty when absent or not an object).
    json fieldsOf(const json& j, const std::string& where) {
        if (!j.is_object() || !j.contains("fields")) return json::object();
        if (j["fields"].is_object()) return j["fields"];
        problem(where + ": \"fields\" must be an object of field names and paths");
        return json::object();
    }

    std::vector<json> include(const json& entry, const std::string& file, int depth) {
        unknownKeys(entry, {"include", "set", "append"}, file + ": include", problems_);
        const std::string name =
            entry["include"].is_string() ? entry["include"].get<std::string>() : "";
        if (depth >= kMaxIncludeDepth) {
            problem(file + ": includes nested too deep at \"" + name + "\"");
            return {};
        }
        if (!safeName(name)) {
            problem(file + ": bad include name \"" + name + "\"");
            return {};
        }
        auto doc = readJson(filePath(app_, name), "include \"" + name + "\"", problems_);
        if (!doc) return {};
        unknownKeys(*doc, {"nodes"}, "included file " + name, problems_);
        json nodes = expand(doc->value("nodes", json::array()), name, depth + 1);
        if (entry.contains("set") && entry["set"].is_object()) {
            for (auto it = entry["set"].begin(); it != entry["set"].end(); ++it) {
                json* target = findNodeJson(nodes, it.key());
                if (!target) {
                    problem(file + ": include \"" + name + "\" sets unknown node \"" + it.key() +
                            "\"");
                    continue;
                }
                json patch = it.value();
                if (!patch.is_object()) {
                    problem(file + ": include \"" + name + "\" sets \"" + it.key() +
                            "\" to something that is not an object");
                    continue;
                }
                if (patch.contains("children"))
                    patch["children"] = expand(patch["children"], file, depth);
                target->merge_patch(patch);
            }
        }
        if (entry.contains("append") && entry["append"].is_object()) {
            for (auto it = entry["append"].begin(); it != entry["append"].end(); ++it) {
                json* target = findNodeJson(nodes, it.key());
                if (!target) {
                    problem(file + ": include \"" + name + "\" appends to unknown node \"" +
                            it.key() + "\"");
                    continue;
                }
                if (!target->contains("children")) (*target)["children"] = json::array();
                for (json& n : expand(it.value(), file, depth))
                    (*target)["children"].push_back(std::move(n));
            }
        }
        return std::vector<json>(nodes.begin(), nodes.end());
    }

    // A number that a float holds (1e39 does not: it would read as infinity).
    static bool finite(const json& v) { return v.is_number() && std::isfinite(v.get<float>()); }

    Vec2 vec2(const json& v, const std::string& where, const char* key) {
        if (v.is_array() && v.size() == 2 && finite(v[0]) && finite(v[1]))
            return {v[0].get<float>(), v[1].get<float>()};
        problem(where + ": \"" + key + "\" must be [x, y] of finite numbers");
        return {};
    }

    Color color(const json& v, const std::string& where) {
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
            if (okLen && s[0] == '#' &&
                s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
                return Color::from8(std::uint8_t(hex(1)), std::uint8_t(hex(3)),
                                    std::uint8_t(hex(5)),
                                    s.size() == 9 ? std::uint8_t(hex(7)) : 255);
            }
        }
        problem(where + ": a colour must be [r, g, b(, a)] or \"#rrggbb(aa)\"");
        return {};
    }

    // [left, right, top, bottom] under `key`, when present.
    void sides(const json& j, const char* key, std::array<float*, 4> out,
               const std::string& where) {
        if (!j.contains(key)) return;
        const json& v = j[key];
        if (!v.is_array() || v.size() != 4) {
            problem(where + ": \"" + key + "\" must be [left, right, top, bottom]");
            return;
        }
        for (std::size_t i = 0; i < 4; ++i) *out[i] = v[i].get<float>();
    }

    void rect(const json& j, RectTransform& r, const std::string& where) {
        if (j.value("stretch", false)) {
            r.anchorMin = {0, 0};
            r.anchorMax = {1, 1};
            r.sizeDelta = {0, 0};
        }
        if (j.contains("anchorMin")) r.anchorMin = vec2(j["anchorMin"], where, "anchorMin");
        if (j.contains("anchorMax")) r.anchorMax = vec2(j["anchorMax"], where, "anchorMax");
        if (j.contains("pivot")) r.pivot = vec2(j["pivot"], where, "pivot");
        if (j.contains("pos")) r.anchoredPosition = vec2(j["pos"], where, "pos");
        if (j.contains("size")) r.sizeDelta = vec2(j["size"], where, "size");
        if (j.contains("scale")) r.scale = vec2(j["scale"], where, "scale");
        if (j.contains("rotation")) r.rotation = j["rotation"].get<float>();
        if (j.contains("centerWhenRoom")) r.centerWhenRoom = j["centerWhenRoom"].get<bool>();
    }

    void image(const json& j, Node& n, const std::string& where) {
        unknownKeys(j,
                    {"sprite", "color", "raycast", "fill", "fillMethod", "fillOrigin",
                     "preserveAspect", "plain", "slice"},
                    where + " image", problems_);
        auto& img = n.add<Image>();
        img.sprite = j.value("sprite", std::string());
        if (j.contains("color")) img.color = color(j["color"], where + " image");
        img.raycastTarget = j.value("raycast", true);
        img.preserveAspect = j.value("preserveAspect", false);
        img.drawPlainWhenNoSprite = j.value("plain", true);
        img.fillOrigin = j.value("fillOrigin", 0);
        if (j.contains("fill")) img.setFillAmount(j["fill"].get<float>());
        choose<FillMethod>(j, "fillMethod",
                           {{"none", FillMethod::None},
                            {"horizontal", FillMethod::Horizontal},
                            {"vertical", FillMethod::Vertical}},
                           img.fillMethod, where + " image");
        if (j.contains("slice")) img.slice = slice(j["slice"], where + " image");
    }

    // One border for all four sides, or [left, right, top, bottom]; none negative.
    Slice slice(const json& v, const std::string& where) {
        Slice s;
        if (v.is_number() && v.get<float>() >= 0.f) {
            float b = v.get<float>();
            return {b, b, b, b};
        }
        if (v.is_array() && v.size() == 4 &&
            std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); })) {
            s = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
            if (s.left >= 0.f && s.right >= 0.f && s.top >= 0.f && s.bottom >= 0.f) return s;
        }
        problem(where +
                ": \"slice\" must be a border or [left, right, top, bottom], none negative");
        return {};
    }

    void text(const json& j, Node& n, const std::string& where) {
        unknownKeys(j,
                    {"phrase", "text", "color", "size", "bold", "autoSize", "align", "valign",
                     "font", "raycast", "margin"},
                    where + " text", problems_);
        auto& t = n.add<Text>();
        if (j.contains("text")) t.setText(j["text"].get<std::string>());
        if (j.contains("phrase")) t.setPhraseKey(j["phrase"].get<std::string>());
        if (j.contains("color")) t.color = color(j["color"], where + " text");
        if (j.contains("size")) {
            if (finite(j["size"]) && j["size"].get<float>() > 0.f)
                t.fontSize = j["size"].get<float>();
            else
                problem(where + " text: \"size\" must be a number above 0");
        }
        t.maxSize = t.fontSize;
        t.bold = j.value("bold", false);
        t.font = j.value("font", t.font);
        t.raycastTarget = j.value("raycast", false);
        if (j.contains("autoSize")) {
            const json& a = j["autoSize"];
            if (a.is_boolean()) {
                t.autoSize = a.get<bool>();
            } else {
                const std::size_t known = problems_.size();
                const Vec2 mm = vec2(a, where + " text", "autoSize");
                if (mm.x > 0.f && mm.x <= mm.y) {
                    t.autoSize = true;
                    t.minSize = mm.x;
                    t.maxSize = mm.y;
                } else if (problems_.size() == known) {
                    problem(where + " text: \"autoSize\" must be [min, max], 0 < min <= max");
                }
            }
        }
        choose<HAlign>(
            j, "align",
            {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}}, t.align,
            where + " text");
        choose<VAlign>(
            j, "valign",
            {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}},
            t.valign, where + " text");
        sides(j, "margin", {&t.marginLeft, &t.marginRight, &t.marginTop, &t.marginBottom},
              where + " text");
    }

    void button(const json& j, Node& n, const std::string& where) {
        unknownKeys(j, {"action", "arg", "target", "interactable"}, where + " button", problems_);
        auto& b = n.add<Button>();
        b.action = j.value("action", std::string());
        b.actionArg = j.value("arg", std::string());
        b.interactable = j.value("interactable", true);
        targets_.push_back({&b, j.value("target", std::string()), where});
    }

    void layout(const json& j, Node& n, const std::string& where) {
        unknownKeys(j, {"kind", "cell", "spacing", "columns", "padding", "center", "controlSize"},
                    where + " layout", problems_);
        auto& lg = n.add<LayoutGroup>();
        choose<LayoutKind>(
            j, "kind",
            {{"grid", LayoutKind::Grid}, {"row", LayoutKind::Row}, {"column", LayoutKind::Column}},
            lg.kind, where + " layout");
        if (j.contains("cell")) lg.cellSize = vec2(j["cell"], where, "cell");
        if (j.contains("spacing")) lg.spacing = vec2(j["spacing"], where, "spacing");
        lg.columns = j.value("columns", 0);
        sides(j, "padding", {&lg.paddingLeft, &lg.paddingRight, &lg.paddingTop, &lg.paddingBottom},
              where + " layout");
        lg.centerContent = j.value("center", true);
        lg.controlChildSize = j.value("controlSize", true);
        lg.layout();
    }

    void animator(const json& j, Node& n, const std::string& where) {
        unknownKeys(j, {"clips", "idle"}, where + " animator", problems_);
        auto& a = n.add<Animator>();
        a.idleClip = j.value("idle", std::string());
        if (!j.contains("clips")) return;
        for (auto it = j["clips"].begin(); it != j["clips"].end(); ++it) {
            const std::string cw = where + " clip \"" + it.key() + "\"";
            unknownKeys(it.value(), {"end", "tweens"}, cw, problems_);
            Clip clip;
            choose<ClipEnd>(
                it.value(), "end",
                {{"hold", ClipEnd::Hold}, {"reset", ClipEnd::Reset}, {"loop", ClipEnd::Loop}},
                clip.end, cw);
            for (const json& tj : it.value().value("tweens", json::array())) {
                unknownKeys(tj, {"prop", "from", "to", "duration", "delay", "ease"}, cw, problems_);
                Tween t;
                choose<TweenProperty>(tj, "prop",
                                      {{"position", TweenProperty::Position},
                                       {"scale", TweenProperty::Scale},
                                       {"rotation", TweenProperty::Rotation},
                                       {"alpha", TweenProperty::Alpha},
                                       {"color", TweenProperty::Color}},
                                      t.property, cw);
                choose<Ease>(tj, "ease",
                             {{"linear", Ease::Linear},
                              {"inQuad", Ease::InQuad},
                              {"outQuad", Ease::OutQuad},
                              {"inOutQuad", Ease::InOutQuad},
                              {"outBack", Ease::OutBack},
                              {"outElastic", Ease::OutElastic},
                              {"outBounce", Ease::OutBounce}},
                             t.ease, cw);
                t.duration = tj.value("duration", t.duration);
                t.delay = tj.value("delay", 0.f);
                t.from = values(tj.value("from", json::array()), cw);
                t.to = values(tj.value("to", json::array()), cw);
                const std::size_t want =
                    t.property == TweenProperty::Color ? 4
                    : (t.property == TweenProperty::Position || t.property == TweenProperty::Scale)
                        ? 2
                        : 1;
                if (t.from.size() != want || t.to.size() != want)
                    problem(cw + ": \"from\" and \"to\" of " +
                            tj.value("prop", std::string("scale")) + " need " +
                            std::to_string(want) + " numbers");
                else
                    clip.tweens.push_back(std::move(t));
            }
            a.clips[it.key()] = std::move(clip);
        }
    }

    std::vector<float> values(const json& v, const std::string& where) {
        if (v.is_number()) return {v.get<float>()};
        if (v.is_string()) {
            Color c = color(v, where);
            return {c.r, c.g, c.b, c.a};
        }
        std::vector<float> out;
        for (const json& x : v) out.push_back(x.get<float>());
        return out;
    }

    void audio(const json& j, Node& n, const std::string& where) {
        unknownKeys(j, {"clip", "loop", "volume"}, where + " audio", problems_);
        auto& a = n.add<AudioSource>();
        a.clip = j.value("clip", std::string());
        a.loop = j.value("loop", false);
        a.volume = j.value("volume", 1.f);
    }

    void behaviours(const json& j, Node& n, const std::string& where) {
        const json nodeFields = fieldsOf(j, where);
        if (!j["behaviours"].is_array()) {
            problem(where + ": \"behaviours\" must be a list");
            return;
        }
        for (const json& entry : j["behaviours"]) {
            unknownKeys(entry, {"class", "fields", "enabled"}, where + " behaviour", problems_);
            const std::string cls = entry.value("class", std::string());
            auto b = app_.registry().create(cls);
            if (!b) {
                problem(where + ": unknown behaviour class \"" + cls + "\"");
                continue;
            }
            b->enabled = entry.value("enabled", true);
            n.addComponent(b);
            json fields = nodeFields;
            fields.merge_patch(fieldsOf(entry, where + " behaviour " + cls));
            binds_.push_back({b, fields, cls + " on " + where});
        }
    }

    Node* resolveFrom(Scene& scene, Node& base, const std::string& path) {
        if (Node* n = base.find(path)) return n;
        return scene.resolve(path);
    }

    void bindFields(Scene& scene, Bind& bind) {
        Behaviour& b = *bind.behaviour;
        std::set<std::string> declared;
        for (auto& decl : b.fieldDecls()) {
            declared.insert(decl.name);
            const std::string fw = "field \"" + decl.name + "\" of " + bind.label;
            const json* given = bind.fields.contains(decl.name) ? &bind.fields[decl.name] : nullptr;
            auto bindOne = [&](Node* n, const std::string& what) {
                if (!n) {
                    problem(fw + ": no node " + what);
                    return false;
                }
                if (!decl.bind(*n)) {
                    problem(fw + ": node \"" + n->name() + "\" lacks the component it needs");
                    return false;
                }
                return true;
            };
            if (decl.isList) {
                if (given && given->is_array()) {
                    bool all = true;
                    for (const json& p : *given)
                        all &= bindOne(
                            p.is_string() ? resolveFrom(scene, b.node(), p.get<std::string>())
                                          : nullptr,
                            "\"" + (p.is_string() ? p.get<std::string>() : p.dump()) + "\"");
                    decl.bound = all;
                    continue;
                }
                const std::string path =
                    given && given->is_string() ? given->get<std::string>() : decl.name;
                Node* holder = resolveFrom(scene, b.node(), path);
                if (!holder) {
                    if (given) problem(fw + ": no node \"" + path + "\"");
                    decl.bound = !given;
                    continue;
                }
                bool all = true;
                for (std::size_t i = 0; i < holder->childCount(); ++i)
                    all &= bindOne(holder->child(i), "");
                decl.bound = all;
                continue;
            }
            if (given && !given->is_string()) {
                problem(fw + ": the path must be a text");
                continue;
            }
            const std::string path = given ? given->get<std::string>() : decl.name;
            Node* n = given ? resolveFrom(scene, b.node(), path) : scene.findByName(path);
            if (!n && decl.optional) continue;
            decl.bound = bindOne(n, "\"" + path + "\"");
        }
        for (auto it = bind.fields.begin(); it != bind.fields.end(); ++it)
            if (!declared.count(it.key()))
                problem(bind.label + " declares no field \"" + it.key() + "\"");
    }

    void resolveTarget(Scene& scene, Target& t) {
        if (!catchesTaps(t.button->node()))
            problem(t.where +
                    " button: no finger can reach it (its image or text has raycast off)");
        Behaviour* receiver = scene.controller();
        if (!t.target.empty()) {
            Node* n = scene.resolve(t.target);
            if (!n) {
                problem(t.where + " button: no target node \"" + t.target + "\"");
                return;
            }
            t.button->target = n->getHandle<Behaviour>();
            receiver = t.button->target.get();
            if (!receiver) {
                problem(t.where + " button: target \"" + t.target + "\" has no behaviour");
                return;
            }
        }
        if (t.button->action.empty()) return;
        if (!receiver) {
            problem(t.where + " button: action \"" + t.button->action + "\" but no controller");
        } else if (!receiver->hasMethod(t.button->action)) {
            problem(t.where + " button: no method \"" + t.button->action + "\" on " +
                    (t.target.empty() ? std::string("the controller") : "\"" + t.target + "\""));
        }
    }

    App& app_;
    std::vector<std::string>& problems_;
    std::vector<Bind> binds_;
    std::vector<Target> targets_;
};

}  // namespace

std::string sceneFilePath(const App& app, const std::string& name) {
    if (!safeName(name) || name.find('/') != std::string::npos) return {};
    return filePath(app, name);
}

std::unique_ptr<Scene> buildScene(App& app, const std::string& name, SceneBuild& build,
                                  std::vector<std::string>& problems) {
    // Behaviours attached while building wait in `build` instead of waking up.
    struct Building {
        AppInternals& in;
        SceneBuild* saved;
        ~Building() { in.building = saved; }
    } building{app.internals(), app.internals().building};
    app.internals().building = &build;
    const std::string path = sceneFilePath(app, name);
    if (path.empty()) {
        problems.push_back("bad scene name \"" + name + "\"");
        return nullptr;
    }
    auto doc = readJson(path, "scene " + name, problems);
    if (!doc) return nullptr;
    if (!doc->is_object()) {
        problems.push_back("the file must hold an object");
        return nullptr;
    }
    unknownKeys(*doc, {"controller", "fields", "nodes"}, "scene file", problems);
    auto scene = std::make_unique<Scene>(app, name);
    try {
        Builder b(app, problems);
        b.controller(*doc, *scene);
        json nodes = b.expand(doc->value("nodes", json::array()), name, 0);
        for (const json& n : nodes) b.buildNode(n, scene->canvas(), "");
        b.finish(*scene);
    } catch (const std::exception& e) {
        // A shape the checks above did not foresee: refuse the file rather than half of it.
        problems.push_back(std::string("cannot build the scene: ") + e.what());
        return nullptr;
    }
    return scene;
}

}  // namespace engine
