#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class App;

// A recorded session, one step a line:
//   tap <name or path>     press the button of a node of the running scene
//   tap <x> <y>            a tap at a canvas point (1080 wide, y up)
//   wait <seconds>         advance time in frames of 1/60 s
//   screenshot <file.png>  write the last drawn frame
// Blank lines and text after '#' are ignored.
struct ReplayStep {
    enum class Kind { TapNode, TapPoint, Wait, Screenshot } kind = Kind::Wait;
    std::string text;  // node name/path or file
    Vec2 point{};
    float seconds = 0;
    int line = 0;
};

// A length of run in seconds, for a replay's `wait` and the game's --seconds alike: a number
// from 0 up to kMaxRunSeconds. False for anything else.
constexpr float kMaxRunSeconds = 1e7f;
bool parseRunSeconds(const std::string& text, float& out);
// What a bad length of run is told with.
std::string badRunSeconds(const std::string& text);

// On a bad line `error` gets "line N: what" and the steps before it are returned.
std::vector<ReplayStep> parseReplay(const std::string& text, std::string& error);

struct ReplayOutcome {
    int failedSteps = 0;
    int unwrittenScreenshots = 0;  // of those, screenshots (an error for the caller)
};

// Runs the steps on the app; a step that cannot be done (a missing node, a screenshot that is
// not written) is logged and the replay goes on.
ReplayOutcome runReplay(App& app, const std::vector<ReplayStep>& steps);

}  // namespace engine
