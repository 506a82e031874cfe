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

    // Internal: set once when attached.
    void setNodeInternal(Node* n) { node_ = n; }
    virtual void onAttached() {}

private:
    Node* node_ = nullptr;
};

}  // namespace engine
