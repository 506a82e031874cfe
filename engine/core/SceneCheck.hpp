#pragma once
#include <string>
#include <vector>

namespace engine {

class App;

// Builds the named scene without running it and lists every fault found: unreadable file or
// include, unknown keys, unknown behaviour classes, button actions missing on their target,
// declared fields that cannot be bound. Empty when the scene is sound.
std::vector<std::string> checkScene(App& app, const std::string& name);

}  // namespace engine
