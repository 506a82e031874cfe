#pragma once
#include "Scripts/Juegos/Encuentrame/CartasEncuentrame.hpp"
#include "Scripts/Juegos/Inicial/ControladorEvaluacion.hpp"

namespace quivela {

// Evaluation game 2: Encuentrame's board of 30 cards, growing to 37, 44 and 48 as boards are
// emptied; a found card is always emptied, a miss never changes the central picture, no card
// is turned. 50 points a hit, 16 off a miss. 30 s.
class EncuentrameInicial : public ControladorEvaluacion {
public:
    static constexpr int kCartasIniciales = 30;

    EncuentrameInicial();
    void Awake() override;

    void ObjetoClicado(engine::Node& carta);
    void Acierto(engine::Node& carta);
    void Fallo(engine::Node& carta);
    engine::Routine QuitarImagen(engine::Handle<engine::Node> carta, float delayTime);
    engine::Routine QuitarRojoTrasFallo(engine::Handle<engine::Node> carta, float delayTime);

    CartasEncuentrame cartas;

protected:
    void AlJugar() override;
};

}  // namespace quivela
