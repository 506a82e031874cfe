/*
 * Deals boards of picture tiles and judges taps by looking for another tile with the same picture.
 * A level row sets the counts, from which a shuffled list of picture ids is drawn and then built
 * into tiles in that order. A hit claims its tile at once and leaves the removal to a delayed
 * routine, which also takes one copy of the id off the list. That list therefore holds the
 * pictures not yet removed, and when no id is in it twice the next board is dealt.
 */
#include "Scripts/Juegos/Repetidos.hpp"

#include <algorithm>

#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "Scripts/Juegos/Repetidos/NivelesRepetidos.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"

namespace quivela {

namespace {

constexpr char kFicha[] = "Imagenes/ccartavacia";
constexpr float kQuitar = 0.25f;
constexpr float kQuitarRojo = 0.5f;
// Small boards grow to use the room.
constexpr float kEscalaMaxima = 1.15f;

// 25 tiles fill 5 rows of 5; 26 go to 6 columns and 5 rows, and 40 need 7 rows.
int Columnas(int fichas) {
    return fichas <= 25 ? 5 : 6;
}

}  // namespace

Repetidos::Repetidos() : ControladorJuego({.nombre = "Repetidos", .reloj = 60.f}) {
    field("contenedorObjetosJuego", contenedorObjetosJuego);
}

void Repetidos::InicioPropio() {
    RellenarListasIntsObjetos(kImagenes);
}

void Repetidos::RellenarListasIntsObjetos(int n) {
    listaObjetosTotalesInt.clear();
    // Ids start at 1 because ObjetoClicado takes 0 as a tile with no picture.
    for (int id = 1; id <= n; ++id) listaObjetosTotalesInt.push_back(id);
    copiaListaObjetosTotalesInt.clear();
}

void Repetidos::RellenarJuegoInicial(int nivel) {
    const NivelRepetidos fila = NivelDeRepetidos(dificultadGeneral, nivel);
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
    numeroObjetosPanel = fila.fichas;
    numeroObjetosRepetidos = fila.repetidos;
    numeroMaxRepeticiones = fila.maxCopias;
    objetosCambiadosOrientacion = fila.girados;
    // The draw reads the repeat counts from the fields and the board is built from the drawn list,
    // so the three steps must stay in this order.
    RellenarListaObjetosElegidos(numeroObjetosPanel);
    ConstruirTablero();
}

// Repeated pictures first (2 to numeroMaxRepeticiones copies each), then singles of other
// ids, then the shuffle.
void Repetidos::RellenarListaObjetosElegidos(int n) {
    auto& random = app().random();
    listaObjetosElegidos.clear();
    listaObjetosElegidosTMP.clear();
    // Each board draws from the full set again. A drawn id leaves the copy, so two repeated groups
    // never share a picture and a single never matches another tile.
    copiaListaObjetosTotalesInt = listaObjetosTotalesInt;
    auto tomar = [&] {
        const int p = random.range(0, static_cast<int>(copiaListaObjetosTotalesInt.size()));
        const int id = copiaListaObjetosTotalesInt[static_cast<std::size_t>(p)];
        copiaListaObjetosTotalesInt.erase(copiaListaObjetosTotalesInt.begin() + p);
        return id;
    };
    for (int r = 0; r < numeroObjetosRepetidos && !copiaListaObjetosTotalesInt.empty(); ++r) {
        const int p = random.range(0, static_cast<int>(copiaListaObjetosTotalesInt.size()));
        const int id = copiaListaObjetosTotalesInt[static_cast<std::size_t>(p)];
        // The upper bound is exclusive: a maximum of 3 draws from 2 to 3 copies, and a maximum of
        // 2 always gives a pair.
        const int copias = random.range(2, numeroMaxRepeticiones + 1);
        listaObjetosElegidos.insert(listaObjetosElegidos.end(), static_cast<std::size_t>(copias),
                                    id);
        copiaListaObjetosTotalesInt.erase(copiaListaObjetosTotalesInt.begin() + p);
    }
    // Singles fill what the copies leave: 24 tiles with 6 repeated pictures of 2 or 3 copies have
    // 12 to 18 copies and 12 to 6 singles. Nothing cuts the list down to n, so a level's copies
    // must fit its tiles.
    while (static_cast<int>(listaObjetosElegidos.size()) < n &&
           !copiaListaObjetosTotalesInt.empty())
        listaObjetosElegidos.push_back(tomar());
    // The count is taken beforehand because the list shrinks as its ids move, one random pick at a
    // time, to the temporary list.
    const std::size_t total = listaObjetosElegidos.size();
    for (std::size_t i = 0; i < total; ++i) {
        const int p = random.range(0, static_cast<int>(listaObjetosElegidos.size()));
        listaObjetosElegidosTMP.push_back(listaObjetosElegidos[static_cast<std::size_t>(p)]);
        listaObjetosElegidos.erase(listaObjetosElegidos.begin() + p);
    }
    listaObjetosElegidos = listaObjetosElegidosTMP;
}

void Repetidos::ConstruirTablero() {
    if (!contenedorObjetosJuego) return;
    auto& random = app().random();
    // Tiles and claims belong to one board, so both lists start empty with it.
    fichas.clear();
    reclamadas_.clear();
    for (int id : listaObjetosElegidos) {
        DisenoCelda diseno;
        diseno.nombre = "Ficha";
        diseno.sprite = kFicha;
        diseno.imagen.emplace();
        diseno.imagen->sprite = RutaImagenComun(id);
        // The angle is drawn per tile, so two copies of one picture usually stand at different
        // angles and must be matched by shape.
        if (objetosCambiadosOrientacion)
            diseno.imagen->giro = static_cast<float>(random.range(0, 361));
        engine::Node& ficha = CrearCelda(*contenedorObjetosJuego, diseno,
                                         [this](engine::Node& f) { ObjetoClicado(f); });
        fichas.push_back(ficha.handle());
    }
    AjustarRejilla(*contenedorObjetosJuego, numeroObjetosPanel, Columnas(numeroObjetosPanel),
                   kEscalaMaxima);
}

// The old tiles go before the new ones are built, since both live in the same container. Tiles
// awaiting destruction may still have routines or taps under way, which is why those check for it.
void Repetidos::RellenarPanelGrandeDeNuevo(int numeroObjetos) {
    numeroObjetosPanel = numeroObjetos;
    RellenarListaObjetosElegidos(numeroObjetos);
    if (contenedorObjetosJuego) VaciarContenedor(*contenedorObjetosJuego);
    ConstruirTablero();
}

bool Repetidos::Reclamada(const engine::Node& ficha) const {
    return std::any_of(reclamadas_.begin(), reclamadas_.end(),
                       [&](const auto& r) { return r.get() == &ficha; });
}

bool Repetidos::Viva(const engine::Handle<engine::Node>& ficha) const {
    return ficha && !ficha->destroyPending();
}

// ---- Taps ----

// A claimed tile takes no taps; a tap is judged against the copies of its picture on the
// tiles not claimed yet, so the partner of a claimed tile is a miss, as after its removal.
void Repetidos::ObjetoClicado(engine::Node& ficha) {
    if (!jugando || Reclamada(ficha) || ficha.destroyPending()) return;
    const engine::Image* imagen = ImagenHija(ficha);
    const int id = imagen ? IdDeImagen(*imagen) : 0;
    if (id <= 0) return;
    // With three copies A, B and C, tapping A is a hit because B and C are open, then B is a hit
    // because of C, and C alone is a miss. A tile still red from a miss is not claimed and counts
    // as a partner.
    const bool otraCopia = std::any_of(fichas.begin(), fichas.end(), [&](const auto& otra) {
        return Viva(otra) && otra.get() != &ficha && !Reclamada(*otra) && ImagenHija(*otra) &&
               IdDeImagen(*ImagenHija(*otra)) == id;
    });
    if (otraCopia)
        Acierto(ficha);
    else
        Fallo(ficha);
}

void Repetidos::Acierto(engine::Node& ficha) {
    Sonar("respuestaCorrecta");
    if (auto* fondo = ImagenPropia(ficha)) fondo->color = kVerdeAcierto;
    ReactivarCelda(ficha);
    // Claimed now, not at the removal 0.25 s later, so a second tap in between cannot score the
    // same tile twice.
    reclamadas_.push_back(ficha.handle());
    // The picture is used unchecked: ObjetoClicado gets here only with an id above 0, which needs
    // an image. Hits and misses share one routine holder, so a hit on a red tile takes the place
    // of its pending return to white.
    marcas_.Empezar(ficha, QuitarImagen(ficha.handle(), IdDeImagen(*ImagenHija(ficha)), kQuitar));
    SumarPuntosAcierto();
}

void Repetidos::Fallo(engine::Node& ficha) {
    Sonar("respuestaIncorrecta");
    if (auto* fondo = ImagenPropia(ficha)) fondo->color = kRojoFallo;
    marcas_.Empezar(ficha, QuitarRojoTrasFallo(ficha.handle(), kQuitarRojo));
    RestarPuntosFallo();
}

// Each removal takes out the picture it captured at the hit, and only from the board its tile
// is on: a tile of a replaced board does nothing.
engine::Routine Repetidos::QuitarImagen(engine::Handle<engine::Node> ficha, int id,
                                        float delayTime) {
    co_await engine::Wait{delayTime};
    if (!Viva(ficha)) co_return;
    // One copy goes, not all of them: a picture dealt three times is still there twice after its
    // first removal.
    if (auto e = std::find(listaObjetosElegidos.begin(), listaObjetosElegidos.end(), id);
        e != listaObjetosElegidos.end())
        listaObjetosElegidos.erase(e);
    if (auto* imagen = ImagenHija(*ficha)) {
        // The tile is made invisible but stays in the container, so the others keep their places.
        imagen->sprite.clear();
        imagen->color = {1, 1, 1, 0};
    }
    if (auto* fondo = ImagenPropia(*ficha)) fondo->color = {1, 1, 1, 0};
    // Checked after the erase. If two tiles of the last triple are hit in quick succession, the
    // first removal leaves two copies and the second leaves one, which deals the new board. This
    // comes last because the deal throws away the routine's own tile.
    if (!ContainsDuplicates<int>(listaObjetosElegidos))
        RellenarPanelGrandeDeNuevo(numeroObjetosPanel);
}

engine::Routine Repetidos::QuitarRojoTrasFallo(engine::Handle<engine::Node> ficha,
                                               float delayTime) {
    co_await engine::Wait{delayTime};
    // Another tile's removal may have dealt a new board during the wait.
    if (!Viva(ficha)) co_return;
    if (auto* fondo = ImagenPropia(*ficha)) fondo->color = {1, 1, 1, 1};
    ReactivarCelda(*ficha);
}

}  // namespace quivela
