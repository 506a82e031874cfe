#pragma once
// Turns a scene file into a tree of nodes (engine-private; used by App and checkScene).
#include <memory>
#include <string>
#include <vector>

namespace engine {

class App;
class Scene;
struct SceneBuild;

// Path of a scene file by name, or empty when the name is not a safe scene name.
std::string sceneFilePath(const App& app, const std::string& name);

// Builds the scene: nodes, components, behaviours (not awoken: they are listed in `build`
// for the caller to wake),
// bound fields and button targets. Every fault of the file is added to `problems`; null when
// the file cannot be read at all.
std::unique_ptr<Scene> buildScene(App& app, const std::string& name, SceneBuild& build,
                                  std::vector<std::string>& problems);

}  // namespace engine
