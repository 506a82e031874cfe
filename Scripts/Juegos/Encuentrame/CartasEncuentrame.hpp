#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Node.hpp"
#include "engine/ui/Image.hpp"

namespace engine {
class Random;
}

namespace quivela {

// The board of Encuentrame and its evaluation copy, with no game flow: the picture ids 1 to
// 196, a board of distinct pictures as cards made at run time (a blank card with its picture
// as child 0), the central picture (always one the board still shows, never the same twice
// while the board holds another), the cards whose hit is still pending, and the emptying of a
// found card.
class CartasEncuentrame {
public:
    static constexpr int kObjetosTotales = 196;
    static constexpr int kMaximoCartas = 48;

    // Cards on the board after n: n + 7 up to 48, else n + 4 up to 48, else n.
    static int CartasTrasVaciar(int n);

    // Declares the scene references to the owner's binder: `campo(name, handle)`.
    template <class Campo>
    void DeclararCampos(Campo&& campo) {
        campo("contenedorObjetosJuego", contenedorObjetosJuego);
        campo("contenedorObjetoCentral", contenedorObjetoCentral);
    }

    void RellenarListasIntsObjetos(int numeroObjetosACrear);
    // A distinct draw of n ids from a fresh copy of all of them.
    void RellenarListaObjetosElegidos(engine::Random& random, int numeroObjetosElegidos);
    // One random id out of the copy; an emptied copy is refilled first with the pictures not on
    // the board. 0 when every picture is on it.
    int SacarUnNumeroMasDeListaCopia(engine::Random& random);
    int SorteoObjetoCentral(engine::Random& random);
    // Draws the central picture and shows it on contenedorObjetoCentral.
    void MostrarObjetoCentral(engine::Random& random);

    // A new board of n cards (the old cards destroyed, pending hits forgotten); `rotar` turns
    // every picture by a random angle. A tap on a card calls `alTocar` with the card.
    void RellenarPanel(engine::Random& random, int n, bool rotar);

    // Lays the board out again (its columns, its scale, its place under the game bar), as
    // after a new board or a resize of the screen.
    void Colocar();

    // The card's picture when a tap on it counts: the card is alive, shows a picture and has
    // no hit pending; null otherwise.
    engine::Image* ObjetoTocable(engine::Node& carta) const;
    bool EsObjetoCentral(const engine::Image& objeto) const;

    // A tap on a card while play is on: `alAcertar` when it shows the central picture,
    // `alFallar` when not; nothing when it does not count (ObjetoTocable).
    void Tocar(engine::Node& carta, bool jugando);
    // A hit's card turns green and ignores taps until its step runs (QuitarPendiente); a
    // miss's card turns red.
    void MarcarAcierto(engine::Node& carta);
    static void MarcarFallo(engine::Node& carta);
    void MarcarPendiente(engine::Node& carta);
    void QuitarPendiente(const engine::Node& carta);
    void OlvidarPendientes() { cartasConAciertoPendiente_.clear(); }

    // Empties a found card: its id leaves the board list, its picture and background go
    // transparent. True when the board list is then empty.
    bool VaciarCarta(engine::Node& carta);
    // A found card's step: VaciarCarta, a new board of CartasTrasVaciar cards when that was the
    // board's last picture, then a new central picture.
    void QuitarImagen(engine::Random& random, engine::Node& carta, bool rotar);
    // A miss's colour taken back: the card white again, unless it has been emptied meanwhile.
    static void QuitarRojo(engine::Node& carta);

    std::function<void(engine::Node&)> alTocar;
    std::function<void(engine::Node&)> alAcertar;
    std::function<void(engine::Node&)> alFallar;

    std::vector<int> listaObjetosTotalesInt;
    std::vector<int> copiaListaObjetosTotalesInt;
    std::vector<int> listaObjetosElegidos;
    int numeroObjetosPanel = 0;
    int objetoElegido = 0;
    int objetoCentralOld = 0;

    engine::Handle<engine::Node> contenedorObjetosJuego;
    engine::Handle<engine::Image> contenedorObjetoCentral;

private:
    void ConstruirCartas(engine::Random& random, bool rotar);

    std::vector<engine::Handle<engine::Node>> cartasConAciertoPendiente_;
};

}  // namespace quivela
