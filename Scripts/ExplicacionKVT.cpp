/*
 * Registers the single close action of the explanation page, which loads the statistics scene.
 */
#include "Scripts/ExplicacionKVT.hpp"

#include "engine/core/App.hpp"

namespace quivela {

ExplicacionKVT::ExplicacionKVT() {
    method("CerrarPanelExplicacionKVT", [this] { CerrarPanelExplicacionKVT(); });
}

void ExplicacionKVT::CerrarPanelExplicacionKVT() {
    app().loadScene("Estadisticas");
}

}  // namespace quivela
