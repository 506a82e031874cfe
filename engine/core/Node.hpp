#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/RectTransform.hpp"

namespace engine {

class Component;
class Scene;
class App;

// A scene object: name, active flag, rect transform, components and children.
// Owned by its parent (or by its scene when it is a root). Use Handle<Node> to keep a
// reference across frames; raw pointers are valid only within the current call.
class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }
    // Rect of this node in canvas units before scale and rotation of itself are applied,
    // with the ancestors' scale applied.
    Rect worldRect() const;
    // The pivot point in canvas units.
    Vec2 worldPosition() const;
    // Moves the node (its anchored position) so that its pivot lands on a canvas point, through
    // the parent's inverse transform (scaled and rotated parents included). A parent scaled to
    // zero leaves the node where it is.
    void setWorldPosition(Vec2 canvasPoint);
    // Accumulated scale and rotation (degrees) from the root down to this node.
    Vec2 worldScale() const;
    float worldRotation() const;
    // True when a canvas point lies inside the node's rect (with its scale and rotation).
    bool containsPoint(Vec2 canvasPoint) const;
    // Size of the node's own rect (before any scale).
    Vec2 size() const;
    // Maps a point of the node's own space (origin at its pivot, unscaled) to canvas units,
    // with every scale and rotation from the root down to this node.
    Affine worldTransform() const;

    Node* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t i) const;
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);

    // Creates a child at the end of the children list (drawn on top of its siblings).
    Node& createChild(std::string name);
    // Moves this node under another parent (null: becomes a scene root). Keeps local layout.
    void setParent(Node* newParent);

    // "a/b/c": path of child names below this node. Null when missing.
    Node* find(std::string_view path) const;
    // Depth-first search of this node's descendants (not itself) by name, inactive included.
    Node* findDescendant(std::string_view name) const;

    // Components
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(c);
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <class T>
    Handle<T> getHandle() const {
        for (auto& c : components_)
            if (auto p = std::dynamic_pointer_cast<T>(c)) return Handle<T>(p);
        return {};
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Attaches a component made elsewhere (the scene loader, the class registry).
    Component& addComponent(std::shared_ptr<Component> c);

    Handle<Node> handle() { return Handle<Node>(shared_from_this()); }

    // Marks the node for destruction at the end of the current frame.
    void destroy();
    bool destroyPending() const { return destroyPending_; }

    Scene* scene() const;
    App* app() const;

    // Internal: the scene that owns this tree.
    void setSceneInternal(Scene* s);
    // Internal: takes the node out of its parent; the result is then its only owner.
    std::shared_ptr<Node> detachInternal();

private:
    void attach(std::shared_ptr<Component> c);
    struct Placement;
    Placement placement() const;
    void relayout();

    std::string name_;
    bool active_ = true;
    bool destroyPending_ = false;
    RectTransform rect_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
