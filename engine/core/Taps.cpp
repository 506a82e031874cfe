/*
 * Walks a node's components to decide whether a tap stops there and to deliver a press; pressNode
 * does not consult catchesTaps itself.
 */
#include "engine/core/Taps.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Node.hpp"

namespace engine {

bool catchesTaps(const Node& n) {
    bool graphic = false, handler = false;
    for (const auto& c : n.components()) {
        switch (c->tapRole()) {
            case Component::TapRole::CatchingGraphic:
                return true;
            case Component::TapRole::Graphic:
                graphic = true;
                break;
            case Component::TapRole::Handler:
                handler = true;
                break;
            case Component::TapRole::None:
                break;
        }
    }
    // Decided only after the whole loop, so order does not matter: a Handler plus a non-catching
    // Graphic gives false.
    return handler && !graphic;
}

bool pressNode(Node& n) {
    const auto components = n.components();  // a press may add or remove components
    for (const auto& c : components)
        if (c->onPress()) return true;
    return false;
}

}  // namespace engine
