#pragma once
#include <string_view>
#include <vector>

#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"
#include "Scripts/Juegos/Piezas/RutinaPorPieza.hpp"

namespace quivela {

// Reaction game 3: objects come up one at a time on random free squares of a 5 x 5 board,
// fade in, then slowly fade out; tap only the green circles. 40 s.
class Pulsame : public ControladorJuego {
public:
    static constexpr int kCuadrados = 25;
    // Draws of a square before the last one drawn is taken even when it is taken.
    static constexpr int kIntentosHueco = 23;

    Pulsame();

    void AsignarHuecosObjAListas();
    void RellenarUnSoloObjeto();
    std::string_view SorteoObjetoASalir();
    // The square a spawn takes: the first of up to 23 draws whose object image is hidden,
    // else the 23rd.
    engine::Node* SorteoCuadrado();
    // Shows an object of `tipo` in the square and starts its life: fade-in over the spawn
    // interval, then fade-out over 3 to 4 s. Ends the square's earlier fade first.
    void ColocarObjeto(engine::Node& cuadrado, std::string_view tipo);
    void ObjetoClicado(engine::Node& cuadrado);
    void Acierto();
    void Fallo();

    engine::Routine AparicionObjeto(engine::Handle<engine::Image> objetoRecienClicado,
                                    float colorDuration);
    engine::Routine DesaparicionObj(engine::Handle<engine::Image> objetoRecienClicado,
                                    float colorDuration);
    engine::Routine QuitarRojoACuadroAtras(engine::Handle<engine::Image> objetoRecienClicado,
                                           float colorDuration);

    // The object image of a square (its child 0), null when it has none.
    static engine::Image* ImagenObjeto(const engine::Node& cuadrado);

    std::vector<engine::Handle<engine::Node>> listaObjetos;
    engine::Handle<engine::Image> imagenObjeto;
    int numeroObjetosDiferentes = 2;
    float tiempoSalidaNuevoObj = 0.4f;

    engine::Handle<engine::Node> contenedorCuadrados;

protected:
    void InicioPropio() override;
    void RellenarJuegoInicial(int nivelJuego) override;

private:
    // One live fade per object image, and one hit flash per square.
    RutinaPorPieza fundidos_{*this};
    RutinaPorPieza destellos_{*this};
    engine::Color colorCuadrado_{1, 1, 1, 1};  // a square's own tint, back after a flash
};

}  // namespace quivela
