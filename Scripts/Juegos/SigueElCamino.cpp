/*
 * Runs a memory game in which a fly visits some of the pictures on a board and the player taps
 * them in the same order. Thirty slots are built once, and a round only shows or hides their child
 * images. Dealing picks pictures and slots, then starts the flight routine, which draws the route,
 * flies it and opens the board to taps. Taps are checked against that route, with numeroClics as
 * the place reached in it. The last right tap deals the next round, which goes through the same
 * steps.
 */
#include "Scripts/Juegos/SigueElCamino.hpp"

#include <algorithm>
#include <numeric>
#include <string>

#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Piezas/Fundido.hpp"
#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "Scripts/Juegos/SigueElCamino/NivelesSigueElCamino.hpp"
#include "Scripts/Juegos/SigueElCamino/SorteosSigueElCamino.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Node.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/Image.hpp"

namespace quivela {

namespace {

constexpr int kNumeroImagenes = 17;
constexpr int kNumeroHuecos = 30;
constexpr float kTamanyoImagen = 160.f;
constexpr char kMarcaHueco[] = "Imagenes/Juegos/SigueElCamino/marca";
constexpr float kEsperaAntesDeRuta = 1.f;
constexpr float kEsperaEnParada = 0.2f;
constexpr float kDuracionFundido = 0.25f;
// An anchored position, unlike the stops, which are flown to in world positions.
constexpr engine::Vec2 kSalidaMosca{0.f, 1000.f};

std::vector<int> Del1Al(int n) {
    std::vector<int> v(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

// A time past the end stays on the target, and a duration of 0 goes straight there instead of
// dividing by zero. With t = 0.3 and a duration of 1.2 the result is a quarter of the way.
engine::Vec2 Interpolar(engine::Vec2 desde, engine::Vec2 hasta, float t, float duracion) {
    const float f = std::clamp(duracion > 0.f ? t / duracion : 1.f, 0.f, 1.f);
    return desde + (hasta - desde) * f;
}

// A hidden picture is what marks a slot as empty, so taps there are ignored.
bool ImagenVisible(const engine::Node& hueco) {
    const engine::Image* imagen = ImagenHija(hueco);
    return imagen && imagen->node().activeSelf();
}

}  // namespace

SigueElCamino::SigueElCamino() : ControladorJuego(DefinicionJuego{"SigueElCamino", 25.f}) {
    field("contenedorObjetosJuego", contenedorObjetosJuego);
    field("moscaVoladora", moscaVoladora);
    field("memorizaTitulo", memorizaTitulo);
    field("recorreTitulo", recorreTitulo);
}

void SigueElCamino::InicioPropio() {
    RellenarListasIntsObjetos(kNumeroImagenes);
    RellenarListasHuecosInt1al30();
    RellenarPanelConHuecosInicialesVacios();
}

void SigueElCamino::RellenarListasIntsObjetos(int numeroObjetosACrear) {
    listaObjetosTotalesInt = Del1Al(numeroObjetosACrear);
    copiaListaObjetosTotalesInt.clear();
}

void SigueElCamino::RellenarListasHuecosInt1al30() {
    listaHuecos1al30 = Del1Al(kNumeroHuecos);
    copiaListaHuecos1al30 = listaHuecos1al30;
}

// The 30 slots are built once and reused by every round.
void SigueElCamino::RellenarPanelConHuecosInicialesVacios() {
    if (!contenedorObjetosJuego) return;
    for (int i = 1; i <= kNumeroHuecos; ++i) {
        DisenoCelda diseno;
        diseno.nombre = "hueco" + std::to_string(i);
        diseno.sprite = kMarcaHueco;  // the hit and miss colours take the slot's oval
        // The oval is there from the start but transparent; a hit or miss gives it an opaque
        // colour and QuitarColor takes its alpha back to 0.
        diseno.color = {1, 1, 1, 0};
        diseno.imagen.emplace();
        diseno.imagen->tamano = {kTamanyoImagen, kTamanyoImagen};
        diseno.imagen->mantenerAspecto = false;
        diseno.imagen->visible = false;
        engine::Node& hueco = CrearCelda(*contenedorObjetosJuego, diseno,
                                         [this](engine::Node& pulsado) { ObjetoClicado(pulsado); });
        // Slot numbers run from 1 and follow this order, so slot n must stay at index n - 1.
        listaHuecosTotalesObj.push_back(hueco.handle());
    }
}

void SigueElCamino::RellenarJuegoInicial(int nivel) {
    const NivelSigueElCamino fila = NivelDeSigueElCamino(dificultadGeneral, nivel);
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
    numeroObjetosSecuencia = fila.numeroObjetosSecuencia;
    numeroParadasMosca = fila.numeroParadasMosca;
    // Used as the time of one leg, not as a speed: a larger value makes a slower fly, and a long
    // leg is flown faster than a short one.
    velocidadMosca = fila.velocidadMosca;
    RellenarListaObjetosElegidos(numeroObjetosSecuencia);
    PonerFigurasIniciales();
    // The routine reads the slots and the number of stops from the fields, so it starts after the
    // deal.
    StartRoutine(MovimientoMosca());
}

void SigueElCamino::RellenarListaObjetosElegidos(int numeroObjetosElegidos) {
    SorteoDistinto(app().random(), listaObjetosTotalesInt, copiaListaObjetosTotalesInt,
                   listaObjetosElegidos, numeroObjetosElegidos);
}

void SigueElCamino::PonerFigurasIniciales() {
    listaHuecosUsadosObj.clear();
    const std::vector<int> huecos = SortearHuecos(app().random(), copiaListaHuecos1al30,
                                                  static_cast<int>(listaObjetosElegidos.size()));
    for (std::size_t i = 0; i < huecos.size(); ++i) {
        // Slot 7 becomes index 6. A number of 0 would wrap to a huge index, which the range check
        // below skips like any other slot that was not built.
        const auto n = static_cast<std::size_t>(huecos[i] - 1);
        if (n >= listaHuecosTotalesObj.size() || !listaHuecosTotalesObj[n]) continue;
        engine::Node& hueco = *listaHuecosTotalesObj[n];
        if (engine::Image* imagen = ImagenHija(hueco)) {
            imagen->sprite = RutaImagenCam(listaObjetosElegidos[i]);
            imagen->node().setActive(true);
        }
        // The route is drawn as indexes into this list, so the fly stops only at slots dealt in
        // this round.
        listaHuecosUsadosObj.push_back(listaHuecosTotalesObj[n]);
    }
}

// The flight runs on play time, so it is held while the pause panel is up and neither the
// flight nor the clock runs behind it; the clock and the taps wait for the flight's end.
engine::Routine SigueElCamino::MovimientoMosca() {
    // Comes before the first wait, so that no frame passes with the new pictures up and taps still
    // open.
    EmpezarTransicion();
    listaRecorridoMoscaObj.clear();
    co_await EsperaJuego(kEsperaAntesDeRuta);

    for (int parada : SortearRecorrido(
             app().random(), static_cast<int>(listaHuecosUsadosObj.size()), numeroParadasMosca))
        listaRecorridoMoscaObj.push_back(listaHuecosUsadosObj[static_cast<std::size_t>(parada)]);

    for (const engine::Handle<engine::Node>& parada : listaRecorridoMoscaObj) {
        // A lost fly or slot ends the flight but not the routine, which must still reach
        // AcabarTransicion.
        if (!moscaVoladora || !parada) break;
        // A leg starts from where the fly really is, so legs join without a jump and the first one
        // starts from wherever it was left.
        const engine::Vec2 desde = moscaVoladora->worldPosition();
        const engine::Vec2 hasta = parada->worldPosition();
        co_await EsperaJuego(kEsperaEnParada);
        // The fly is checked again after each frame, since it may be gone when the routine
        // resumes.
        for (float t = 0.f; t < velocidadMosca && moscaVoladora;) {
            moscaVoladora->setWorldPosition(Interpolar(desde, hasta, t, velocidadMosca));
            t += TiempoDeJuego();
            co_await engine::NextFrame{};
        }
        if (moscaVoladora)
            if (auto* animador = moscaVoladora->get<engine::Animator>())
                animador->SetTrigger("MoscaParada");
    }

    co_await EsperaJuego(kEsperaEnParada);
    if (moscaVoladora) {
        const engine::Vec2 desde = moscaVoladora->rect().anchoredPosition;
        for (float t = 0.f; t < velocidadMosca && moscaVoladora;) {
            moscaVoladora->rect().anchoredPosition =
                Interpolar(desde, kSalidaMosca, t, velocidadMosca);
            t += TiempoDeJuego();
            co_await engine::NextFrame{};
        }
    }

    if (memorizaTitulo) memorizaTitulo->setActive(false);
    if (recorreTitulo) recorreTitulo->setActive(true);
    // Pairs with EmpezarTransicion at the top. No branch above leaves the routine early, as that
    // would keep the clock and the taps waiting.
    AcabarTransicion();
    co_await engine::NextFrame{};
}

void SigueElCamino::ObjetoClicado(engine::Node& hueco) {
    if (!PuedeTocar() || !ImagenVisible(hueco)) return;
    const auto clic = static_cast<std::size_t>(numeroClics);
    // Covers a route shorter than numeroParadasMosca and a stop whose slot no longer exists; the
    // tap is then neither a hit nor a miss.
    if (clic >= listaRecorridoMoscaObj.size() || !listaRecorridoMoscaObj[clic]) return;
    const engine::Image* esperada = ImagenHija(*listaRecorridoMoscaObj[clic]);
    // Compares pictures, not slots, so the pictures of a round must differ for the answer to be
    // exact. A miss leaves numeroClics alone, and the same stop is still the one expected.
    if (esperada && ImagenHija(hueco)->spriteName() == esperada->spriteName()) {
        ++numeroClics;
        Acierto(hueco);
        // With 3 stops, the third right tap brings the count to 3 and deals the next round at
        // once.
        if (numeroClics == numeroParadasMosca) RellenarPanelGrandeDeNuevo(numeroObjetosSecuencia);
    } else {
        Fallo(hueco);
    }
}

void SigueElCamino::Acierto(engine::Node& hueco) {
    Sonar("respuestaCorrecta");
    if (auto* fondo = hueco.get<engine::Image>()) fondo->color = kVerdeAcierto;
    ReactivarCelda(hueco);
    SumarPuntosAcierto();
    // The fade works on the slot's own image, not on its picture, so the green of the last hit can
    // fade out while the new round is being laid.
    StartRoutine(QuitarVerdeTrasAcierto(hueco.handle()));
}

void SigueElCamino::Fallo(engine::Node& hueco) {
    Sonar("respuestaIncorrecta");
    if (auto* fondo = hueco.get<engine::Image>()) fondo->color = kRojoFallo;
    StartRoutine(QuitarRojoTrasFallo(hueco.handle()));
    RestarPuntosFallo();
}

engine::Routine SigueElCamino::QuitarVerdeTrasAcierto(engine::Handle<engine::Node> hueco) {
    return QuitarColor(hueco, kVerdeAcierto);
}

engine::Routine SigueElCamino::QuitarRojoTrasFallo(engine::Handle<engine::Node> hueco) {
    return QuitarColor(hueco, kRojoFallo);
}

engine::Routine SigueElCamino::QuitarColor(engine::Handle<engine::Node> hueco,
                                           engine::Color color) {
    engine::Handle<engine::Image> fondo = hueco ? hueco->getHandle<engine::Image>() : nullptr;
    // Goes from the opaque colour to the same colour with alpha 0, so the oval thins out without
    // changing hue.
    return Fundir(app().time(),
                  Fundido(fondo, color, {color.r, color.g, color.b, 0.f}, kDuracionFundido));
}

void SigueElCamino::RellenarPanelGrandeDeNuevo(int numeroObjetos) {
    numeroObjetosSecuencia = numeroObjetos;
    numeroClics = 0;
    // The pool starts full again, so slots used in the last round can be drawn in this one.
    copiaListaHuecos1al30 = Del1Al(kNumeroHuecos);
    RellenarListaObjetosElegidos(numeroObjetosSecuencia);
    // The old pictures are hidden before the new ones are placed: PonerFigurasIniciales clears the
    // list of used slots, and a slot drawn twice in a row would otherwise lose its new picture.
    for (const engine::Handle<engine::Node>& hueco : listaHuecosUsadosObj)
        if (hueco)
            if (engine::Image* imagen = ImagenHija(*hueco)) imagen->node().setActive(false);
    PonerFigurasIniciales();
    StartRoutine(MovimientoMosca());
}

}  // namespace quivela
