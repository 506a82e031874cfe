/*
 * Shows the KVT points after a training with the change in each category, fills the bars and then
 * offers the button to go on. Awake gathers values and deltas, Start writes them and hides the
 * labels and the button, and SubirBarras brings them back step by step. Continuar goes to the home
 * screen unless the rating prompt inherited from ControladorConRateo comes up first.
 */
#include "Scripts/ControladorEstadisticasFinEntren.hpp"

#include "Scripts/Claves.hpp"
#include "Scripts/PuntosKVT.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {
// Seconds before the first bar starts to grow.
constexpr float kEsperaBarras = 1.6f;
constexpr int kExtraDesafio = 5;  // every delta shows 5 more in Desafio
}  // namespace

// to_string writes a minus but no plus, so the plus is added here: 7 gives "+7", 0 gives "0" and
// -3 gives "-3".
std::string TextoDeltaEntreno(int delta) {
    return delta > 0 ? "+" + std::to_string(delta) : std::to_string(delta);
}

ControladorEstadisticasFinEntren::ControladorEstadisticasFinEntren() {
    field("KVTTotalText", KVTTotalText);
    for (auto& c : categorias()) {
        field(std::string("KVT") + c.nombre + "Text", *c.texto);
        field(std::string("barra") + c.nombre, *c.barra);
        field(std::string("punto") + c.nombre + "Entreno", *c.punto);
    }
    field("botonContinuar", botonContinuar);
    field("sonidoBarra", sonidoBarra, true);
    method("Continuar", [this] { Continuar(); });
}

// Unlike the plain statistics rows, these also fill `entreno` and `punto`; with `punto` set,
// BarrasDeFilas shows the delta's label together with the value's.
std::array<FilaKVT, 6> ControladorEstadisticasFinEntren::categorias() {
    return {{
        {"Concentracion", &KVTConcentracionInt, &KVTConcentracionText, &barraConcentracion,
         &KVTConcentracionEntrenoInt, &puntoConcentracionEntreno},
        {"Memoria", &KVTMemoriaInt, &KVTMemoriaText, &barraMemoria, &KVTMemoriaEntrenoInt,
         &puntoMemoriaEntreno},
        {"Calculo", &KVTCalculoInt, &KVTCalculoText, &barraCalculo, &KVTCalculoEntrenoInt,
         &puntoCalculoEntreno},
        {"InteligenciaEspacial", &KVTInteligenciaEspacialInt, &KVTInteligenciaEspacialText,
         &barraInteligenciaEspacial, &KVTInteligenciaEspacialEntrenoInt,
         &puntoInteligenciaEspacialEntreno},
        {"Logica", &KVTLogicaInt, &KVTLogicaText, &barraLogica, &KVTLogicaEntrenoInt,
         &puntoLogicaEntreno},
        {"Reaccion", &KVTReaccionInt, &KVTReaccionText, &barraReaccion, &KVTReaccionEntrenoInt,
         &puntoReaccionEntreno},
    }};
}

void ControladorEstadisticasFinEntren::Awake() {
    ControladorConRateo::Awake();
    auto& store = app().store();
    const int dificultad = store.getInt(kDificultad, 0);
    const std::string modo = PalabraModoPantallas(dificultad);
    const auto valores = LeerKVTAcotados(store, modo);
    // The extra is added to the number shown, and the stored delta is not written back: a stored
    // 12 is meant to show as 17, or as 12 in mode 1. A mode never stored reads as 0 and gets the
    // extra too.
    for (auto& c : categorias()) {
        *c.valor = valores[IndiceCategoria(c.nombre)];
        *c.entreno = SumaAcotada(store.getInt(ClaveKVTEntreno(c.nombre, modo), 0),
                                 dificultad == 1 ? 0 : kExtraDesafio);
    }
    KVTTotalInt = MediaKVT(valores);
}

void ControladorEstadisticasFinEntren::Start() {
    if (KVTTotalText) KVTTotalText->setText(std::to_string(KVTTotalInt) + " / 1000");
    for (auto& c : categorias()) {
        if (*c.texto) (*c.texto)->setText(std::to_string(*c.valor) + " / 1000");
        // The colour follows the delta after the extra, and zero takes `rojo` along with the
        // negatives.
        if (*c.punto) {
            (*c.punto)->setText(TextoDeltaEntreno(*c.entreno));
            (*c.punto)->color = *c.entreno > 0 ? verde : rojo;
        }
        Mostrar(*c.texto, false);
        Mostrar(*c.punto, false);
    }
    // Comes back through the last callback of SubirBarras, so the player cannot go on before the
    // bars are done.
    Mostrar(botonContinuar, false);
    StartRoutine(SubirBarras());
}

// A bar of value 1 or less still runs its callback, so the sound is asked for six times and the
// button appears even when all values are 0. The sound callback uses `this`, so the controller
// must live until the last bar stops; the button is captured as a handle.
engine::Routine ControladorEstadisticasFinEntren::SubirBarras() {
    return SubirBarrasKVT(app().time(),
                          BarrasDeFilas(categorias(), [this] { SonarBarra(app(), sonidoBarra); }),
                          kEsperaBarras, [boton = botonContinuar] { Mostrar(boton, true); });
}

void ControladorEstadisticasFinEntren::Continuar() {
    // The check itself opens the prompt when it is due; the screen then stays, and the prompt's
    // own actions lead on.
    if (!ComprobarSacarPanelRatear()) app().loadScene("InicioGeneral");
}

// Overrides the base's step so that leaving that panel ends at the home screen, as Continuar does
// without a prompt.
void ControladorEstadisticasFinEntren::ContinuarDesdeNoGustar() {
    app().loadScene("InicioGeneral");
}

}  // namespace quivela
