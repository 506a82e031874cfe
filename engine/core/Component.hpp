#pragma once
#include <memory>

namespace engine {

class Node;
class App;

// Something attached to a node: an image, a label, a button, a behaviour...
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    Node& node() const { return *node_; }
    App& app() const;  // the app of the node's scene
    // Null when not attached to a node of a scene.
    App* appOrNull() const;

    // Internal: set once when attached.
    void setNodeInternal(Node* n) { node_ = n; }
    virtual void onAttached() {}
    // Called by the app when the node goes (end of frame, scene unload), before it is freed.
    virtual void onDestroyed() {}

private:
    Node* node_ = nullptr;
};

}  // namespace engine
