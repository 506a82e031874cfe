#include "Scripts/ControladorGeneral.hpp"

#include "Scripts/TablaNiveles.hpp"
#include "engine/core/App.hpp"

namespace quivela {

namespace {
std::vector<int> TablaFija() {
    return {kUmbralesNivel.begin(), kUmbralesNivel.end()};
}
}  // namespace

ControladorGeneral::ControladorGeneral() : puntuacionInicialNivelJuego(TablaFija()) {}

void ControladorGeneral::Awake() {
    app().claimShared(*this);
    // The values are fixed, whatever the scene may have put in the field.
    puntuacionInicialNivelJuego = TablaFija();
}

int ControladorGeneral::Umbral(int nivel) const {
    return LeerUmbral(puntuacionInicialNivelJuego, nivel);
}

}  // namespace quivela
