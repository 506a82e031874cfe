#pragma once
#include <string_view>
#include <vector>

#include "Scripts/Juegos.hpp"
#include "engine/core/Behaviour.hpp"

namespace quivela {

// The game catalogue. The first one created becomes the shared instance (app.shared<
// ListaJuegos>()) and lives on across scene loads; a later one builds its lists but is never
// read and goes with its scene.
class ListaJuegos : public engine::Behaviour {
public:
    ListaJuegos() = default;

    void Awake() override;

    // Builds the catalogue: each entry goes to its primary category's list, then to ListaTotal.
    void CrearJuegos();

    // The one entry named `nombreJuego` (a game scene's name); null when none, or more than one.
    const Juegos* BuscarJuego(std::string_view nombreJuego) const;

    // The list of a category by its name; null for a name that is not a category.
    const std::vector<Juegos>* ListaDeCategoria(std::string_view categoria) const;

    std::vector<Juegos> juegosConcentracionList;
    std::vector<Juegos> juegosCalculoList;
    std::vector<Juegos> juegosMemoriaList;
    std::vector<Juegos> juegosInteligenciaEspacialList;
    std::vector<Juegos> juegosReaccionList;
    std::vector<Juegos> juegosLogicaList;
    std::vector<Juegos> ListaTotal;

private:
    std::vector<Juegos>* ListaDeCategoriaMutable(std::string_view categoria);
};

}  // namespace quivela
