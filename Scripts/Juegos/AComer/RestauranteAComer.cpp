/*
 * Runs the dishes of a bill and then its panel of totals, driven by an outside caller that decides
 * when each step comes. A dish is drawn, glides to the table through PasoPlatoAMesa, gets its
 * price in PonerPrecio and leaves through the MoverPlato routine, which counts it and calls back.
 * The running sum in cuentaTotal links the dishes to the panel, where it is turned into text and
 * compared as text. PrepararRestaurante must run first, and EmpezarCuenta resets the shared state
 * before each further bill.
 */
#include "Scripts/Juegos/AComer/RestauranteAComer.hpp"

#include <algorithm>
#include <cmath>

#include "Scripts/Juegos/AComer/CuentasAComer.hpp"
#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Contrast.hpp"
#include "engine/ui/Animator.hpp"

namespace quivela {

namespace {

// A dish closer to the table than this counts as arrived.
constexpr float kLlegada = 0.1f;
// speedBase is the layout's height in reference units div this, at least 1.
constexpr int kAlturaPorPaso = 216;
// Relative to the table's centre, since SacarNuevoPlato parents the dish to the table and centres
// its anchors.
constexpr engine::Vec2 kSalidaPlato{-1000.f, 50.f};
constexpr engine::Vec2 kTamanoPlato{300.f, 300.f};
constexpr engine::Vec2 kEscalaFinal{0.1f, 0.1f};
constexpr engine::Color kBlanco{1, 1, 1, 1};
constexpr engine::Color kTransparente{1, 1, 1, 0};
constexpr char kMarcaAcierto[] = "Imagenes/Juegos/COMUN/Acierto";
constexpr char kMarcaFallo[] = "Imagenes/Juegos/COMUN/Fallo";
// The restaurant grows into a tall screen's room up to this: its table stays narrower than
// the canvas, which a wide window would carry across its sides as a backdrop.
constexpr float kEscalaRestaurante = 1.04f;
// Normal ink of a total, put back by EmpezarCuenta after PintarTotal has changed it to suit the
// answer colour.
constexpr engine::Color kTintaTotal{0x2B / 255.f, 0x24 / 255.f, 0x38 / 255.f, 1.f};

// The label must be the button's first child; without a child or a Text on it the result is null,
// which callers test.
engine::Text* TextoDeTotal(engine::Node& boton) {
    engine::Node* etiqueta = boton.child(0);
    return etiqueta ? etiqueta->get<engine::Text>() : nullptr;
}

// A total's answer colour, its text in black or white, whichever reads better on it.
void PintarTotal(engine::Image& boton, engine::Color color) {
    boton.color = color;
    if (engine::Text* texto = TextoDeTotal(boton.node())) texto->color = engine::readableOn(color);
}

// Linear blend with no clamping: t 0 gives a, t 1 gives b, and 0.25 between 0 and 100 gives 25.
engine::Vec2 Mezcla(engine::Vec2 a, engine::Vec2 b, float t) {
    return a + (b - a) * t;
}

float Distancia(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

void Reaccionar(engine::Node* nodo, const char* trigger) {
    if (!nodo) return;
    if (auto* animador = nodo->get<engine::Animator>()) animador->SetTrigger(trigger);
}

}  // namespace

void RestauranteAComer::PrepararRestaurante(engine::App& app) {
    if (escenaRestaurante) EncogerParaCaber(*escenaRestaurante, kEscalaRestaurante);
    if (papelCuenta) EncogerParaCaber(*papelCuenta);
    const int alto = static_cast<int>(app.canvasSize().y);
    // Whole division: a height of 1080 gives 5 and 1079 gives 4. Below 216 it gives 0, which the
    // floor of 1 replaces, as a step of 0 would never bring a dish to the table.
    speedBase = static_cast<float>(std::max(1, alto / kAlturaPorPaso));
    LlenarPlatos(listaPlatosTotales);
    RellenarDesplazamientos(listaNumerosCuentasAzar);
}

std::string RestauranteAComer::TextoCuenta(const std::string& idioma) const {
    return TextoDinero(cuentaTotal, idioma);
}

// ---- Dishes ----

void RestauranteAComer::PonerPlato(engine::Random& random) {
    // The old platoElegido goes in as the dish just served before the result overwrites it, so a
    // refilled pool cannot repeat it at once.
    platoElegido = SorteoPlato(random, listaPlatosTotales, platoElegido);
    if (platoGO_1) platoGO_1->sprite = kRutaImagenesComunes + std::to_string(platoElegido);
}

void RestauranteAComer::ServirPrimerPlato(engine::Random& random) {
    PonerPlato(random);
    if (platoGO_1) EmpezarMoverPlatoAMesa(platoGO_1->node());
}

void RestauranteAComer::SacarNuevoPlato(engine::Random& random) {
    PonerPlato(random);
    if (!platoGO_1 || !mesaComensal) return;
    engine::Node& plato = platoGO_1->node();
    // The parent is set first because the anchors and position below are relative to it. Colour
    // and scale must be reset too: MoverPlato left this same image transparent and shrunk towards
    // 0.1.
    plato.setParent(mesaComensal.get());
    platoGO_1->color = kBlanco;
    auto& r = plato.rect();
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.sizeDelta = kTamanoPlato;
    r.anchoredPosition = kSalidaPlato;
    r.scale = {1.f, 1.f};
    EmpezarMoverPlatoAMesa(plato);
}

void RestauranteAComer::EmpezarMoverPlatoAMesa(engine::Node& plato) {
    if (textoCuentaMesa) textoCuentaMesa->setText("");
    // The target is read once per glide, so a table that moves afterwards is not followed.
    if (mesaComensal) finalPos = mesaComensal->worldPosition();
    GOTemp = plato.handle();
    moviendoPlatoAMesa = true;
}

engine::Node* RestauranteAComer::PasoPlatoAMesa() {
    if (!moviendoPlatoAMesa) return nullptr;
    engine::Node* plato = GOTemp.get();
    if (!plato) {
        moviendoPlatoAMesa = false;
        return nullptr;
    }
    const float paso = speedBase * velocidadPlatos;
    const engine::Vec2 desde = plato->worldPosition();
    const float d = Distancia(desde, finalPos);
    // The step is a fixed distance per call, not scaled by time. With speedBase 5 and
    // velocidadPlatos 1.2 it is 6, so a dish 20 away goes to 14, 8, 2 and then 0. Snapping at d <=
    // paso prevents overshooting and keeps a distance of 0 out of the division.
    plato->setWorldPosition(d <= paso ? finalPos : Mezcla(desde, finalPos, paso / d));
    if (Distancia(plato->worldPosition(), finalPos) >= kLlegada) return nullptr;
    moviendoPlatoAMesa = false;
    return plato;
}

bool RestauranteAComer::PonerPrecio(engine::Random& random, int r, const std::string& idioma) {
    precioPlatoActual_1 = PrecioPlato(random, dificultadNumeros);
    const std::string texto = TextoDinero(precioPlatoActual_1, idioma);
    const bool tirar = PlatoSeTira(r, papeleraActiva);
    // A binned dish is subtracted, so the bill can go below zero when the bin comes first.
    cuentaTotal += tirar ? -precioPlatoActual_1 : precioPlatoActual_1;
    if (textoCuentaMesa) {
        textoCuentaMesa->setText((tirar ? "-" : "+") + texto);
        textoCuentaMesa->color = tirar ? kRojoFallo : kVerdeAcierto;
    }
    return tirar;
}

engine::Routine RestauranteAComer::MoverPlato(engine::App& app, engine::Handle<engine::Node> plato,
                                              engine::Handle<engine::Node> destino, float duracion,
                                              const char* reaccion,
                                              std::function<void()> alAcabar) {
    // The dish is a handle, tested again after each wait because the node may go between frames.
    // If it does, the routine ends without counting the dish or calling alAcabar.
    if (!plato) co_return;
    const engine::Vec2 inicio = plato->worldPosition();
    const engine::Vec2 fin = destino ? destino->worldPosition() : inicio;
    const engine::Vec2 escala = plato->rect().scale;
    // A duration of 0 or less skips the loop and goes straight to the landing. Start, end and
    // scale were read once, so the flight is a straight line even if the destination moves.
    for (float e = 0.f; e < duracion; e += app.time().deltaTime) {
        if (!plato) co_return;
        const float t = std::clamp(e / duracion, 0.f, 1.f);
        plato->setWorldPosition(Mezcla(inicio, fin, t));
        plato->rect().scale = Mezcla(escala, kEscalaFinal, t);
        co_await engine::NextFrame{};
    }
    if (!plato) co_return;
    if (auto* imagen = plato->get<engine::Image>()) imagen->color = kTransparente;
    Reaccionar(cliente_1.get(), reaccion);
    if (cliente_1)
        for (const auto& cara : cliente_1->children()) Reaccionar(cara.get(), reaccion);
    // Counted before the callback, so alAcabar already sees this dish in turnosJugados.
    ++turnosJugados;
    if (alAcabar) alAcabar();
}

// ---- Bill panel ----

void RestauranteAComer::MostrarPanelCuenta(engine::Random& random, const std::string& idioma) {
    Mostrar(panelJuegoRestaurante, false);
    Mostrar(PanelJuegoCuentaFinal, true);
    const int n = numeroCuentasFinal;
    if (n != 4 && n != 6 && n != 8) return;
    const PanelCuenta panel =
        TotalesDelPanel(random, dificultadNumeros, cuentaTotal, n, listaNumerosCuentasAzar, idioma);
    for (int k = 0; k < n; ++k) {
        const auto& boton = cuentasFinales[static_cast<std::size_t>(k)];
        if (!boton) continue;
        Mostrar(boton, true);
        if (auto* etiqueta = boton->node().child(0))
            if (auto* texto = etiqueta->get<engine::Text>())
                texto->setText(panel.textos[static_cast<std::size_t>(k)]);
    }
}

std::optional<bool> RestauranteAComer::JuzgarCuenta(engine::Node& boton,
                                                    const std::string& idioma) {
    // An empty result tells the caller to ignore the tap, which is different from false, a wrong
    // answer.
    if (cuentaElegida) return std::nullopt;
    const std::string cuenta = TextoCuenta(idioma);
    const auto esLaCuenta = [&](engine::Node& b) {
        const engine::Text* texto = TextoDeTotal(b);
        // Comparing texts instead of floats means two amounts that read the same are the same,
        // whatever their last bits.
        return texto && texto->text() == cuenta;
    };
    const bool acertada = esLaCuenta(boton);
    if (auto* imagen = boton.get<engine::Image>())
        PintarTotal(*imagen, acertada ? kVerdeAcierto : kRojoFallo);
    if (!acertada)
        for (const auto& total : cuentasFinales)
            if (total && total->node().activeSelf() && esLaCuenta(total->node()))
                PintarTotal(*total, kVerdeAcierto);
    cuentaElegida = true;
    return acertada;
}

void RestauranteAComer::MarcarCuenta(int ronda, bool acierto) {
    // Bills count from 1 and the array from 0: bill 1 uses entry 0, and a bill past the last mark
    // is ignored.
    if (ronda < 1 || ronda > static_cast<int>(imagenesAciertoFallo.size())) return;
    if (const auto& imagen = imagenesAciertoFallo[static_cast<std::size_t>(ronda - 1)])
        imagen->sprite = acierto ? kMarcaAcierto : kMarcaFallo;
}

void RestauranteAComer::EmpezarCuenta() {
    cuentaElegida = false;
    turnosJugados = 0;
    cuentaTotal = 0.f;
    for (const auto& boton : cuentasFinales) {
        if (!boton) continue;
        boton->color = kBlanco;
        if (engine::Text* texto = TextoDeTotal(boton->node())) texto->color = kTintaTotal;
    }
    // Drawing wrong totals takes offsets out of the pool, so each bill starts with the full 1 to
    // 9.
    RellenarDesplazamientos(listaNumerosCuentasAzar);
}

}  // namespace quivela
