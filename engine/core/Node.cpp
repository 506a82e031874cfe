/*
 * Works out where nodes lie on the canvas and edits the tree they form. Positions are not cached:
 * each query runs placement(), which recurses up to the root, so a change to any ancestor's rect
 * shows at the next call. Children are held by shared pointers and point back to their parent with
 * a raw one, so edits must keep both sides in step. Edits to a child list then call relayout() on
 * the parent concerned, letting its components arrange the children.
 */
#include "engine/core/Node.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/AppInternals.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

struct Node::Placement {
    Affine placed;  // parent space -> canvas, moved to this node's pivot (no own scale/rotation)
    Affine world;   // own space -> canvas
    Vec2 size;
};

namespace {

// Layout keeps every number finite and within reach, however scales and sizes combine.
constexpr float kFarthest = 1e7f;

float bounded(float v) {
    // NaN and infinities become 0 rather than the limit, since clamp alone would let NaN through
    // and spoil every descendant's layout.
    return std::isfinite(v) ? std::clamp(v, -kFarthest, kFarthest) : 0.f;
}

Affine bounded(const Affine& t) {
    return {bounded(t.a), bounded(t.b), bounded(t.c), bounded(t.d), bounded(t.tx), bounded(t.ty)};
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void Node::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    if (parent_) parent_->relayout();
}

void Node::relayout() {
    for (auto& c : components_) c->arrange();
}

// Coordinates in the parent's space start at its pivot, hence parentOrigin. With a parent 800
// wide, pivot 0.5, anchors 0 to 1 and sizeDelta -20, the origin is -400, the width 800 - 20 = 780
// and the pivot lands at -400 + 800 * 0.5 = 0.
Node::Placement Node::placement() const {
    Affine parentWorld;
    Vec2 parentSize{0, 0};
    Vec2 parentOrigin{0, 0};  // parent's bottom-left corner in the parent's own space
    if (parent_) {
        Placement p = parent_->placement();
        parentWorld = p.world;
        parentSize = p.size;
        parentOrigin = {-p.size.x * parent_->rect_.pivot.x, -p.size.y * parent_->rect_.pivot.y};
    } else if (scene_) {
        parentSize = scene_->app().canvasSize();
    }
    const RectTransform& r = rect_;
    const Vec2 span{parentSize.x * (r.anchorMax.x - r.anchorMin.x),
                    parentSize.y * (r.anchorMax.y - r.anchorMin.y)};
    Placement out;
    out.size = {bounded(span.x + r.sizeDelta.x), bounded(span.y + r.sizeDelta.y)};
    Vec2 pivotPos{
        parentOrigin.x + parentSize.x * r.anchorMin.x + span.x * r.pivot.x + r.anchoredPosition.x,
        parentOrigin.y + parentSize.y * r.anchorMin.y + span.y * r.pivot.y + r.anchoredPosition.y};
    // With y up, min picks the lower place. In a parent 1000 high with its pivot at mid-height,
    // top-anchored content with pivot y 1 starts at 500; at height 600 its centred pivot is 300,
    // so it moves down, while at height 1200 that would be 600, so it stays.
    if (r.centerWhenRoom) {
        const float scaledHeight = out.size.y * r.scale.y;
        const float centred =
            parentOrigin.y + parentSize.y * 0.5f + (r.pivot.y - 0.5f) * scaledHeight;
        pivotPos.y = std::min(pivotPos.y, centred);
    }
    out.placed = bounded(parentWorld * Affine::translate(pivotPos));
    // The rightmost factor acts first: the node is scaled along its own axes, then turned about
    // its pivot.
    out.world = bounded(out.placed * Affine::rotate(r.rotation) * Affine::scale(r.scale));
    return out;
}

Vec2 Node::size() const {
    return placement().size;
}

Affine Node::worldTransform() const {
    return placement().world;
}

Rect Node::worldRect() const {
    const Placement p = placement();
    const float x0 = -p.size.x * rect_.pivot.x, y0 = -p.size.y * rect_.pivot.y;
    // Ancestors may be rotated, so all four corners are mapped and the result is the upright box
    // around them.
    const Vec2 corners[4] = {p.placed.apply({x0, y0}), p.placed.apply({x0 + p.size.x, y0}),
                             p.placed.apply({x0, y0 + p.size.y}),
                             p.placed.apply({x0 + p.size.x, y0 + p.size.y})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {bounded(minX), bounded(minY), bounded(maxX - minX), bounded(maxY - minY)};
}

Vec2 Node::worldPosition() const {
    return placement().placed.apply({0, 0});
}

void Node::setWorldPosition(Vec2 canvasPoint) {
    const Affine parentWorld = parent_ ? parent_->placement().world : Affine{};
    Affine toParent;
    if (!parentWorld.invert(toParent)) return;
    // Both points go through the same inverse, so their difference is a pure offset in the
    // parent's space and the anchors need not be undone.
    const Vec2 step = toParent.apply(canvasPoint) - toParent.apply(worldPosition());
    rect_.anchoredPosition = rect_.anchoredPosition + step;
}

// Multiplies scales axis by axis, without regard to rotations in between.
Vec2 Node::worldScale() const {
    Vec2 s{1, 1};
    for (const Node* n = this; n; n = n->parent_)
        s = {s.x * n->rect_.scale.x, s.y * n->rect_.scale.y};
    return s;
}

float Node::worldRotation() const {
    float r = 0;
    for (const Node* n = this; n; n = n->parent_) r += n->rect_.rotation;
    return r;
}

// Takes the point into the node's own space, where the rect is upright, so a rotated node is
// tested by its true outline, edges included. A node scaled to zero contains no point.
bool Node::containsPoint(Vec2 canvasPoint) const {
    const Placement p = placement();
    Affine inverse;
    if (!p.world.invert(inverse)) return false;
    const Vec2 local = inverse.apply(canvasPoint);
    const float x0 = -p.size.x * rect_.pivot.x, y0 = -p.size.y * rect_.pivot.y;
    return local.x >= x0 && local.x <= x0 + p.size.x && local.y >= y0 && local.y <= y0 + p.size.y;
}

Node* Node::child(std::size_t i) const {
    return i < children_.size() ? children_[i].get() : nullptr;
}

int Node::siblingIndex() const {
    if (!parent_) return -1;
    auto& sib = parent_->children_;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return int(i);
    return -1;
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    const int from = siblingIndex();
    // The target is the index after the move: in A B C D, moving A to 2 gives B C A D.
    // Out-of-range values go to the nearest end.
    const int to = std::clamp(index, 0, int(sib.size()) - 1);
    if (from < 0 || from == to) return;
    auto self = sib[std::size_t(from)];
    sib.erase(sib.begin() + from);
    sib.insert(sib.begin() + to, std::move(self));
    parent_->relayout();
}

Node& Node::createChild(std::string name) {
    auto n = std::make_shared<Node>(std::move(name));
    n->parent_ = this;
    Node& ref = *n;
    children_.push_back(std::move(n));
    relayout();
    return ref;
}

void Node::setParent(Node* newParent) {
    // Null means the canvas node of the current scene; a node outside any scene stays where it is.
    if (!newParent) {
        Scene* s = scene();
        if (!s) return;
        newParent = &s->canvas();
    }
    if (newParent == parent_ || newParent == this) return;
    for (Node* up = newParent; up; up = up->parent_)
        if (up == this) return;  // would make a cycle
    // Taken before the erase below, because the old parent's entry may be the last owner of this
    // node.
    std::shared_ptr<Node> self = shared_from_this();
    Node* old = parent_;
    if (old) std::erase(old->children_, self);
    parent_ = newParent;
    newParent->children_.push_back(self);
    if (old) old->relayout();
    newParent->relayout();
}

// Empty parts are skipped, so "a//b" equals "a/b" and an empty path gives this node. The first
// child with a matching name is followed, without going back to try a namesake.
Node* Node::find(std::string_view path) const {
    const Node* cur = this;
    while (cur && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        cur = next;
    }
    return const_cast<Node*>(cur);
}

// A match deep inside an earlier child wins over a later direct child.
Node* Node::findDescendant(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* n = c->findDescendant(name)) return n;
    }
    return nullptr;
}

Component& Node::addComponent(std::shared_ptr<Component> c) {
    Component& ref = *c;
    attach(std::move(c));
    return ref;
}

void Node::attach(std::shared_ptr<Component> c) {
    // The component is listed and knows its node before onAttached runs, so that hook can already
    // use both. A behaviour is announced only if the tree already belongs to an app.
    components_.push_back(c);
    c->setNodeInternal(this);
    c->onAttached();
    if (auto b = std::dynamic_pointer_cast<Behaviour>(c))
        if (App* a = app()) behaviourAttached(*a, *b);
}

void Node::destroy() {
    // The flag keeps a node from being queued twice. The queue gets a weak handle, so it does not
    // keep the node alive.
    if (destroyPending_) return;
    destroyPending_ = true;
    if (App* a = app()) a->internals().pendingDestroy.push_back(handle());
}

// Only the top node's scene_ is read, so moving a subtree needs no update of the nodes in it.
Scene* Node::scene() const {
    const Node* top = this;
    while (top->parent_) top = top->parent_;
    return top->scene_;
}

App* Node::app() const {
    Scene* s = scene();
    return s ? &s->app() : nullptr;
}

void Node::setSceneInternal(Scene* s) {
    scene_ = s;
}

std::shared_ptr<Node> Node::detachInternal() {
    // Holds the node through the erase. The parent link is cleared before the relayout, so
    // components arranging the old parent see the node fully gone.
    std::shared_ptr<Node> self = shared_from_this();
    if (Node* old = parent_) {
        std::erase(old->children_, self);
        parent_ = nullptr;
        old->relayout();
    }
    return self;
}

}  // namespace engine
