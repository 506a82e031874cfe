/*
 * Holds the game catalogue as one full list plus a copy of each entry in its category's list.
 * Awake fills the lists whether or not this instance becomes the shared one. Lookups return
 * pointers into these vectors, so running CrearJuegos again, which clears them, invalidates
 * pointers handed out earlier.
 */
#include "Scripts/ListaJuegos.hpp"

#include "Scripts/TablaJuegos.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"

namespace quivela {

void ListaJuegos::Awake() {
    auto& app = this->app();
    if (app.claimShared(*this)) {
        engine::Node* raiz = &node();
        // The climb stops just below the canvas, so the whole branch holding this node is kept but
        // not the canvas.
        engine::Node* lienzo = raiz->scene() ? &raiz->scene()->canvas() : nullptr;
        while (raiz->parent() && raiz->parent() != lienzo) raiz = raiz->parent();
        if (raiz != lienzo) app.keepAcrossLoads(*raiz);
    }
    CrearJuegos();
}

void ListaJuegos::CrearJuegos() {
    for (auto* lista :
         {&juegosConcentracionList, &juegosCalculoList, &juegosMemoriaList,
          &juegosInteligenciaEspacialList, &juegosReaccionList, &juegosLogicaList, &ListaTotal})
        lista->clear();
    for (Juegos& juego : TablaJuegos()) {
        // The copy must come before the move below, which empties `juego`. An entry of an unknown
        // category reaches ListaTotal only.
        if (auto* lista = ListaDeCategoriaMutable(juego.tipoJuego)) lista->push_back(juego);
        ListaTotal.push_back(std::move(juego));
    }
}

const Juegos* ListaJuegos::BuscarJuego(std::string_view nombreJuego) const {
    const Juegos* encontrado = nullptr;
    for (const Juegos& juego : ListaTotal) {
        if (juego.nombreJuego != nombreJuego) continue;
        // The search goes on after a match just to detect a second one.
        if (encontrado) return nullptr;
        encontrado = &juego;
    }
    return encontrado;
}

const std::vector<Juegos>* ListaJuegos::ListaDeCategoria(std::string_view categoria) const {
    return const_cast<ListaJuegos*>(this)->ListaDeCategoriaMutable(categoria);
}

std::vector<Juegos>* ListaJuegos::ListaDeCategoriaMutable(std::string_view categoria) {
    if (categoria == "Concentracion") return &juegosConcentracionList;
    if (categoria == "Calculo") return &juegosCalculoList;
    if (categoria == "Memoria") return &juegosMemoriaList;
    if (categoria == "InteligenciaEspacial") return &juegosInteligenciaEspacialList;
    if (categoria == "Reaccion") return &juegosReaccionList;
    if (categoria == "Logica") return &juegosLogicaList;
    return nullptr;
}

}  // namespace quivela
