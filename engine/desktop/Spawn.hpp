#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Starts a program with these arguments (argv[0] is looked up in PATH), without a shell, its
// input and output on /dev/null, and does not wait for it. `ended` (if any) is called with
// its exit status (-1 when it did not exit by itself) on another thread when it ends.
// False when it could not be started.
bool spawnDetached(const std::vector<std::string>& argv, std::function<void(int)> ended = {});

}  // namespace engine
