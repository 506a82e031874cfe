/*
 * Turns the scores of the evaluation games into a one-time rise of the six KVT values and shows
 * them. Awake loads the stored values and adds up the scores; Start raises the values in memory,
 * stores them together with the end-of-first-run flag, fills the texts and starts the bars. The
 * rows from categorias() tie each value to its text and bar, so loading, raising, storing and
 * showing all walk the same list.
 */
#include "Scripts/Juegos/Inicial/ResultadosEvaluacion.hpp"

#include <string>
#include <vector>

#include "Scripts/Claves.hpp"
#include "Scripts/PuntosKVT.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {
constexpr int kJuegosEvaluacion = 4;
}  // namespace

int BonusEvaluacion(std::int64_t suma) {
    if (suma >= 5000) return 105;
    if (suma < 1000) return 30;
    // Whole thousands count: 3400 gives 30 + 45 = 75 and 4999 gives 90. The tests above leave only
    // 1000 to 4999 here, so the cast can't overflow.
    return 30 + 15 * static_cast<int>(suma / 1000);
}

ResultadosEvaluacion::ResultadosEvaluacion() {
    field("KVTTotalText", KVTTotalText);
    for (auto& c : categorias()) {
        // The registered names are built from the category name, "Memoria" giving "KVTMemoriaText"
        // and "barraMemoria"; the same name also goes into the store key, so renaming a category
        // changes both.
        field(std::string("KVT") + c.nombre + "Text", *c.texto);
        field(std::string("barra") + c.nombre, *c.barra);
    }
    field("sonidoBarra", sonidoBarra, true);
    method("Continuar", [this] { Continuar(); });
}

// The rows hold pointers to this object's own members, so a write through a freshly built array
// reaches the real value.
std::array<FilaKVT, 6> ResultadosEvaluacion::categorias() {
    return {{
        {"Memoria", &KVTMemoriaInt, &KVTMemoriaText, &barraMemoria},
        {"Logica", &KVTLogicaInt, &KVTLogicaText, &barraLogica},
        {"InteligenciaEspacial", &KVTInteligenciaEspacialInt, &KVTInteligenciaEspacialText,
         &barraInteligenciaEspacial},
        {"Calculo", &KVTCalculoInt, &KVTCalculoText, &barraCalculo},
        {"Reaccion", &KVTReaccionInt, &KVTReaccionText, &barraReaccion},
        {"Concentracion", &KVTConcentracionInt, &KVTConcentracionText, &barraConcentracion},
    }};
}

void ResultadosEvaluacion::Awake() {
    auto& store = app().store();
    const std::string modo = PalabraModoPantallas(store.getInt(kDificultad, 0));
    for (auto& c : categorias()) *c.valor = store.getInt(ClaveKVTTotal(c.nombre, modo), 0);
    puntosConseguidosInicio = 0;
    for (int n = 1; n <= kJuegosEvaluacion; ++n)
        puntosConseguidosInicio += store.getInt("JuegoInicial_" + std::to_string(n), 0);
}

void ResultadosEvaluacion::Start() {
    const int bonus = BonusEvaluacion(puntosConseguidosInicio);
    std::vector<int> valores;
    for (auto& c : categorias()) {
        *c.valor = SumaAcotada(*c.valor, bonus + app().random().range(1, 15));
    }
    // The raised points and the end of the first run land together: a player who leaves
    // before this screen meets the welcome again instead of losing the bonus. A second copy
    // of the game that got here first has stored its results: those are shown, not raised
    // again.
    auto& store = app().store();
    const std::string modo = PalabraModoPantallas(store.getInt(kDificultad, 0));
    store.atomically([&] {
        // The flag is tested inside the transaction, together with the writes it guards. If it is
        // already 1, the values raised in memory are replaced by the stored ones.
        if (store.getInt(kDatosInicialesCargados, 0) == 1) {
            for (auto& c : categorias()) *c.valor = store.getInt(ClaveKVTTotal(c.nombre, modo), 0);
            return true;
        }
        for (auto& c : categorias())
            if (!store.setInt(ClaveKVTTotal(c.nombre, modo), *c.valor)) return false;
        // The flag is written last, and a failed write above leaves before reaching it.
        return store.setInt(kDatosInicialesCargados, 1);
    });
    // Collected only now because the transaction may have replaced the values; the total must
    // match the six numbers shown.
    for (auto& c : categorias()) valores.push_back(*c.valor);
    KVTTotalInt = MediaKVT(valores);
    if (KVTTotalText) KVTTotalText->setText(std::to_string(KVTTotalInt) + "/1000");
    for (auto& c : categorias()) {
        if (*c.texto) (*c.texto)->setText(std::to_string(*c.valor) + "/1000");
        // The numbers are filled in but hidden before the bars start to rise.
        Mostrar(*c.texto, false);
    }
    StartRoutine(SubirBarras());
}

engine::Routine ResultadosEvaluacion::SubirBarras() {
    return SubirBarrasKVT(app().time(),
                          BarrasDeFilas(categorias(), [this] { SonarBarra(app(), sonidoBarra); }));
}

void ResultadosEvaluacion::Continuar() {
    app().loadScene("InicioGeneral");
}

}  // namespace quivela
