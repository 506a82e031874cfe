/*
 * Deals a board of numbers in one to four colour groups and takes taps in ascending order within
 * the colour shown at the centre. RellenarJuegoInicial reads the level, draws the groups, picks
 * the central colour, builds the cells and puts each number in a random free one. ObjetoClicado
 * compares a tap with the head of the current group's list; a hit shortens that list, may move
 * play to another colour and, once the four lists are empty, deals a new board on the same cells.
 * The lists hold what is left to tap and numerosDeCeldas_ what each cell holds, so the two must
 * change together.
 */
#include "Scripts/Juegos/DeMenorAMayor.hpp"

#include <algorithm>
#include <string>

#include "Scripts/Juegos/DeMenorAMayor/NivelesDeMenorAMayor.hpp"
#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "Scripts/Juegos/Piezas/Fundido.hpp"
#include "Scripts/Juegos/Piezas/NumeroGirado.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {

constexpr float kDuracionMarca = 0.2f;
constexpr char kCartaVacia[] = "Imagenes/ccartavacia";
constexpr int kColumnas = 5;

}  // namespace

DeMenorAMayor::DeMenorAMayor() : ControladorJuego({.nombre = "DeMenorAMayor", .reloj = 45.f}) {
    field("contenedorObjetosJuego", contenedorObjetosJuego);
    field("contenedorObjetoCentral", contenedorObjetoCentral);
}

void DeMenorAMayor::InicioPropio() {
    RellenarListaNumeroHuecoPanelGrande();
}

// Id 1 falls under the default, as does any id outside 2 to 4, so the reference is always valid.
// ColorDeId maps the same ids and must stay in step: id 2 is kept in ListaNumerosRojos but painted
// with morado.
std::vector<int>& DeMenorAMayor::ListaDelColor(int id) {
    switch (id) {
        case 2:
            return ListaNumerosRojos;
        case 3:
            return ListaNumerosAzules;
        case 4:
            return ListaNumerosAmarillos;
        default:
            return ListaNumerosVerdes;
    }
}

engine::Color DeMenorAMayor::ColorDeId(int id) const {
    switch (id) {
        case 2:
            return DesdeOcho(morado);
        case 3:
            return DesdeOcho(azul);
        case 4:
            return DesdeOcho(amarillo);
        default:
            return DesdeOcho(verde);
    }
}

// ---- Board ----

void DeMenorAMayor::RellenarJuegoInicial(int nivel) {
    const NivelDeMenorAMayor fila = NivelDeDeMenorAMayor(dificultadGeneral, nivel);
    puntosGanadosPorAcierto = PuntosDelNivel(fila.divisor);
    numeroObjetosPanel = fila.numeros;
    numeroColores = fila.colores;
    rangoNumeros = fila.rango;
    numerosNegativos = fila.negativos;
    // Each step feeds on an earlier one: the colour list needs numeroColores, the central colour
    // is taken out of that list, and the numbers go into the cells CrearCeldas has made. The
    // free-cell list is not filled here, so RellenarListaNumeroHuecoPanelGrande must have run
    // before.
    RellenarListaColores();
    SacarListasNumerosPanel();
    SacarColorCentralInicial();
    CrearCeldas();
    RellenamosPanelConNumerosListas();
}

void DeMenorAMayor::RellenarListaNumeroHuecoPanelGrande() {
    ListaNumeroHuecoPanelGrande.clear();
    for (int i = 0; i < kCeldas; ++i) ListaNumeroHuecoPanelGrande.push_back(i);
}

void DeMenorAMayor::RellenarListaColores() {
    ListaColores.clear();
    for (int id = 1; id <= numeroColores; ++id) ListaColores.push_back(id);
}

void DeMenorAMayor::SacarListasNumerosPanel() {
    auto grupos = SacarGruposDeNumeros(app().random(), numeroObjetosPanel, numeroColores,
                                       RangoDeNumeros(rangoNumeros, numerosNegativos));
    // Four lists come back whatever the level, and those past numeroColores are empty; that is why
    // Acierto can test the four of them for a finished board.
    for (int id = 1; id <= 4; ++id)
        ListaDelColor(id) = std::move(grupos[static_cast<std::size_t>(id - 1)]);
}

void DeMenorAMayor::SacarColorCentralInicial() {
    if (numeroColores <= 1) {
        colorActualEnJuego = 1;
    } else {
        // The upper end is left out, so three colours give 0 to 2 and an id of 1 to 3. The chosen
        // id leaves ListaColores, which then holds only the colours still to come.
        colorActualEnJuego = app().random().range(0, numeroColores) + 1;
        std::erase(ListaColores, colorActualEnJuego);
    }
    PintarColorCentral();
}

void DeMenorAMayor::PintarColorCentral() {
    if (contenedorObjetoCentral) contenedorObjetoCentral->color = ColorDeId(colorActualEnJuego);
}

void DeMenorAMayor::CrearCeldas() {
    if (!contenedorObjetosJuego) return;
    auto& random = app().random();
    // Later boards reuse these cells, so each keeps the turn drawn here, a whole number from -50
    // to 49. The background starts with alpha 0 and shows only while a hit or miss mark colours
    // it.
    for (int i = 0; i < kCeldas; ++i) {
        DisenoCelda diseno;
        diseno.sprite = kCartaVacia;
        diseno.color = {1, 1, 1, 0};
        diseno.texto.emplace();
        diseno.texto->fuente = fuenteText;
        diseno.texto->negrita = true;
        diseno.texto->giro = static_cast<float>(random.range(-50, 50));
        engine::Node& celda = CrearCelda(*contenedorObjetosJuego, diseno,
                                         [this](engine::Node& c) { ObjetoClicado(c); });
        listaHuecosPanelGrande.push_back(celda.handle());
    }
    AjustarRejilla(*contenedorObjetosJuego, kCeldas, kColumnas);
}

void DeMenorAMayor::RellenamosPanelConNumerosListas() {
    auto& random = app().random();
    for (int id = 1; id <= numeroColores && id <= 4; ++id) {
        for (int numero : ListaDelColor(id)) {
            // The level tables ask for at most 25 numbers and there are 30 cells, so a full free
            // list does not run out.
            if (ListaNumeroHuecoPanelGrande.empty()) return;
            // q is a place in the free list, not a cell: with {0, 4, 9} free and q = 1, the number
            // goes to cell 4 and {0, 9} remain. Erasing the entry keeps two numbers from sharing a
            // cell.
            const int q = random.range(0, static_cast<int>(ListaNumeroHuecoPanelGrande.size()));
            const int indice = ListaNumeroHuecoPanelGrande[static_cast<std::size_t>(q)];
            ListaNumeroHuecoPanelGrande.erase(ListaNumeroHuecoPanelGrande.begin() + q);
            numerosDeCeldas_[static_cast<std::size_t>(indice)] = {id, numero};
            const auto& celda = listaHuecosPanelGrande.size() > static_cast<std::size_t>(indice)
                                    ? listaHuecosPanelGrande[static_cast<std::size_t>(indice)]
                                    : engine::Handle<engine::Node>{};
            if (engine::Text* texto = celda ? TextoHijo(*celda) : nullptr) {
                texto->setText(std::to_string(numero));
                texto->color = ColorDeId(id);
                // Worked out from the text, so it has to follow setText.
                texto->underline = SubrayarAlGirar(texto->text());
            }
        }
    }
    IgualarTamanoNumeros();
}

// Every number of a board at one size: the largest at which the longest one fits its cell.
void DeMenorAMayor::IgualarTamanoNumeros() {
    std::vector<engine::Text*> textos;
    for (const auto& celda : listaHuecosPanelGrande)
        if (engine::Text* t = celda ? TextoHijo(*celda) : nullptr) textos.push_back(t);
    float tamano = 0.f;
    for (engine::Text* t : textos) {
        // An earlier call leaves autoSize off, so it is switched on again before measuring. Empty
        // cells are not measured but still get the common size: fitted sizes of 40, 32 and 36 put
        // every cell at 32.
        t->autoSize = true;
        if (t->text().empty()) continue;
        const float propio = t->ownFittedSize();
        tamano = tamano > 0.f ? std::min(tamano, propio) : propio;
    }
    if (tamano <= 0.f) return;
    for (engine::Text* t : textos) {
        t->autoSize = false;
        t->fontSize = tamano;
    }
}

void DeMenorAMayor::RellenarPanelGrandeDeNuevo() {
    RellenarListaColores();
    // The last deal took cells out of this list and hits do not put them back, so it is rebuilt
    // before numbers are placed.
    RellenarListaNumeroHuecoPanelGrande();
    SacarListasNumerosPanel();
    SacarColorCentralInicial();
    RellenamosPanelConNumerosListas();
}

int DeMenorAMayor::IndiceDe(const engine::Node& celda) const {
    for (std::size_t i = 0; i < listaHuecosPanelGrande.size(); ++i)
        if (listaHuecosPanelGrande[i].get() == &celda) return static_cast<int>(i);
    return -1;
}

const DeMenorAMayor::NumeroDeCelda* DeMenorAMayor::NumeroDe(const engine::Node& celda) const {
    const int i = IndiceDe(celda);
    // The pointer leads into numerosDeCeldas_, so what it shows changes with later taps and deals.
    return i < 0 || i >= kCeldas ? nullptr : &numerosDeCeldas_[static_cast<std::size_t>(i)];
}

// ---- Taps ----

// A cell answers by the group and value it records, not by the colour or text it shows.
void DeMenorAMayor::ObjetoClicado(engine::Node& celda) {
    if (!jugando) return;
    const int i = IndiceDe(celda);
    engine::Text* texto = TextoHijo(celda);
    // A tap on an emptied cell is neither a hit nor a miss.
    if (i < 0 || !texto || texto->text().empty()) return;
    NumeroDeCelda& numero = numerosDeCeldas_[static_cast<std::size_t>(i)];
    if (numero.grupo == 0) return;
    app().log().debug("El texto es: " + texto->text());
    std::vector<int>& grupo = ListaDelColor(colorActualEnJuego);
    colorTMP = ColorDeId(colorActualEnJuego).to8();
    // The list is ascending, so its front is the smallest number left: with {3, 7, 12}, a tap on 7
    // is a miss until 3 is gone. The group is compared too because two colours can hold the same
    // number.
    if (numero.grupo == colorActualEnJuego && !grupo.empty() && numero.valor == grupo.front()) {
        grupo.erase(grupo.begin());
        // After the last group ListaColores is empty and the colour stays until Acierto deals the
        // next board.
        if (grupo.empty() && !ListaColores.empty()) CambiarColor();
        // The cell is emptied before Acierto, which may deal a new board and put a number in this
        // very cell; clearing it afterwards would wipe that number while its list still waited for
        // it.
        texto->setText("");
        numero = {};
        Acierto(celda);
    } else {
        Fallo(celda);
    }
}

void DeMenorAMayor::CambiarColor() {
    // ListaColores must not be empty here; ObjetoClicado checks that before calling.
    const int q = app().random().range(0, static_cast<int>(ListaColores.size()));
    const int id = ListaColores[static_cast<std::size_t>(q)];
    app().log().debug("num cambiarColor ha salido: " + std::to_string(q) + "  que es " +
                      std::to_string(id));
    colorActualEnJuego = id;
    ListaColores.erase(ListaColores.begin() + q);
    PintarColorCentral();
}

void DeMenorAMayor::Acierto(engine::Node& celda) {
    Sonar("respuestaCorrecta");
    if (ListaNumerosVerdes.empty() && ListaNumerosRojos.empty() && ListaNumerosAzules.empty() &&
        ListaNumerosAmarillos.empty())
        RellenarPanelGrandeDeNuevo();
    if (auto* fondo = ImagenPropia(celda)) fondo->color = kVerdeAcierto;
    // A hit calls this at once, while a miss leaves it to the end of the fade in
    // QuitarRojoTrasFallo.
    ReactivarCelda(celda);
    SumarPuntosAcierto();
    marcas_.Empezar(celda, QuitarVerdeTrasAcierto(celda.handle()));
}

void DeMenorAMayor::Fallo(engine::Node& celda) {
    Sonar("respuestaIncorrecta");
    if (auto* fondo = ImagenPropia(celda)) fondo->color = DesdeOcho(morado);
    RestarPuntosFallo();
    marcas_.Empezar(celda, QuitarRojoTrasFallo(celda.handle()));
}

engine::Routine DeMenorAMayor::QuitarVerdeTrasAcierto(engine::Handle<engine::Node> celda) {
    engine::Handle<engine::Image> fondo = celda ? celda->getHandle<engine::Image>() : nullptr;
    const engine::Color desde = DesdeOcho(verde);
    // Only alpha changes, so the background ends transparent, as CrearCeldas made it.
    return Fundir(app().time(),
                  Fundido(fondo, desde, {desde.r, desde.g, desde.b, 0.f}, kDuracionMarca));
}

engine::Routine DeMenorAMayor::QuitarRojoTrasFallo(engine::Handle<engine::Node> celda) {
    engine::Handle<engine::Image> fondo = celda ? celda->getHandle<engine::Image>() : nullptr;
    // The callback tests the handle again because the cell may be gone when the fade ends.
    return Fundir(app().time(), Fundido(fondo, DesdeOcho(morado), {1, 0, 0, 0}, kDuracionMarca),
                  [celda] {
                      if (celda) ReactivarCelda(*celda);
                  });
}

}  // namespace quivela
