/*
 * Keeps widget builders in a short list searched key by key, in the order of first adding.
 */
#include "engine/core/WidgetKinds.hpp"

namespace engine {

void WidgetKinds::add(std::string key, WidgetBuilder build) {
    // Adding a known key swaps its builder but keeps its place in the build order.
    for (auto& [k, b] : kinds_)
        if (k == key) {
            b = std::move(build);
            return;
        }
    kinds_.emplace_back(std::move(key), std::move(build));
}

// The pointer leads into the vector, so adding a new key may leave it dangling.
const WidgetBuilder* WidgetKinds::find(const std::string& key) const {
    for (const auto& [k, b] : kinds_)
        if (k == key) return &b;
    return nullptr;
}

}  // namespace engine
