#pragma once
#include <array>
#include <string>
#include <vector>

#include "Scripts/Juegos.hpp"
#include "engine/core/Behaviour.hpp"

namespace engine {
class Text;
}

namespace quivela {

class ListaJuegos;

// The daily training: one game of each category a day, in a shuffled order, each opened as a
// training game. The plan, the slots opened today and the day of the draw live in the store.
class ControladorEntrenamientoDiario : public engine::Behaviour {
public:
    ControladorEntrenamientoDiario();
    void Awake() override;
    void Start() override;

    void BotonAtrasDesdeEntrenamiento();
    void BotonPulsadoAbrirJuegoEntrenamiento(const Juegos& juego);

    // Button k + 1 shows slot k: children icon, title, category, done marker.
    std::array<engine::Handle<engine::Node>, 6> botonesPrueba;
    engine::Handle<engine::Text> monedasPanelEntrenamiento;

    std::vector<Juegos> JuegosElegidosHoy;
    std::vector<int> jugadosONo;
    // Per category (kCategorias order), the game of the previous draw.
    std::array<std::string, 6> juegoAyer;
    std::array<std::string, 6> JuegoAyer;  // the stored plan, JuegoAyer_1 to JuegoAyer_6
    int numAzar = 0;
    int numeroJuegosHechos = 0;
    bool sorteoRealizadoHoy = false;

private:
    bool SorteoGuardadoHoy();
    void LeerSorteoGuardado();  // the previous draw and the stored plan, when there is one
    void CrearListas();
    void CargarJuegosHoy(std::vector<Juegos> plan);
    void BorrarPlayPrefsJugadoONo();
    void HacerSorteoJuegos(const ListaJuegos& lista);
    void PonerJuegosEnPaneles();
};

}  // namespace quivela
