#include "engine/core/SceneCheck.hpp"

#include "engine/core/App.hpp"
#include "engine/core/AppInternals.hpp"
#include "engine/core/SceneBuilder.hpp"

namespace engine {

std::vector<std::string> checkScene(App& app, const std::string& name) {
    std::vector<std::string> problems;
    SceneBuild build;
    auto& in = app.internals();
    SceneBuild* saved = in.building;
    in.building = &build;  // nothing built here wakes up
    auto scene = buildScene(app, name, build, problems);
    in.building = saved;
    return problems;
}

}  // namespace engine
