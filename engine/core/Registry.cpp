/*
 * Creates behaviours by class name through stored factories, with null for an unknown name, and
 * lists the names in sorted order because the map is ordered.
 */
#include "engine/core/Registry.hpp"

#include "engine/core/Behaviour.hpp"

namespace engine {

std::shared_ptr<Behaviour> Registry::create(const std::string& className) const {
    auto it = factories_.find(className);
    if (it == factories_.end()) return nullptr;
    return it->second();
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (auto& [name, _] : factories_) out.push_back(name);
    return out;
}

}  // namespace engine
