/*
 * Draws one game per category for the day, or restores the plan already drawn, and opens its games
 * from six buttons. Awake reads the stored date, the previous draw and the stored plan; Start then
 * needs the catalogue to choose between CargarJuegosHoy and a new draw, and both end in
 * PonerJuegosEnPaneles. JuegosElegidosHoy, jugadosONo and the buttons share the slot as index,
 * while juegoAyer goes by category. The store is what carries the plan and the opened slots over
 * when a game's scene replaces this one.
 */
#include "Scripts/ControladorEntrenamientoDiario.hpp"

#include <utility>

#include "Scripts/Claves.hpp"
#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/ListaJuegos.hpp"
#include "Scripts/PlanEntrenamiento.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Date.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {
constexpr char kFechaUltimoEntrenamiento[] = "FechaUltimoEntrenamiento";
constexpr char kJugadoAyer[] = "jugadoAyer";
// The order of the draw and of the training-delta reset.
constexpr std::array<std::string_view, 6> kOrdenSorteo = {
    "Calculo", "Concentracion", "InteligenciaEspacial", "Logica", "Memoria", "Reaccion"};

std::string ClaveJuegoAyer(std::string_view categoria) {
    return "juegoAyer" + std::string(categoria);
}
// Plan keys count from 1 and the opened flags from 0: slot 0 is JuegoAyer_1 but JugadosONo_0.
// Changing either base would misread plans already saved.
std::string ClavePlan(std::size_t i) {
    return "JuegoAyer_" + std::to_string(i + 1);
}
std::string ClaveJugadoONo(std::size_t i) {
    return "JugadosONo_" + std::to_string(i);
}

// Null both when the button has no child at `i` and when that child lacks the component, so a
// caller needs one test.
template <class T>
T* Hijo(engine::Node& boton, std::size_t i) {
    engine::Node* hijo = boton.child(i);
    return hijo ? hijo->get<T>() : nullptr;
}
}  // namespace

ControladorEntrenamientoDiario::ControladorEntrenamientoDiario() {
    for (std::size_t i = 0; i < botonesPrueba.size(); ++i)
        field("botonPrueba" + std::to_string(i + 1), botonesPrueba[i]);
    field("monedasPanelEntrenamiento", monedasPanelEntrenamiento);
    method("BotonAtrasDesdeEntrenamiento", [this] { BotonAtrasDesdeEntrenamiento(); });
}

void ControladorEntrenamientoDiario::Awake() {
    auto& app = this->app();
    auto& store = app.store();
    app.claimShared(*this);

    sorteoRealizadoHoy = SorteoGuardadoHoy();
    LeerSorteoGuardado();
    if (monedasPanelEntrenamiento)
        monedasPanelEntrenamiento->setText(std::to_string(store.getInt(kMonedas, 0)));
    CrearListas();
}

// A missing or unreadable date counts as not drawn today, and so does any other day, even one
// after today.
bool ControladorEntrenamientoDiario::SorteoGuardadoHoy() {
    const auto guardada = engine::parseIso(app().store().getString(kFechaUltimoEntrenamiento));
    return guardada && engine::daysBetween(*guardada, app().clock().today()) == 0;
}

void ControladorEntrenamientoDiario::LeerSorteoGuardado() {
    auto& store = app().store();
    // Before the first draw there is nothing to read, and both arrays keep their empty names.
    if (store.getInt(kJugadoAyer, 0) == 0) return;
    for (std::size_t i = 0; i < kCategorias.size(); ++i) {
        // The same `i` means two things here: a category in kCategorias order for juegoAyer, a
        // shuffled slot for JuegoAyer.
        juegoAyer[i] = store.getString(ClaveJuegoAyer(kCategorias[i]));
        JuegoAyer[i] = store.getString(ClavePlan(i));
    }
}

// The catalogue is another node's behaviour: it stands once every Awake has run.
void ControladorEntrenamientoDiario::Start() {
    auto& app = this->app();
    auto& store = app.store();
    const auto lista = app.shared<ListaJuegos>();
    if (!lista) {
        app.log().error("daily training: no game catalogue in the scene");
        return;
    }
    if (sorteoRealizadoHoy) {
        if (auto plan = PlanGuardado(*lista, JuegoAyer)) {
            CargarJuegosHoy(std::move(*plan));
            return;
        }
        app.log().error("daily training: the stored plan is not whole; drawing a new one");
    }
    // A new day: the reset and the draw are one transaction, with the date written last, so
    // a plan is either stored whole or drawn again next time. The date is read again inside
    // it: a second copy of the game opening the training at the same moment finds the plan
    // the first one drew, and shows that.
    bool sorteadoYa = false;
    store.atomically([&] {
        // The first operand matters when today's plan was found broken: its date is still today's,
        // so the date test alone would take it for another copy's draw and the plan would never be
        // drawn again.
        sorteadoYa = !sorteoRealizadoHoy && SorteoGuardadoHoy();
        if (sorteadoYa) return true;
        BorrarPlayPrefsJugadoONo();
        HacerSorteoJuegos(*lista);
        return true;
    });
    if (sorteadoYa) {
        LeerSorteoGuardado();
        if (auto plan = PlanGuardado(*lista, JuegoAyer)) {
            CargarJuegosHoy(std::move(*plan));
            return;
        }
    }
    // After a new draw jugadosONo still holds the zeros of CrearListas, in step with the flags
    // just reset in the store.
    PonerJuegosEnPaneles();
}

// Has to run before CargarJuegosHoy, whose loops go by the size of this list: were it empty, no
// opened slot would be read or marked.
void ControladorEntrenamientoDiario::CrearListas() {
    jugadosONo.assign(6, 0);
}

void ControladorEntrenamientoDiario::CargarJuegosHoy(std::vector<Juegos> plan) {
    auto& store = app().store();
    JuegosElegidosHoy = std::move(plan);
    for (std::size_t i = 0; i < jugadosONo.size(); ++i)
        jugadosONo[i] = store.getInt(ClaveJugadoONo(i), 0);
    PonerJuegosEnPaneles();
    for (std::size_t i = 0; i < jugadosONo.size(); ++i) {
        if (jugadosONo[i] != 1) continue;
        if (botonesPrueba[i])
            if (engine::Node* marca = botonesPrueba[i]->child(3)) marca->setActive(true);
        // Counted outside the button test, so a missing button does not change the number.
        ++numeroJuegosHechos;
    }
}

// Clears the 6 opened flags and 2 x 6 = 12 training deltas, one per mode and category, so that the
// deltas of the last plan are not carried into the new one.
void ControladorEntrenamientoDiario::BorrarPlayPrefsJugadoONo() {
    auto& store = app().store();
    for (std::size_t i = 0; i < 6; ++i) store.setInt(ClaveJugadoONo(i), 0);
    for (int modo : {1, 2})
        for (std::string_view categoria : kOrdenSorteo)
            store.setInt(ClaveKVTEntreno(categoria, PalabraModo(modo)), 0);
}

void ControladorEntrenamientoDiario::HacerSorteoJuegos(const ListaJuegos& lista) {
    auto& store = app().store();
    auto& random = app().random();
    // Read before the flag is set further down: on a first draw there is no earlier game to pass
    // on, and any game of the category may come out.
    const bool hayAyer = store.getInt(kJugadoAyer, 0) != 0;
    JuegosElegidosHoy.clear();
    for (std::string_view categoria : kOrdenSorteo) {
        const std::vector<Juegos>* juegos = lista.ListaDeCategoria(categoria);
        if (!juegos || juegos->empty()) continue;
        // The draw order is not the order of juegoAyer, so the index is looked up: Logica is drawn
        // at position 3 but stands at 2 in kCategorias.
        const std::string& ayer = juegoAyer[IndiceCategoria(categoria)];
        numAzar = hayAyer ? SortearJuegoCategoria(random, *juegos, ayer)
                          : random.range(0, static_cast<int>(juegos->size()));
        const Juegos& elegido = (*juegos)[static_cast<std::size_t>(numAzar)];
        JuegosElegidosHoy.push_back(elegido);
        // Saved by category before the shuffle, for the next draw to compare with; the plan's own
        // keys are written after it, by slot.
        store.setString(ClaveJuegoAyer(categoria), elegido.nombreJuego);
    }
    if (!hayAyer) store.setInt(kJugadoAyer, 1);

    // Shuffles positions and then copies the games in that order: positions 2, 0, 1 would put the
    // third game in the first slot.
    std::vector<int> orden;
    for (int i = 0; i < static_cast<int>(JuegosElegidosHoy.size()); ++i) orden.push_back(i);
    std::vector<Juegos> barajado;
    for (int i : Barajar(random, std::move(orden)))
        barajado.push_back(JuegosElegidosHoy[static_cast<std::size_t>(i)]);
    JuegosElegidosHoy = std::move(barajado);

    for (std::size_t i = 0; i < JuegosElegidosHoy.size(); ++i)
        store.setString(ClavePlan(i), JuegosElegidosHoy[i].nombreJuego);
    store.setString(kFechaUltimoEntrenamiento, engine::toIso(app().clock().today()));
}

void ControladorEntrenamientoDiario::PonerJuegosEnPaneles() {
    // Stops at the shorter of buttons and plan, so with an empty plan the buttons are left as they
    // are.
    for (std::size_t k = 0; k < botonesPrueba.size() && k < JuegosElegidosHoy.size(); ++k) {
        if (!botonesPrueba[k]) continue;
        engine::Node& boton = *botonesPrueba[k];
        const Juegos& juego = JuegosElegidosHoy[k];
        if (auto* icono = Hijo<engine::Image>(boton, 0))
            icono->sprite = CogerImagenJuego(juego.nombreJuego);
        if (auto* titulo = Hijo<engine::Text>(boton, 1))
            titulo->setPhraseKey("juego." + juego.nombreJuego);
        if (auto* categoria = Hijo<engine::Text>(boton, 2))
            categoria->setPhraseKey("categoria." + juego.tipoJuego);
        if (auto* pulsador = boton.get<engine::Button>())
            pulsador->onClick = [this, juego](engine::Node&) {
                BotonPulsadoAbrirJuegoEntrenamiento(juego);
            };
    }
}

// Finds the slot by the game's name, the first match winning, and does nothing for a game outside
// the plan. The slot counts as done once opened, whether or not the game is finished.
void ControladorEntrenamientoDiario::BotonPulsadoAbrirJuegoEntrenamiento(const Juegos& juego) {
    auto& store = app().store();
    int i = 0;
    while (i < static_cast<int>(JuegosElegidosHoy.size()) &&
           JuegosElegidosHoy[static_cast<std::size_t>(i)].nombreJuego != juego.nombreJuego)
        ++i;
    if (i == static_cast<int>(JuegosElegidosHoy.size())) return;
    // Asked before the slot is marked, so the flags passed are those from before this tap.
    const bool ultimo = EsUltimoJuegoDelDia(jugadosONo, i);
    // The slot's mark and the training flags are written together and before the scene changes, so
    // the next scene finds them in the store.
    store.atomically([&] {
        jugadosONo[static_cast<std::size_t>(i)] = 1;
        store.setInt(ClaveJugadoONo(static_cast<std::size_t>(i)), 1);
        store.setInt(kEntrenando, 1);
        if (ultimo) store.setInt(kUltimoJuegoEntrenamiento, 1);
        return true;
    });
    app().loadScene(juego.nombreJuego);
}

void ControladorEntrenamientoDiario::BotonAtrasDesdeEntrenamiento() {
    app().loadScene("InicioGeneral");
}

}  // namespace quivela
