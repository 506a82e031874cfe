/*
 * Runs a same-or-different game on the shape of the latest figure against the one before it.
 * RellenarJuegoInicial draws the first figure, the start button draws the second, and from then on
 * an accepted answer runs two chained routines: the figure fades out, SacarFiguraCentral draws the
 * next one, and that fades in. The judgement rests on figuraAntigua and figuraNueva, which move on
 * with each draw, so an answer has to be judged before the next draw. EmpezarTransicion opens the
 * change in the first routine and AcabarTransicion closes it at the end of the second.
 */
#include "Scripts/Juegos/Iguales.hpp"

#include <algorithm>

#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Iguales/NivelesIguales.hpp"
#include "Scripts/Juegos/Piezas/Fundido.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Node.hpp"

namespace quivela {

namespace {

// Seconds for each half of the change: fading out and fading in take this long one after the
// other.
constexpr float kDuracionFundido = 0.15f;
constexpr engine::Color kBlanco{1, 1, 1, 1};
constexpr engine::Color kColorAcierto{0, 1, 0, 0.5f};
constexpr engine::Color kColorFallo{1, 0, 0, 0.5f};
constexpr char kMarcaAcierto[] = "Imagenes/Juegos/COMUN/Acierto";
constexpr char kMarcaFallo[] = "Imagenes/Juegos/COMUN/Fallo";
// The stack of the play panel: title, card and buttons.
constexpr float kAltoTitulo = 120.f;
constexpr float kAltoBotones = 220.f;
constexpr float kHueco = 40.f;
constexpr float kMargen = 100.f;  // at least, above the title and under the buttons
constexpr float kLadoCarta = 680.f;
constexpr float kLadoCartaMaximo = 900.f;

// Pictures by shape code 1 to 4.
constexpr std::array<const char*, 4> kFiguras{
    "Imagenes/Juegos/Iguales/circulo", "Imagenes/Juegos/Iguales/cuadrado",
    "Imagenes/Juegos/Iguales/triangulo", "Imagenes/Juegos/Iguales/estrella"};
// Indexed with the same code as kFiguras, so both tables must keep the same order of shapes.
constexpr std::array<const char*, 4> kContornos{
    "Imagenes/Juegos/Iguales/contornocirculo", "Imagenes/Juegos/Iguales/contornocuadrado",
    "Imagenes/Juegos/Iguales/contornotriangulo", "Imagenes/Juegos/Iguales/contornoestrella"};
constexpr std::array<const char*, 4> kPequenyas{
    "Imagenes/Juegos/Iguales/pequecirculo", "Imagenes/Juegos/Iguales/pequecuadrado",
    "Imagenes/Juegos/Iguales/pequetriangulo", "Imagenes/Juegos/Iguales/pequeestrella"};

// Codes start at 1, so code 3 reads entry 2. A code outside 1 to 4, such as the 0 of a figure not
// drawn yet, never indexes the table.
const char* Dibujo(const std::array<const char*, 4>& dibujos, int codigo) {
    return codigo >= 1 && codigo <= 4 ? dibujos[static_cast<std::size_t>(codigo - 1)] : "";
}

}  // namespace

Iguales::Iguales() : ControladorJuego(DefinicionJuego{"Iguales", 40.f}) {
    method("BotonEmpezar", [this] { BotonEmpezar(); });
    method("BotonSi", [this] { BotonSi(); });
    method("BotonNo", [this] { BotonNo(); });
    field("contenedorObjetoCentral", contenedorObjetoCentral);
    field("imagenFigura", imagenFigura);
    field("imagenContorno", imagenContorno);
    field("imagenFiguraPequenya", imagenFiguraPequenya);
    field("tituloMemoriza", tituloMemoriza);
    field("tituloCoincide", tituloCoincide);
    field("botonesNoSi", botonesNoSi);
    field("botonEmpezarJuego", botonEmpezarJuego);
    field("zonaIguales", zonaIguales);
    field("marcaBotonNo", marcaBotonNo);
    field("marcaBotonSi", marcaBotonSi);
}

void Iguales::InicioPropio() {
    RellenarListasIntsObjetos();
    Colocar();
}

void Iguales::ScreenResized() {
    Colocar();
}

// Title, card and buttons stacked in the middle of the room under the bar; the card grows
// into a tall screen's room.
void Iguales::Colocar() {
    // Runs at the start and again on each resize; every position is worked out afresh from the
    // room's height, so repeated calls don't add up.
    if (!zonaIguales || !contenedorObjetoCentral) return;
    const float alto = zonaIguales->size().y;
    const float fijo = kAltoTitulo + kAltoBotones + 2 * kHueco;
    // The fixed parts take 120 + 220 + 80 = 420 and the margins 200, so a room 1400 high gives a
    // card of 780. Below 1300 the card stays at 680 and the margins shrink instead; from 1520 on
    // it stays at 900.
    const float lado = std::clamp(alto - fijo - 2 * kMargen, kLadoCarta, kLadoCartaMaximo);
    // The stack's middle on the room's middle.
    const float centro = (kAltoBotones - kAltoTitulo) * 0.5f;
    const auto poner = [](const engine::Handle<engine::Node>& n, float y) {
        if (n) n->rect().anchoredPosition.y = y;
    };
    engine::Node& carta = contenedorObjetoCentral->node();
    carta.rect().sizeDelta = {lado, lado};
    // The buttons are 100 taller than the title, so the card sits 50 above the middle; that leaves
    // as much of the stack above the room's middle as below it.
    carta.rect().anchoredPosition.y = centro;
    poner(tituloMemoriza, centro + lado * 0.5f + kHueco);  // its pivot is its bottom
    poner(tituloCoincide, centro + lado * 0.5f + kHueco);
    // The buttons are placed by their middle, hence half their height: with a card of 780 this is
    // 50 - 390 - 40 - 110 = -490.
    const float botones = centro - lado * 0.5f - kHueco - kAltoBotones * 0.5f;
    // The start button and the answer buttons share one place, as the two titles do, because
    // BotonEmpezar swaps one for the other.
    poner(botonEmpezarJuego, botones);
    poner(botonesNoSi, botones);
}

void Iguales::RellenarListasIntsObjetos() {
    // Must be filled before the first draw: from an empty list SacarFigura would take 0 for each
    // part it draws.
    lista1Al4 = {1, 2, 3, 4};
}

void Iguales::RellenarJuegoInicial(int nivel) {
    const NivelIguales fila = NivelDeIguales(dificultadGeneral, nivel);
    conContornos = fila.conContornos;
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
    conFiguraInterior = fila.conFiguraInterior;
    // The draw reads conContornos and conFiguraInterior, so both have to be set for the level by
    // now.
    SacarFiguraCentral();
    // While this is false a draw can't keep the current figure. Set before the first draw, it
    // would let half of the first draws keep a figure whose shape is still 0.
    primeraFiguraSacada = true;
}

void Iguales::SacarFiguraCentral() {
    const FiguraIguales actual{figuraNueva, colorFiguraNueva, colorContornoNuevo,
                               figuraInteriorNueva, colorFiguraInteriorNueva};
    const SorteoFiguraIguales sorteo = SacarFigura(
        app().random(), lista1Al4, actual, primeraFiguraSacada, conContornos, conFiguraInterior);
    // Done before the early return, so a kept figure leaves both codes equal and "yes" is right: 2
    // kept gives 2 and 2. A new figure has another shape, say 2 then 4, and "no" is right.
    figuraAntigua = figuraNueva;
    if (sorteo.mantenida) return;

    const FiguraIguales& f = sorteo.figura;
    figuraNueva = f.figura;
    colorFiguraNueva = f.color;
    if (imagenFigura) {
        imagenFigura->node().setActive(true);
        imagenFigura->sprite = Dibujo(kFiguras, figuraNueva);
        imagenFigura->color = ColorFigura(colorFiguraNueva);
    }
    if (conContornos) {
        colorContornoNuevo = f.colorContorno;
        if (imagenContorno) {
            imagenContorno->node().setActive(true);
            // The contour follows the shape of the figure it surrounds; only its colour is a draw
            // of its own.
            imagenContorno->sprite = Dibujo(kContornos, figuraNueva);
            imagenContorno->color = ColorContorno(colorContornoNuevo);
        }
    }
    if (conFiguraInterior) {
        figuraInteriorNueva = f.figuraInterior;
        colorFiguraInteriorNueva = f.colorFiguraInterior;
        if (imagenFiguraPequenya) {
            imagenFiguraPequenya->node().setActive(true);
            imagenFiguraPequenya->sprite = Dibujo(kPequenyas, figuraInteriorNueva);
            // The inner figure takes its colour from the contour table, which by default shares no
            // colour with the figure table, so it stands out from the figure around it.
            imagenFiguraPequenya->color = ColorContorno(colorFiguraInteriorNueva);
        }
    }
}

void Iguales::BotonEmpezar() {
    if (!PuedeTocar()) return;
    if (tituloMemoriza) tituloMemoriza->setActive(false);
    if (tituloCoincide) tituloCoincide->setActive(true);
    if (botonesNoSi) botonesNoSi->setActive(true);
    if (botonEmpezarJuego) botonEmpezarJuego->setActive(false);
    // The memorised figure gives way at once, without a fade, and becomes the one the first answer
    // is compared with.
    SacarFiguraCentral();
}

void Iguales::BotonSi() {
    Responder(true);
}
void Iguales::BotonNo() {
    Responder(false);
}

// An answer while the figure fades (or at any time play is not running) is ignored, so one
// figure is never answered twice and no answer is judged on a figure not yet seen.
void Iguales::Responder(bool respuestaSi) {
    if (!PuedeTocar()) return;
    // Taken before either routine starts, since the next draw overwrites both codes.
    const bool igual = figuraAntigua == figuraNueva;
    marca_ = respuestaSi ? marcaBotonSi : marcaBotonNo;
    if (marca_) {
        // The answer is right when it agrees with the comparison: for shapes 2 and 3 igual is
        // false, so "no" is a hit and "yes" a miss.
        marca_->sprite = igual == respuestaSi ? kMarcaAcierto : kMarcaFallo;
        marca_->node().setActive(true);
    }
    if (igual == respuestaSi) {
        Acierto();
        StartRoutine(QuitarFiguraConAcierto());
    } else {
        Fallo();
        StartRoutine(QuitarFiguraConError());
    }
}

void Iguales::Acierto() {
    SumarPuntosAcierto();
}
void Iguales::Fallo() {
    RestarPuntosFallo();
}

engine::Routine Iguales::QuitarFiguraConAcierto() {
    return QuitarFigura(kColorAcierto, true);
}
engine::Routine Iguales::QuitarFiguraConError() {
    return QuitarFigura(kColorFallo, false);
}
engine::Routine Iguales::PonerFiguraDesdeAcierto() {
    return PonerFigura();
}
engine::Routine Iguales::PonerFiguraDesdeFallo() {
    return PonerFigura();
}

engine::Routine Iguales::QuitarFigura(engine::Color colorFinal, bool acierto) {
    // Stays open across both routines; PonerFigura closes it once the next figure is fully in.
    EmpezarTransicion();
    float t = 0.f;
    while (t < kDuracionFundido) {
        t += app().time().deltaTime;
        // The clamp makes an overshooting frame end exactly on 1: with frames of 0.04 s, t runs
        // 0.04, 0.08, 0.12, 0.16 and k ends at 1, not 1.07.
        const float k = std::clamp(t / kDuracionFundido, 0.f, 1.f);
        PonerAlfaFiguras(1.f - k);
        PonerAlfaMarca(k);
        if (contenedorObjetoCentral)
            contenedorObjetoCentral->color = MezclaColor(kBlanco, colorFinal, k);
        co_await engine::NextFrame{};
    }
    StartRoutine(acierto ? PonerFiguraDesdeAcierto() : PonerFiguraDesdeFallo());
}

// The card is white again under the next figure: the answer's mark stays on its button,
// fading there, so it never seems to judge the figure coming in.
engine::Routine Iguales::PonerFigura() {
    float t = 0.f;
    // No frame passes between this draw and the first alpha set in the loop; otherwise the new
    // figure, whose colours come with full alpha, would flash before fading in.
    SacarFiguraCentral();
    if (contenedorObjetoCentral) contenedorObjetoCentral->color = kBlanco;
    while (t < kDuracionFundido) {
        t += app().time().deltaTime;
        const float k = std::clamp(t / kDuracionFundido, 0.f, 1.f);
        PonerAlfaFiguras(k);
        PonerAlfaMarca(1.f - k);
        co_await engine::NextFrame{};
    }
    if (marca_) marca_->node().setActive(false);
    // Released before the transition closes, as the next answer picks its own mark.
    marca_ = {};
    AcabarTransicion();
}

void Iguales::PonerAlfaMarca(float alfa) {
    if (marca_) marca_->color.a = alfa;
}

// Children 0, 1 and 2 of the central panel: the figure, its contour and its inner figure.
void Iguales::PonerAlfaFiguras(float alfa) {
    if (!contenedorObjetoCentral) return;
    engine::Node& panel = contenedorObjetoCentral->node();
    // The loop stops early on a panel with fewer children and passes over a child without an
    // Image. It goes by position, so reordering the children in the scene changes what fades.
    for (std::size_t i = 0; i < 3 && i < panel.childCount(); ++i)
        if (auto* imagen = panel.child(i)->get<engine::Image>()) imagen->color.a = alfa;
}

engine::Color Iguales::ColorFigura(int sorteo) const {
    const std::array<engine::Color8, 4> colores{verdeFigura, amarilloFigura, rojoFigura,
                                                grisFigura};
    // A draw out of range takes the nearest end, 0 the first colour and 7 the fourth, so the index
    // stays inside the table.
    return DesdeOcho(colores[static_cast<std::size_t>(std::clamp(sorteo, 1, 4) - 1)]);
}

engine::Color Iguales::ColorContorno(int sorteo) const {
    const std::array<engine::Color8, 4> colores{azulOscuroContorno, azulclaroContorno,
                                                negroContorno, lilaContorno};
    return DesdeOcho(colores[static_cast<std::size_t>(std::clamp(sorteo, 1, 4) - 1)]);
}

void Iguales::AlAcabarPartida() {
    if (botonesNoSi) botonesNoSi->setActive(false);
}

}  // namespace quivela
