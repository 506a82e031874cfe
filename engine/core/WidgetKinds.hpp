#pragma once
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Node;
class SceneReader;

// How a scene file's key on a node ("image", "text"...) builds its component on that node.
using WidgetBuilder = std::function<void(const nlohmann::json& value, Node& node,
                                         const std::string& where, SceneReader& reader)>;

// The widget kinds a scene file may use, each under its key, built in the order they were
// added. The widgets of engine/ui add themselves (engine/ui/Widgets.hpp); the core names none.
class WidgetKinds {
public:
    void add(std::string key, WidgetBuilder build);
    const WidgetBuilder* find(const std::string& key) const;
    const std::vector<std::pair<std::string, WidgetBuilder>>& all() const { return kinds_; }

private:
    std::vector<std::pair<std::string, WidgetBuilder>> kinds_;
};

}  // namespace engine
