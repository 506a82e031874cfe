/*
 * Runs the visible side of a sequence round: it draws the pictures, shows them fading one by one,
 * then puts each judged tap on the answer strip. PrepararPantalla comes once, then each round goes
 * through PrepararRonda, MostrarImagenesAMemorizar, AnadirRespuesta per tap, MarcarRonda and
 * VaciarRonda. The lists filled by the draws are shared by these steps, while `respuesta_` alone
 * decides whether a tap counts. Scene references are checked before use, so a missing one skips
 * its part of the display.
 */
#include "Scripts/Juegos/TodoEnOrden/PantallaTodoEnOrden.hpp"

#include <algorithm>

#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/Time.hpp"

namespace quivela {

namespace {

constexpr engine::Vec2 kTamanoRespuesta{150, 150};
constexpr engine::Vec2 kTamanoMarca{60, 60};
constexpr engine::Color kBlanco{1, 1, 1, 1};
constexpr engine::Color kTinteAcierto{0, 1, 0, 0.3f};
constexpr char kMarcaAcierto[] = "Imagenes/Juegos/COMUN/Acierto";
constexpr char kMarcaFallo[] = "Imagenes/Juegos/COMUN/Fallo";

// The answer buttons of a row, in child order.
std::vector<engine::Node*> Botones(const engine::Handle<engine::Node>& fila) {
    std::vector<engine::Node*> botones;
    if (!fila) return botones;
    for (const auto& hijo : fila->children()) botones.push_back(hijo.get());
    return botones;
}

}  // namespace

void PantallaTodoEnOrden::PrepararPantalla() {
    listaObjetosTotalesInt = TodasLasImagenes();
    // The copy can start empty because SortearRonda resets it from the full list before drawing.
    copiaListaObjetosTotalesInt.clear();
    slotRespuestaActual = 0;
}

void PantallaTodoEnOrden::PrepararRonda(engine::Random& random) {
    Mostrar(contenedorObjMemorizaRespuestas, false);
    Mostrar(tituloPulsaLosObj, false);
    Mostrar(tituloMemoriza, true);

    // Any row count other than 1 means two rows, here and in MostrarFilas, so the ids drawn match
    // the buttons shown.
    const int botones = numeroFilasRespuestas == 1 ? kBotonesPorFila : 2 * kBotonesPorFila;
    // The copy is passed by reference as the pool: the chosen pictures and the distractors are
    // taken out of it.
    SorteoRonda r = SortearRonda(random, listaObjetosTotalesInt, copiaListaObjetosTotalesInt,
                                 numeroObjetosDiferentes, numeroObjetosAMemorizar, botones);
    listaObjetosElegidos = std::move(r.elegidas);
    listaImagenesAMemorizar = std::move(r.secuencia);
    listaImagenesBotonesRespuestasTemp = std::move(r.botones);
    if (numObjetivosText) numObjetivosText->setText(std::to_string(numeroObjetosAMemorizar));

    // Row 1 comes first and row 2 after it, so position j here is the same position in
    // listaImagenesBotonesRespuestasTemp. With five buttons per row, id 5 lands on the first
    // button of row 2.
    std::vector<engine::Node*> todos = Botones(contenedorBotonesRespuestas1);
    if (numeroFilasRespuestas != 1)
        for (engine::Node* b : Botones(contenedorBotonesRespuestas2)) todos.push_back(b);
    // Bounded by both lists: a short draw leaves the remaining buttons with the picture they had.
    for (std::size_t j = 0; j < todos.size() && j < listaImagenesBotonesRespuestasTemp.size(); ++j)
        if (auto* imagen = ImagenHija(*todos[j]))
            imagen->sprite = RutaImagenComun(listaImagenesBotonesRespuestasTemp[j]);
    // A fresh answer is closed, so taps stay ignored until the showing ends and calls Empezar.
    respuesta_ = {};
}

// The sequence and the callback are taken by value because the routine is suspended between frames
// and needs its own copies. `tiempo` is only a reference and must outlive the routine.
engine::Routine PantallaTodoEnOrden::MostrarImagenesAMemorizar(const engine::Time& tiempo,
                                                               std::vector<int> secuencia,
                                                               float velocidad,
                                                               std::function<void()> alAcabar) {
    engine::Node* hueco = contenedorObjMemorizaIniciales.get();
    engine::Handle<engine::Image> imagen;
    if (hueco && hueco->child(0)) imagen = hueco->child(0)->getHandle<engine::Image>();
    for (int id : secuencia) {
        if (imagen) {
            imagen->sprite = RutaImagenComun(id);
            // The previous picture ended at alpha 0, so the next one has to be made opaque again.
            imagen->color = kBlanco;
        }
        // Runs frame by frame: with `velocidad` 2.0, alpha is 0.75 after half a second. The timer
        // restarts at 0 for each picture, so time beyond the end of a fade is not carried over. A
        // `velocidad` of 0 or less skips the wait altogether.
        for (float t = 0.f; t < velocidad;) {
            co_await engine::NextFrame{};
            t += tiempo.deltaTime;
            // The min keeps alpha from going below 0 when the last frame overshoots the fade.
            if (imagen) imagen->color = {1, 1, 1, 1.f - std::min(1.f, t / velocidad)};
        }
    }
    Mostrar(contenedorObjMemorizaIniciales, false);
    Mostrar(tituloMemoriza, false);
    Mostrar(contenedorObjMemorizaRespuestas, true);
    Mostrar(tituloPulsaLosObj, true);
    MostrarFilas(true);
    // Taps are judged against the member list, not the `secuencia` parameter, so the caller must
    // pass the same ids and keep the list until this point.
    respuesta_.Empezar(listaImagenesAMemorizar);
    // Called once taps are open, so the callback can rely on the answer phase having begun.
    if (alAcabar) alAcabar();
    co_await engine::NextFrame{};
}

void PantallaTodoEnOrden::MostrarFilas(bool visibles) {
    Mostrar(contenedorBotonesRespuestas1, visibles);
    Mostrar(contenedorBotonesRespuestas2, visibles && numeroFilasRespuestas != 1);
}

RespuestaSecuencia::Toque PantallaTodoEnOrden::AnadirRespuesta(engine::Node& boton) {
    const engine::Image* dibujo = ImagenHija(boton);
    // Tested before anything is created, so an ignored tap leaves no picture on the strip. Past
    // this point the answer is open with a picture still expected, so Tocar gives a real verdict.
    if (!respuesta_.Abierta() || !dibujo || !contenedorObjMemorizaRespuestas)
        return RespuestaSecuencia::Toque::Ignorado;
    const std::string nombre = dibujo->spriteName();
    engine::Node& pieza = contenedorObjMemorizaRespuestas->node().createChild(nombre);
    auto& imagen = pieza.add<engine::Image>();
    imagen.sprite = kRutaImagenesComunes + nombre;
    imagen.raycastTarget = false;
    imagen.preserveAspect = true;
    pieza.rect().sizeDelta = kTamanoRespuesta;
    engine::Node& marca = pieza.createChild("Marca");
    auto& dibujoMarca = marca.add<engine::Image>();
    dibujoMarca.raycastTarget = false;
    marca.rect().anchorMin = marca.rect().anchorMax = {1, 1};
    marca.rect().sizeDelta = kTamanoMarca;

    const auto toque = respuesta_.Tocar(IdDeImagen(*dibujo));
    // Posicion has already moved past this tap, so the slot is the number of taps judged so far, a
    // wrong one included.
    slotRespuestaActual = respuesta_.Posicion();
    // Bien and Completa share the hit mark; only Mal gets the other.
    dibujoMarca.sprite = toque == RespuestaSecuencia::Toque::Mal ? kMarcaFallo : kMarcaAcierto;
    return toque;
}

void PantallaTodoEnOrden::MarcarRonda(int ronda, bool acierto) {
    // A round outside the marks, or one whose mark is not bound, skips the mark, but the strip is
    // still tinted.
    if (ronda >= 0 && ronda < static_cast<int>(imagenesAciertoFallo.size()))
        if (const auto& imagen = imagenesAciertoFallo[static_cast<std::size_t>(ronda)])
            imagen->sprite = acierto ? kMarcaAcierto : kMarcaFallo;
    if (contenedorObjMemorizaRespuestas)
        contenedorObjMemorizaRespuestas->color = acierto ? kTinteAcierto : kRojoFallo;
}

// The strip of the round is emptied (its pictures destroyed) before the next round's draws.
void PantallaTodoEnOrden::VaciarRonda() {
    listaImagenesAMemorizar.clear();
    listaImagenesBotonesRespuestasTemp.clear();
    listaObjetosElegidos.clear();
    copiaListaObjetosTotalesInt = listaObjetosTotalesInt;
    slotRespuestaActual = 0;
    if (contenedorObjMemorizaRespuestas) {
        // Takes off the hit or miss tint that MarcarRonda left.
        contenedorObjMemorizaRespuestas->color = kBlanco;
        VaciarContenedor(contenedorObjMemorizaRespuestas->node());
    }
    Mostrar(contenedorObjMemorizaRespuestas, false);
    Mostrar(contenedorObjMemorizaIniciales, true);
    MostrarFilas(false);
}

}  // namespace quivela
