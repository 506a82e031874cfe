#pragma once
#include <unordered_set>
#include <vector>

#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"
#include "Scripts/Juegos/Piezas/RutinaPorPieza.hpp"

namespace quivela {

// Spatial game 1: 24 to 40 tiles, a few pictures on two or three of them; tap the tiles whose
// picture stands on another tile too. A hit empties its tile after 0.25 s; a board with no
// picture twice is dealt anew. 60 s.
class Repetidos : public ControladorJuego {
public:
    static constexpr int kImagenes = 196;

    Repetidos();

    void RellenarListasIntsObjetos(int n);
    void RellenarListaObjetosElegidos(int numeroObjetosElegidos);
    void RellenarPanelGrandeDeNuevo(int numeroObjetos);
    void ObjetoClicado(engine::Node& ficha);
    void Acierto(engine::Node& ficha);
    void Fallo(engine::Node& ficha);
    engine::Routine QuitarImagen(engine::Handle<engine::Node> ficha, int id, float delayTime);
    engine::Routine QuitarRojoTrasFallo(engine::Handle<engine::Node> ficha, float delayTime);

    template <class T, class Lista>
    static bool ContainsDuplicates(const Lista& lista) {
        std::unordered_set<T> vistos;
        for (const T& x : lista)
            if (!vistos.insert(x).second) return true;
        return false;
    }

    // Whether a tile was claimed by a hit (its removal may still be pending).
    bool Reclamada(const engine::Node& ficha) const;

    int numeroObjetosPanel = 0;
    int numeroObjetosRepetidos = 0;
    int numeroMaxRepeticiones = 2;
    bool objetosCambiadosOrientacion = false;
    std::vector<int> listaObjetosTotalesInt;
    std::vector<int> copiaListaObjetosTotalesInt;
    std::vector<int> listaObjetosElegidos;
    std::vector<int> listaObjetosElegidosTMP;
    std::vector<engine::Handle<engine::Node>> fichas;

    engine::Handle<engine::Node> contenedorObjetosJuego;

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void InicioPropio() override;

private:
    void ConstruirTablero();
    bool Viva(const engine::Handle<engine::Node>& ficha) const;

    std::vector<engine::Handle<engine::Node>> reclamadas_;
    RutinaPorPieza marcas_{*this};
};

}  // namespace quivela
