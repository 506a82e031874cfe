/*
 * Runs a round of matching a central number to the one card formula that is worth it. A round
 * first draws the correct formula and takes its value as the central number, then fills the chosen
 * slots with formulas of other values and writes the correct text over one of them. A tap compares
 * texts, colours the card's mark, settles the points and starts a fade that holds the clock. After
 * a hit the fade ends by building a new board with the same level, while after a miss the board
 * stays as it was. The level's parameters give the formula family, which both kinds of draw share.
 */
#include "Scripts/Juegos/CualSoy.hpp"

#include <algorithm>

#include "Scripts/Juegos/CualSoy/NivelesCualSoy.hpp"
#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Piezas/Fundido.hpp"
#include "Scripts/Juegos/Piezas/NumeroGirado.hpp"
#include "Scripts/Juegos/Piezas/Sorteos.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {

constexpr int kHuecos = 12;
// Twelve slots in 3 columns make 4 rows.
constexpr int kColumnas = 3;
constexpr float kFundido = 0.5f;
constexpr char kCartaVacia[] = "Imagenes/ccartavacia";
constexpr engine::Color kTransparente{1, 1, 1, 0};
// Top of each random colour channel, so a formula's text never comes near white.
constexpr float kColorMaximo = 0.75f;
constexpr engine::Vec2 kTamanoFormula{200, 200};

// Keeps the red, green and blue, so a fade towards this colour changes only the opacity.
engine::Color SinAlfa(engine::Color c) {
    c.a = 0.f;
    return c;
}

// The answer's mark: a card behind the formula, turned with it, clear until answered.
void PonerMarca(engine::Node& etiqueta) {
    auto& marca = etiqueta.add<engine::Image>();
    marca.sprite = kCartaVacia;
    marca.color = kTransparente;
    // The mark covers the label, so it must not catch the tap meant for the slot.
    marca.raycastTarget = false;
}

engine::Image* MarcaDe(engine::Node& slot) {
    return ImagenHija(slot);
}

}  // namespace

// The fields left out keep their defaults: a miss deducts by mode and level, and pause only clears
// the flag, so a fade already running goes on under the pause panel.
CualSoy::CualSoy() : ControladorJuego({.nombre = "CualSoy", .reloj = 40.f}) {
    field("contenedorObjetosJuego", contenedorObjetosJuego);
    field("contenedorObjetoCentral", contenedorObjetoCentral);
}

// ---- Draws ----

void CualSoy::GuardarOperandos(const Formula& f) {
    // A missing operand reads as 0: "3 + 1" leaves 3, 1 and 0. Wrong formulas are stored here too,
    // so after a board is built the three numbers belong to the last formula drawn, not to the
    // correct one.
    const auto op = [&](std::size_t i) { return i < f.operandos.size() ? f.operandos[i] : 0; };
    numeroA = op(0);
    numeroB = op(1);
    numeroC = op(2);
}

// Sets formulaCorrecta as well as returning its value, so text and number always come from the
// same draw. A drawn formula is never worth 0; that result occurs only without a family.
int CualSoy::SorteoNumeroCentral() {
    if (!familia_) {
        formulaCorrecta.clear();
        return 0;
    }
    const Formula f = SorteoFormulaCorrecta(app().random(), *familia_);
    formulaCorrecta = f.Texto();
    GuardarOperandos(f);
    return f.Valor();
}

// Needs numerocentralElegido of the current round, since that is the value a wrong formula must
// avoid. The empty text means the sign draw gave no formula.
std::string CualSoy::SorteoTextoRespuestasCentrales() {
    if (!familia_) return "";
    const auto f = SorteoFormulaIncorrecta(app().random(), *familia_, numerocentralElegido);
    if (!f) return "";
    GuardarOperandos(*f);
    return f->Texto();
}

// ---- Round ----

void CualSoy::RellenarJuegoInicial(int nivel) {
    // Without a row the parameters keep their earlier values; at their initial zeros they give no
    // family.
    if (const auto fila = NivelDeCualSoy(dificultadGeneral, nivel)) {
        numeroObjetosPanel = fila->numeroObjetosPanel;
        dificultadRespuestas = fila->dificultadRespuestas;
        longitudRespuestas = fila->longitudRespuestas;
        puntosGanadosPorAcierto = PuntosDelNivel(fila->divisor);
        dificultadNumeros = fila->dificultadNumeros;
    }
    familia_ = FamiliaDeFormulas(longitudRespuestas, dificultadRespuestas, dificultadNumeros);
    // Without a formula family the board stays empty: no number to find.
    numerocentralElegido = SorteoNumeroCentral();
    if (contenedorObjetoCentral)
        contenedorObjetoCentral->setText(familia_ ? std::to_string(numerocentralElegido) : "");
    if (!contenedorObjetosJuego) return;

    // The slot numbers 0 to 11 are listed afresh for each round, and the formula cards are drawn
    // from them.
    ListaNumeroHuecoPanelGrande.clear();
    for (int i = 0; i < kHuecos; ++i) ListaNumeroHuecoPanelGrande.push_back(i);
    const std::vector<int> conFormula = SortearHuecos(app().random(), ListaNumeroHuecoPanelGrande,
                                                      familia_ ? numeroObjetosPanel : 0);

    auto& random = app().random();
    for (int i = 0; i < kHuecos; ++i) {
        DisenoCelda d;
        d.nombre = "Hueco";
        d.sprite = kCartaVacia;
        d.color = kTransparente;
        const bool formula = std::find(conFormula.begin(), conFormula.end(), i) != conFormula.end();
        std::string texto;
        if (formula) {
            texto = SorteoTextoRespuestasCentrales();
            d.texto.emplace();
            d.texto->negrita = true;
            d.texto->tamanoMaximo = 100;
            d.texto->tamano = kTamanoFormula;
            const float r = random.rangeFloat(0.f, kColorMaximo);
            const float g = random.rangeFloat(0.f, kColorMaximo);
            const float b = random.rangeFloat(0.f, kColorMaximo);
            d.texto->color = {r, g, b, 1};
            // The upper bound of the whole-number range is left out, so the turn goes from -50 to
            // 49.
            d.texto->giro = static_cast<float>(random.range(-50, 50));
        }
        // A slot gets its single child, the label, only when the cell has a text; ObjetoClicado
        // tells empty slots apart by that child count.
        engine::Node& slot =
            CrearCelda(*contenedorObjetosJuego, d, [this](engine::Node& s) { ObjetoClicado(s); });
        listaHuecosPanelGrande.push_back(slot.handle());
        if (formula) {
            TextoHijo(slot)->setText(texto);
            PonerMarca(*slot.child(0));
            listaFormulasPanelGrande.push_back(slot.child(0)->handle());
        }
    }
    // The correct text replaces a card already filled, perhaps one left blank by its sign draw.
    // The other cards avoid the central number, so exactly one card matches. With no formula cards
    // there is nothing to pick from and the step is skipped.
    if (!listaFormulasPanelGrande.empty()) {
        const int k = random.range(0, static_cast<int>(listaFormulasPanelGrande.size()));
        listaFormulasPanelGrande[static_cast<std::size_t>(k)]->get<engine::Text>()->setText(
            formulaCorrecta);
    }
    // Comes after the replacement, so the labels already hold their final texts.
    for (const auto& etiqueta : listaFormulasPanelGrande)
        if (auto* t = etiqueta ? etiqueta->get<engine::Text>() : nullptr) VestirNumeroGirado(*t);
    AjustarRejilla(*contenedorObjetosJuego, kHuecos, kColumnas);
}

void CualSoy::RellenarPanelGrandeDeNuevo(int dificultad) {
    // RellenarJuegoInicial only appends to the lists of labels and slots. Left uncleared, they
    // would keep handles of the old board, and the draw for the correct card could land on one of
    // them.
    listaFormulasPanelGrande.clear();
    listaHuecosPanelGrande.clear();
    ListaNumeroHuecoPanelGrande.clear();
    if (contenedorObjetosJuego) VaciarContenedor(*contenedorObjetosJuego);
    RellenarJuegoInicial(dificultad);
}

void CualSoy::DecidirRellenarPanelGrandeTrasTurno() {
    RellenarPanelGrandeDeNuevo(nivelJuego);
}

// ---- Taps ----

// Empty slots, cards whose formula is the empty text (they show nothing), and taps while a
// fade runs are ignored.
void CualSoy::ObjetoClicado(engine::Node& slot) {
    if (!jugando || slot.destroyPending() || slot.childCount() != 1) return;
    const engine::Text* formula = TextoHijo(slot);
    if (!formula || formula->text().empty()) return;
    // Comparing texts is enough: equal texts have equal values, and no wrong formula is worth the
    // central number.
    if (formula->text() == formulaCorrecta)
        Acierto(slot);
    else
        Fallo(slot);
}

void CualSoy::Acierto(engine::Node& slot) {
    Sonar("respuestaCorrecta");
    if (auto* marca = MarcaDe(slot)) marca->color = kVerdeAcierto;
    SumarPuntosAcierto();
    // The routine gets a handle instead of the reference because it runs over several frames and
    // the slot may be gone before it ends.
    StartRoutine(QuitarVerdeTrasAcierto(slot.handle()));
}

// Nothing records which card failed, so once its mark has faded the same card can be tapped, and
// cost points, again.
void CualSoy::Fallo(engine::Node& slot) {
    Sonar("respuestaIncorrecta");
    if (auto* marca = MarcaDe(slot)) marca->color = kRojoFallo;
    RestarPuntosFallo();
    StartRoutine(QuitarRojoTrasFallo(slot.handle()));
}

// ---- Fades ----

engine::Routine CualSoy::QuitarVerdeTrasAcierto(engine::Handle<engine::Node> slot) {
    return FundidoTrasRespuesta(std::move(slot), kVerdeAcierto, true);
}

engine::Routine CualSoy::QuitarRojoTrasFallo(engine::Handle<engine::Node> slot) {
    return FundidoTrasRespuesta(std::move(slot), kRojoFallo, false);
}

// The formula's mark fades from the answer's colour to transparent while the clock stands; then
// a hit brings the next round and a miss reopens this one.
engine::Routine CualSoy::FundidoTrasRespuesta(engine::Handle<engine::Node> slot,
                                              engine::Color color, bool acierto) {
    EmpezarTransicion();
    // With the slot or its mark gone, the fade is given an empty handle; the transition is still
    // opened and closed in step.
    engine::Image* marca = slot ? MarcaDe(*slot) : nullptr;
    Fundido fundido(
        marca ? marca->node().getHandle<engine::Image>() : engine::Handle<engine::Image>{}, color,
        SinAlfa(color), kFundido);
    while (fundido.Paso(app().time().deltaTime)) co_await engine::NextFrame{};
    // Each start needs this end, or the count would stay above zero and `jugando` would remain
    // false. There is no wait between it and the rebuild, so no frame passes with the solved board
    // open to taps.
    AcabarTransicion();
    if (acierto) DecidirRellenarPanelGrandeTrasTurno();
    co_await engine::NextFrame{};
}

}  // namespace quivela
