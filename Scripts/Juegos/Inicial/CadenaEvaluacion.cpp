/*
 * Finds the scene that follows a given one in the fixed evaluation list, and loads it.
 */
#include "Scripts/Juegos/Inicial/CadenaEvaluacion.hpp"

#include <algorithm>
#include <string>

#include "engine/core/App.hpp"

namespace quivela {

std::string_view SiguienteDeLaCadena(engine::App& app, std::string_view actual) {
    auto it = std::find(kCadenaEvaluacion.begin(), kCadenaEvaluacion.end(), actual);
    // An unknown name starts from the first scene.
    it = it == kCadenaEvaluacion.end() ? kCadenaEvaluacion.begin() : it + 1;
    // Stops before the last entry, so the results scene is returned without checking that it
    // exists.
    for (; it + 1 < kCadenaEvaluacion.end(); ++it) {
        if (app.sceneExists(std::string(*it))) return *it;
        app.log().warning("evaluation step \"" + std::string(*it) + "\" is not in the game yet");
    }
    return kCadenaEvaluacion.back();
}

void CargarSiguienteDeLaCadena(engine::App& app, std::string_view actual) {
    app.loadScene(std::string(SiguienteDeLaCadena(app, actual)));
}

}  // namespace quivela
