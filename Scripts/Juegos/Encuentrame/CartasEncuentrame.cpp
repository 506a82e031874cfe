/*
 * Runs the card board on its own: it draws distinct picture ids, builds a card for each, picks the
 * central picture and sorts taps into hits and misses. A cell's tap only reaches alTocar; Tocar is
 * the entry that judges a card and calls alAcertar or alFallar. The steps share
 * listaObjetosElegidos, which the draw fills and VaciarCarta shrinks, and once it is empty
 * QuitarImagen lays a new board. RellenarListasIntsObjetos has to run before the first
 * RellenarPanel, because the draw takes its ids from the list filled there.
 */
#include "Scripts/Juegos/Encuentrame/CartasEncuentrame.hpp"

#include <algorithm>
#include <string>

#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/Random.hpp"

namespace quivela {

namespace {
constexpr float kLadoObjeto = 160.f;
constexpr float kHuecoTablero = 60.f;  // between the central card and the board
constexpr char kCartaVacia[] = "Imagenes/ccartavacia";
constexpr engine::Color kTransparente{1, 1, 1, 0};
constexpr engine::Color kBlanco{1, 1, 1, 1};
}  // namespace

// From 24 the board grows to 31, 38 and 45, then stays, as 45 + 7 passes 48 and 45 is above 44.
// From 42 the second step applies: 42 + 4 = 46, which then stays.
int CartasEncuentrame::CartasTrasVaciar(int n) {
    if (n + 7 <= kMaximoCartas) return n + 7;
    if (n <= kMaximoCartas - 4) return n + 4;
    return n;
}

void CartasEncuentrame::RellenarListasIntsObjetos(int numeroObjetosACrear) {
    listaObjetosTotalesInt.clear();
    copiaListaObjetosTotalesInt.clear();
    for (int id = 1; id <= numeroObjetosACrear; ++id) listaObjetosTotalesInt.push_back(id);
}

void CartasEncuentrame::RellenarListaObjetosElegidos(engine::Random& random,
                                                     int numeroObjetosElegidos) {
    SorteoDistinto(random, listaObjetosTotalesInt, copiaListaObjetosTotalesInt,
                   listaObjetosElegidos, numeroObjetosElegidos);
}

int CartasEncuentrame::SacarUnNumeroMasDeListaCopia(engine::Random& random) {
    if (copiaListaObjetosTotalesInt.empty()) {
        for (int id : listaObjetosTotalesInt)
            if (std::find(listaObjetosElegidos.begin(), listaObjetosElegidos.end(), id) ==
                listaObjetosElegidos.end())
                copiaListaObjetosTotalesInt.push_back(id);
        // Still empty after the refill means every id is on the board. Ids start at 1, so 0 cannot
        // be mistaken for a picture.
        if (copiaListaObjetosTotalesInt.empty()) return 0;
    }
    return TomarAlAzar(random, copiaListaObjetosTotalesInt);
}

int CartasEncuentrame::SorteoObjetoCentral(engine::Random& random) {
    // With nothing left on the board the last central id is returned and kept, so no draw is made
    // from an empty list.
    if (listaObjetosElegidos.empty()) return objetoCentralOld;
    objetoCentralOld = ElementoSinRepetir(random, listaObjetosElegidos, objetoCentralOld);
    return objetoCentralOld;
}

void CartasEncuentrame::MostrarObjetoCentral(engine::Random& random) {
    // The id is kept even when there is no image to show it on, since EsObjetoCentral judges taps
    // by objetoElegido.
    objetoElegido = SorteoObjetoCentral(random);
    if (contenedorObjetoCentral) contenedorObjetoCentral->sprite = RutaImagenComun(objetoElegido);
}

void CartasEncuentrame::RellenarPanel(engine::Random& random, int n, bool rotar) {
    numeroObjetosPanel = n;
    RellenarListaObjetosElegidos(random, n);
    if (contenedorObjetosJuego) VaciarContenedor(*contenedorObjetosJuego);
    // The pending handles belong to the cards just removed; the new cards start with none.
    cartasConAciertoPendiente_.clear();
    ConstruirCartas(random, rotar);
}

void CartasEncuentrame::ConstruirCartas(engine::Random& random, bool rotar) {
    if (!contenedorObjetosJuego) return;
    // The second bound covers a draw that gave fewer ids than asked: fewer cards are built and
    // nothing is read past the list.
    for (int i = 0; i < numeroObjetosPanel && i < static_cast<int>(listaObjetosElegidos.size());
         ++i) {
        DisenoCelda carta;
        carta.nombre = "Carta";
        carta.sprite = kCartaVacia;
        carta.imagen.emplace();
        carta.imagen->sprite = RutaImagenComun(listaObjetosElegidos[i]);
        carta.imagen->tamano = {kLadoObjeto, kLadoObjeto};
        if (rotar) carta.imagen->giro = static_cast<float>(random.range(0, 361));
        // alTocar is read at the moment of the tap, so it can be set after the board is built. The
        // cells hold `this`, so this object must stay at its address while they live.
        CrearCelda(*contenedorObjetosJuego, carta, [this](engine::Node& pulsada) {
            if (alTocar) alTocar(pulsada);
        });
    }
    Colocar();
}

// The grid is sized by numeroObjetosPanel, not by the pictures left, so emptied cards keep their
// places and the others do not move.
void CartasEncuentrame::Colocar() {
    if (!contenedorObjetosJuego) return;
    // Five to eight columns with even rows, shrunk to fit; the central card and the board
    // share the height left under the game bar.
    AjustarRejillaPareja(*contenedorObjetosJuego, numeroObjetosPanel, 5, 8);
    engine::Node* panel = contenedorObjetosJuego->parent();
    const engine::Node* barra = panel ? panel->findDescendant("barraJuego") : nullptr;
    engine::Node* tarjeta =
        contenedorObjetoCentral ? contenedorObjetoCentral->node().parent() : nullptr;
    if (barra && tarjeta)
        EquilibrarBajoCabecera(*barra, *tarjeta, *contenedorObjetosJuego, kHuecoTablero);
}

engine::Image* CartasEncuentrame::ObjetoTocable(engine::Node& carta) const {
    if (carta.destroyPending()) return nullptr;
    engine::Image* objeto = ImagenHija(carta);
    // VaciarCarta clears the sprite, so an empty one marks a card already found.
    if (!objeto || objeto->sprite.empty()) return nullptr;
    const bool pendiente =
        std::any_of(cartasConAciertoPendiente_.begin(), cartasConAciertoPendiente_.end(),
                    [&](const auto& h) { return h.get() == &carta; });
    return pendiente ? nullptr : objeto;
}

// The sprite's name is the picture's identity: with objetoElegido 57 only a sprite named exactly
// "57" is a hit. A card given another picture is thus judged by the new one.
bool CartasEncuentrame::EsObjetoCentral(const engine::Image& objeto) const {
    return objeto.spriteName() == std::to_string(objetoElegido);
}

void CartasEncuentrame::Tocar(engine::Node& carta, bool jugando) {
    const engine::Image* objeto = jugando ? ObjetoTocable(carta) : nullptr;
    if (!objeto) return;
    const auto& paso = EsObjetoCentral(*objeto) ? alAcertar : alFallar;
    if (paso) paso(carta);
}

void CartasEncuentrame::MarcarAcierto(engine::Node& carta) {
    if (auto* fondo = ImagenPropia(carta)) fondo->color = kVerdeAcierto;
    MarcarPendiente(carta);
}

void CartasEncuentrame::MarcarFallo(engine::Node& carta) {
    if (auto* fondo = ImagenPropia(carta)) fondo->color = kRojoFallo;
}

void CartasEncuentrame::MarcarPendiente(engine::Node& carta) {
    cartasConAciertoPendiente_.push_back(carta.handle());
}

void CartasEncuentrame::QuitarPendiente(const engine::Node& carta) {
    // Handles whose card no longer exists are dropped in the same pass.
    std::erase_if(cartasConAciertoPendiente_,
                  [&](const auto& h) { return !h || h.get() == &carta; });
}

bool CartasEncuentrame::VaciarCarta(engine::Node& carta) {
    QuitarPendiente(carta);
    if (engine::Image* objeto = ImagenHija(carta)) {
        // The id is taken from the picture, so this must come before the sprite is cleared.
        std::erase(listaObjetosElegidos, IdDeImagen(*objeto));
        objeto->sprite.clear();
        objeto->color = kTransparente;
    }
    if (auto* fondo = ImagenPropia(carta)) fondo->color = kTransparente;
    return listaObjetosElegidos.empty();
}

void CartasEncuentrame::QuitarImagen(engine::Random& random, engine::Node& carta, bool rotar) {
    // The new board comes before the central draw; the other way round, the draw would find an
    // empty list and repeat the old picture.
    if (VaciarCarta(carta)) RellenarPanel(random, CartasTrasVaciar(numeroObjetosPanel), rotar);
    MostrarObjetoCentral(random);
}

void CartasEncuentrame::QuitarRojo(engine::Node& carta) {
    engine::Image* objeto = ImagenHija(carta);
    // An emptied card has a transparent background, and painting it white would bring the blank
    // card back into view.
    if (auto* fondo = ImagenPropia(carta); fondo && objeto && !objeto->sprite.empty())
        fondo->color = kBlanco;
}

}  // namespace quivela
