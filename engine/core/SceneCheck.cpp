#include "engine/core/SceneCheck.hpp"

#include "engine/core/App.hpp"
#include "engine/core/AppInternals.hpp"
#include "engine/core/SceneBuilder.hpp"

namespace engine {

std::vector<std::string> checkScene(App& app, const std::string& name) {
    std::vector<std::string> problems;
    SceneBuild build;  // its behaviours never wake up: the scene is dropped unrun
    buildScene(app, name, build, problems);
    return problems;
}

}  // namespace engine
