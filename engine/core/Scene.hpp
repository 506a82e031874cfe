#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Node.hpp"

namespace engine {

class App;
class Behaviour;

// The tree of the running screen. Root nodes are children of an invisible canvas node whose
// rect is the whole canvas.
class Scene {
public:
    Scene(App& app, std::string name);
    ~Scene();

    const std::string& name() const { return name_; }
    App& app() const { return app_; }
    Node& canvas() { return *canvas_; }

    // The controller named by the scene file (may be null for plain scenes).
    Behaviour* controller() const { return controller_.get(); }
    void setController(Handle<Behaviour> c) { controller_ = c; }

    // Search of the whole scene by name (first match, depth-first) or by path from the canvas.
    Node* findByName(std::string_view name) const;
    Node* find(std::string_view path) const;
    // A path from the canvas ("PanelesJuego/panelInicio"), else a name found anywhere, else a
    // path whose first element is a name found anywhere ("panelFinal/Medalla").
    Node* resolve(std::string_view nameOrPath) const;

private:
    App& app_;
    std::string name_;
    std::shared_ptr<Node> canvas_;
    Handle<Behaviour> controller_;
};

}  // namespace engine
