/*
 * Builds a scene around one canvas node, whose anchors from 0 to 1 with no size delta cover its
 * whole area, and passes lookups on to it.
 */
#include "engine/core/Scene.hpp"

#include "engine/core/Behaviour.hpp"

namespace engine {

Scene::Scene(App& app, std::string name) : app_(app), name_(std::move(name)) {
    canvas_ = std::make_shared<Node>("Canvas");
    canvas_->setSceneInternal(this);
    RectTransform& r = canvas_->rect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
}

Scene::~Scene() = default;

Node* Scene::findByName(std::string_view name) const {
    return canvas_->findDescendant(name);
}

Node* Scene::find(std::string_view path) const {
    return canvas_->find(path);
}

Node* Scene::resolve(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    // The exact path from the canvas comes first, so a root node wins over a deeper node of the
    // same name.
    if (Node* n = find(nameOrPath)) return n;
    const std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) return findByName(nameOrPath);
    Node* first = findByName(nameOrPath.substr(0, slash));
    return first ? first->find(nameOrPath.substr(slash + 1)) : nullptr;
}

}  // namespace engine
