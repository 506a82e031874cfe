/*
 * Finds the app through the node; only appOrNull() may be called unattached.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Node.hpp"

namespace engine {

App& Component::app() const {
    return *node_->app();
}

App* Component::appOrNull() const {
    return node_ ? node_->app() : nullptr;
}

}  // namespace engine
