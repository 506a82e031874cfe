/*
 * Picks scale factors from the screen's height / width and applies them to five lists of scene
 * objects. Awake measures the screen and chooses the factors, Start records the scales the scene
 * gave the objects and then applies the factors, and a resize repeats the measuring and either
 * applies new factors or puts the recorded scales back. Recording has to come before the first
 * scaling, or the originals would be lost.
 */
#include "Scripts/ControladorCanvasGeneral.hpp"

#include "engine/core/App.hpp"

namespace quivela {

namespace {

struct Banda {
    float hasta;  // upper bound of h / w, included
    float total, peque, mini;
};
// Must stay in ascending order, since the first band whose limit is not exceeded wins: a 4:3
// portrait screen (1.33) misses 1.3 and takes the second row, 0.89.
constexpr Banda kBandas[] = {
    {1.3f, 0.84f, 0.80f, 0.76f},
    {1.55f, 0.89f, 0.84f, 0.80f},
    {1.79f, 0.97f, 0.94f, 0.90f},
};

void Escalar(engine::Node& n, float s) {
    n.rect().scale = {s, s};
}

// Moves the pivot to the middle of the top edge without moving the rect, so that the scale
// then shrinks the object towards its top edge.
void PivoteArribaAlCentro(engine::Node& n) {
    // For a 100 x 40 rect with its pivot at the centre, y moves up by 20 and x stays. A second
    // call adds nothing, because the pivot is already in place, so repeated resizes do not drift.
    auto& rt = n.rect();
    const engine::Vec2 nuevo{0.5f, 1.f};
    const engine::Vec2 tam = n.size();
    rt.anchoredPosition.x += (nuevo.x - rt.pivot.x) * tam.x;
    rt.anchoredPosition.y += (nuevo.y - rt.pivot.y) * tam.y;
    rt.pivot = nuevo;
}

}  // namespace

EscalasPantalla EscalasParaProporcion(float res) {
    for (const Banda& b : kBandas)
        if (res <= b.hasta) return {true, b.total, b.peque, b.mini};
    return {};
}

ControladorCanvasGeneral::ControladorCanvasGeneral() {
    fieldList("ObjetosAEscalarTotal", ObjetosAEscalarTotal);
    fieldList("ObjetosAEscalarTotalPeque", ObjetosAEscalarTotalPeque);
    fieldList("ObjetosAEscalarSoloEscala", ObjetosAEscalarSoloEscala);
    fieldList("ObjetosAEscalarMasPequeño", ObjetosAEscalarMasPequeño);
    fieldList("ObjetosAEscalarMasMini", ObjetosAEscalarMasMini);
}

void ControladorCanvasGeneral::Awake() {
    const engine::Vec2 pantalla = app().device().screenSize;
    h = pantalla.y;
    w = pantalla.x;
    // A zero width gives 0, which falls in the first band.
    res = w != 0 ? h / w : 0.f;
    const EscalasPantalla e = EscalasParaProporcion(res);
    if (!e.scalar) return;
    scalar = true;
    scaleAAplicar = e.scaleAAplicar;
    scaleAAplicarPeque = e.scaleAAplicarPeque;
    scaleAAplicarMini = e.scaleAAplicarMini;
}

void ControladorCanvasGeneral::Start() {
    // An object in two lists is recorded twice with the same scale, as nothing has been scaled
    // yet.
    for (auto* lista :
         {&ObjetosAEscalarTotal, &ObjetosAEscalarTotalPeque, &ObjetosAEscalarSoloEscala,
          &ObjetosAEscalarMasPequeño, &ObjetosAEscalarMasMini})
        for (auto& n : *lista)
            if (n) escalaOriginal_.emplace_back(n, n->rect().scale);
    if (scalar) Aplicar();
}

void ControladorCanvasGeneral::ScreenResized() {
    if (!started) return;
    // Awake only ever sets this to true, so it is cleared first; otherwise a window that became
    // tall would keep the old factors.
    scalar = false;
    Awake();
    if (scalar) {
        Aplicar();
        return;
    }
    // The pivots stay at the top edge; moving them left the rects where they were.
    for (auto& [n, escala] : escalaOriginal_)  // a tall screen: the scene's own scales
        if (n) n->rect().scale = escala;
}

// Scales are set, not multiplied, so calling this again does not shrink objects further. An object
// in several lists ends with the factor of the last one.
void ControladorCanvasGeneral::Aplicar() {
    auto aplicar = [](std::vector<engine::Handle<engine::Node>>& lista, float s, bool pivote) {
        for (auto& h : lista) {
            if (!h) continue;
            Escalar(*h, s);
            if (pivote) PivoteArribaAlCentro(*h);
        }
    };
    aplicar(ObjetosAEscalarTotal, scaleAAplicar, true);
    aplicar(ObjetosAEscalarTotalPeque, scaleAAplicarPeque, true);
    aplicar(ObjetosAEscalarSoloEscala, scaleAAplicar, false);
    aplicar(ObjetosAEscalarMasPequeño, scaleAAplicarPeque, false);
    aplicar(ObjetosAEscalarMasMini, scaleAAplicarMini, false);
}

}  // namespace quivela
