#pragma once
#include <string>
#include <vector>

namespace engine {

// Starts a program with these arguments (argv[0] is looked up in PATH), without a shell, and
// does not wait for it. False when it could not be started.
bool spawnDetached(const std::vector<std::string>& argv);

}  // namespace engine
