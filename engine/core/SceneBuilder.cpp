/*
 * Turns a JSON scene file into a live tree of nodes, with behaviours attached and their fields
 * tied to other nodes. The work runs in stages: parse the text, attach the controller, flatten
 * includes into one plain JSON tree, create the nodes, and bind fields last, because a path may
 * lead to a node created later than the behaviour that names it. The stages share one list of
 * problems. Many faults drop only the part they concern, so a single run can report several.
 */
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
#include "engine/core/SceneReader.hpp"

namespace engine {

using json = nlohmann::json;

namespace {

constexpr int kMaxIncludeDepth = 8;
// Nodes below nodes in one file (a node of the scene's root list is at depth 1), and the
// nesting of the file's text that allows it: lists and objects around each node, and the
// parts of a node (an animator's tweens are the deepest).
constexpr int kMaxNodeDepth = 64;
// Each node costs two levels of text, its object and the list holding it, so 64 nodes need 128;
// the other 16 leave room for the file's outer object and a node's own parts, 144 in all.
constexpr int kMaxJsonDepth = 2 * kMaxNodeDepth + 16;

// Not derived from std::exception, so a handler for json::exception does not catch it and readJson
// needs a clause of its own.
struct NestedTooDeep {};

// Keeps file names below the scenes folder. Inner slashes pass, so "ui/header" is accepted, while
// "../x", "/x" and even "a..b" are refused.
bool safeName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos && name.front() != '/' &&
           name.find('\\') == std::string::npos;
}

// Joins the parts without checking them; callers must have put the name through safeName first.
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
    // Parsing stops as soon as the text is too deeply nested, before the tree is built.
    auto depthCheck = [](int depth, json::parse_event_t, json&) {
        // Returning false would only discard this value and go on parsing, so an exception is what
        // really stops the work.
        if (depth > kMaxJsonDepth) throw NestedTooDeep{};
        return true;
    };
    try {
        // The two flags make syntax errors throw, which the handler below relies on, and let files
        // contain comments.
        return json::parse(ss.str(), depthCheck, true, true);
    } catch (const json::exception& e) {
        problems.push_back(label + ": not valid JSON: " + e.what());
    } catch (const NestedTooDeep&) {
        problems.push_back(label + ": " + path + " is nested deeper than " +
                           std::to_string(kMaxNodeDepth) + " nodes");
    }
    return std::nullopt;
}

// Serves buildScene, which checks the top level of the file before there is a Builder whose
// inherited method of the same name it could call.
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
    // Only the first element is split off. "a/b/c" finds the first "a" at any depth, then looks
    // for "b/c" among its descendants, so elements need not be direct children of one another. If
    // that "a" has no match below it, a later "a" is not tried.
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

// Holds the state of one build. Call controller, expand, buildNode for each root node, then
// finish: the earlier steps queue entries in binds_ and after-build work that finish consumes.
class Builder : public SceneReader {
public:
    Builder(App& app, std::vector<std::string>& problems)
        : SceneReader(problems), app_(app), problems_(problems) {}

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
                // Children keep the same depth because it counts nested includes, not nested
                // nodes.
                if (node.contains("children"))
                    node["children"] = expand(node["children"], file, depth);
                out.push_back(std::move(node));
                continue;
            }
            // One include entry may yield no nodes or several; they take its place in the list, so
            // sibling order is kept.
            for (json& n : include(entry, file, depth)) out.push_back(std::move(n));
        }
        return out;
    }

    void buildNode(const json& j, Node& parent, const std::string& parentPath, int depth) {
        // The parser limits nesting within one file only. Includes placed inside children can add
        // up to a deeper tree, so the expanded tree is measured again here, which also bounds this
        // recursion.
        if (depth > kMaxNodeDepth) {
            problem("node under \"" + parentPath + "\": nested deeper than " +
                    std::to_string(kMaxNodeDepth) + " nodes; left out");
            return;
        }
        std::string name;
        if (j.contains("name")) {
            if (j["name"].is_string())
                name = j["name"].get<std::string>();
            else
                problem("node under \"" + parentPath + "\": \"name\" must be a text");
        }
        // parentPath already ends in a slash unless it is empty, so "Panel/" and "Title" give node
        // "Panel/Title".
        const std::string where = "node \"" + parentPath + name + "\"";
        static const std::set<std::string> kNodeKeys = {
            "name",  "active",   "anchorMin", "anchorMax",      "pivot",      "pos",    "size",
            "scale", "rotation", "stretch",   "centerWhenRoom", "behaviours", "fields", "children"};
        // Each registered widget kind is also a legal key, so adding a kind needs no change to
        // kNodeKeys.
        if (j.is_object())
            for (auto it = j.begin(); it != j.end(); ++it)
                if (!kNodeKeys.count(it.key()) && !app_.widgets().find(it.key()))
                    problem(where + ": unknown key \"" + it.key() + "\"");
        Node& n = parent.createChild(name);
        // A value of the wrong type throws out of this block and skips the rest of the node's own
        // parts. What was applied before stays, and the children below are still built.
        try {
            rect(j, n.rect(), where);
            // Widgets are built in the order of the registry, not of the file, after the rect is
            // filled in and before any behaviour is attached.
            for (const auto& [key, build] : app_.widgets().all())
                if (j.contains(key)) build(j[key], n, where, *this);
            if (j.contains("behaviours"))
                behaviours(j, n, where);
            else if (j.contains("fields"))
                problem(where + ": \"fields\" but no behaviours");
        } catch (const json::exception& e) {
            problem(where + ": " + e.what());
        }
        if (j.contains("children") && j["children"].is_array())
            for (const json& c : j["children"]) buildNode(c, n, parentPath + name + "/", depth + 1);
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
        // The canvas is the controller's node, so its field paths are looked up from the canvas.
        // The entry in binds_ shares ownership until the Builder goes.
        scene.canvas().addComponent(b);
        scene.setController(Handle<Behaviour>(b));
        binds_.push_back({b, fieldsOf(root, "scene"), "the controller " + cls});
    }

    // Binds fields and button targets once the whole tree exists.
    void finish(Scene& scene) {
        // Fields go first because after-build work may count on them being bound. Call this once:
        // binds_ is not emptied afterwards.
        for (auto& bind : binds_) bindFields(scene, bind);
        runAfterBuild(scene);
    }

private:
    struct Bind {
        std::shared_ptr<Behaviour> behaviour;
        json fields;
        std::string label;
    };

    // The "fields" object of an entry (empty when absent or not an object).
    json fieldsOf(const json& j, const std::string& where) {
        // Returning an empty object rather than null lets callers merge and iterate the result
        // without checking it.
        if (!j.is_object() || !j.contains("fields")) return json::object();
        if (j["fields"].is_object()) return j["fields"];
        problem(where + ": \"fields\" must be an object of field names and paths");
        return json::object();
    }

    std::vector<json> include(const json& entry, const std::string& file, int depth) {
        unknownKeys(entry, {"include", "set", "append"}, file + ": include");
        // An include that is not text becomes an empty name, which safeName refuses below, so it
        // is reported as a bad name.
        const std::string name =
            entry["include"].is_string() ? entry["include"].get<std::string>() : "";
        // The scene file is at depth 0, so files at depths 1 to 8 can be read and an include
        // inside the eighth is refused. This is what ends a file that includes itself.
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
        unknownKeys(*doc, {"nodes"}, "included file " + name);
        // Inner includes are resolved first, so "set" and "append" can also reach nodes that came
        // from deeper files.
        json nodes = expand(doc->value("nodes", json::array()), name, depth + 1);
        if (entry.contains("set") && entry["set"].is_object()) {
            // The JSON library keeps object keys sorted, so patches run in order of target name,
            // not as written. A patch that changes a name affects the lookups after it, those of
            // "append" included.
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
                // These children are written in the including file, so their problems carry its
                // name and their includes count from its depth.
                if (patch.contains("children"))
                    patch["children"] = expand(patch["children"], file, depth);
                // Merge patch rules apply: nested objects merge, null removes a key, and a list
                // replaces the old one whole. {"pos": [0, 5], "scale": null} moves the node and
                // drops its scale, while a "children" list discards the existing children;
                // "append" is the way to add some.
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

    void rect(const json& j, RectTransform& r, const std::string& where) {
        // Runs before the keys are read so that they can refine it: stretch with "size": [-20,
        // -20] keeps anchors 0 to 1 but ends 20 units smaller than the parent each way.
        if (j.value("stretch", false)) {
            r.anchorMin = {0, 0};
            r.anchorMax = {1, 1};
            r.sizeDelta = {0, 0};
        }
        auto read = [&](const char* key, Vec2& out, float bound) {
            // The current value doubles as the fallback, so a faulty entry leaves the field as it
            // was.
            if (j.contains(key)) out = vec2(j[key], where, key, bound, out);
        };
        read("anchorMin", r.anchorMin, kMaxFraction);
        read("anchorMax", r.anchorMax, kMaxFraction);
        read("pivot", r.pivot, kMaxFraction);
        read("pos", r.anchoredPosition, kMaxLength);
        read("size", r.sizeDelta, kMaxLength);
        read("scale", r.scale, kMaxScale);
        if (j.contains("rotation"))
            r.rotation = number(j["rotation"], where, "rotation", kMaxLength, 0.f);
        if (j.contains("centerWhenRoom")) r.centerWhenRoom = j["centerWhenRoom"].get<bool>();
    }

    void behaviours(const json& j, Node& n, const std::string& where) {
        const json nodeFields = fieldsOf(j, where);
        if (!j["behaviours"].is_array()) {
            problem(where + ": \"behaviours\" must be a list");
            return;
        }
        for (const json& entry : j["behaviours"]) {
            unknownKeys(entry, {"class", "fields", "enabled"}, where + " behaviour");
            // An entry that is not an object throws here; buildNode reports it, and the remaining
            // behaviours of this node are not attached.
            const std::string cls = entry.value("class", std::string());
            auto b = app_.registry().create(cls);
            if (!b) {
                problem(where + ": unknown behaviour class \"" + cls + "\"");
                continue;
            }
            b->enabled = entry.value("enabled", true);
            n.addComponent(b);
            // Fields of the node are defaults for all its behaviours, and the entry's own win:
            // {"a": "X", "b": "Y"} with {"b": "Z"} gives a = X, b = Z. bindFields reports
            // undeclared names, so a shared field must be declared by each behaviour on the node.
            json fields = nodeFields;
            fields.merge_patch(fieldsOf(entry, where + " behaviour " + cls));
            binds_.push_back({b, fields, cls + " on " + where});
        }
    }

    // The behaviour's own node is searched first, so a nearby match wins over one elsewhere in the
    // scene.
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
            // A list field takes either a list of paths, one per element, or a single holder node
            // whose children become the elements in order.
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
                    // With no path given, a missing holder counts as a bound, empty list; a path
                    // that leads nowhere leaves the field unbound.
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
            // Without a path the field's own name is sought across the whole scene, with no
            // preference for the behaviour's node, unlike the list case above.
            Node* n = given ? resolveFrom(scene, b.node(), path) : scene.findByName(path);
            // Only a missing node is excused, even when a path was given. A node that is found but
            // lacks the component is still a problem.
            if (!n && decl.optional) continue;
            decl.bound = bindOne(n, "\"" + path + "\"");
        }
        for (auto it = bind.fields.begin(); it != bind.fields.end(); ++it)
            if (!declared.count(it.key()))
                problem(bind.label + " declares no field \"" + it.key() + "\"");
    }

    App& app_;
    std::vector<std::string>& problems_;
    // In order of attachment: the controller, then behaviours depth-first with parents before
    // children.
    std::vector<Bind> binds_;
};

}  // namespace

std::string sceneFilePath(const App& app, const std::string& name) {
    // Stricter than for includes: "ui/header" can be included but not opened as a scene.
    if (!safeName(name) || name.find('/') != std::string::npos) return {};
    return filePath(app, name);
}

std::unique_ptr<Scene> buildScene(App& app, const std::string& name, SceneBuild& build,
                                  std::vector<std::string>& problems) {
    // Behaviours attached while building wait in `build` instead of waking up.
    struct Building {
        AppInternals& in;
        SceneBuild* saved;
        // Runs on each way out, early returns and exceptions included, and puts back the previous
        // value rather than null, so a build started during another one leaves the outer one
        // intact.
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
        for (const json& n : nodes) b.buildNode(n, scene->canvas(), "", 1);
        b.finish(*scene);
    } catch (const std::exception& e) {
        // A shape the checks above did not foresee: refuse the file rather than half of it.
        problems.push_back(std::string("cannot build the scene: ") + e.what());
        // The half-built scene is destroyed on return, but the problems gathered so far stay with
        // the caller.
        return nullptr;
    }
    return scene;
}

}  // namespace engine
