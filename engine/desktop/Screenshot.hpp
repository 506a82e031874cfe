#pragma once
#include <string>

namespace engine {

class App;

// Writes the last drawn frame as PNG. Never at the settings store or one of its companion
// files (its journals). False, with the path and the reason logged as an error, when nothing
// was written.
bool saveScreenshot(App& app, const std::string& pngPath);

}  // namespace engine
