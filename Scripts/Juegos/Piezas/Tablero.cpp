/*
 * Builds tappable cells, fits grids of them into their containers and centres the result under a
 * header. Column choice comes first, then the scale that makes the grid fit, and only then the
 * vertical balancing, which reads the columns and scale already set. Positions are measured with y
 * growing upwards, so a rect's y is its bottom edge. The last functions convert between picture
 * ids and sprite paths.
 */
#include "Scripts/Juegos/Piezas/Tablero.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <tuple>

#include "Scripts/Juegos/Flujo/ColoresRespuesta.hpp"
#include "engine/core/Node.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

engine::Node& CrearCelda(engine::Node& contenedor, const DisenoCelda& diseno,
                         std::function<void(engine::Node&)> alTocar) {
    engine::Node& celda = contenedor.createChild(diseno.nombre);
    auto& fondo = celda.add<engine::Image>();
    fondo.sprite = diseno.sprite;
    fondo.color = diseno.color;
    auto& boton = celda.add<engine::Button>();
    boton.onClick = std::move(alTocar);
    boton.pressOnDown = diseno.alBajarElDedo;
    celda.rect().scale = {1, 1};
    if (diseno.imagen) {
        const ImagenDeCelda& d = *diseno.imagen;
        engine::Node& hijo = celda.createChild("Objeto");
        auto& imagen = hijo.add<engine::Image>();
        imagen.sprite = d.sprite;
        // The child covers part of the cell, and the press has to land on the cell, which holds
        // the button.
        imagen.raycastTarget = false;
        imagen.preserveAspect = d.mantenerAspecto;
        hijo.rect().sizeDelta = d.tamano;
        hijo.rect().rotation = d.giro;
        // Turned, a square's corners reach out by |cos| + |sin| of its side: shrunk by that,
        // it stays inside the square it had unturned.
        const float rad = d.giro * std::numbers::pi_v<float> / 180.f;
        // At 45 degrees the sum is about 1.414, so the picture is drawn at 0.707 of its size; at 0
        // or 90 degrees it keeps its full size.
        const float cabe = 1.f / (std::abs(std::cos(rad)) + std::abs(std::sin(rad)));
        hijo.rect().scale = {cabe, cabe};
        hijo.setActive(d.visible);
    } else if (diseno.texto) {
        const TextoDeCelda& d = *diseno.texto;
        engine::Node& hijo = celda.createChild("Texto");
        auto& texto = hijo.add<engine::Text>();
        texto.font = d.fuente;
        texto.color = d.color;
        texto.bold = d.negrita;
        texto.autoSize = true;
        texto.maxSize = d.tamanoMaximo;
        texto.fontSize = d.tamanoMaximo;
        texto.align = engine::HAlign::Center;
        texto.valign = engine::VAlign::Middle;
        texto.marginLeft = d.margenes[0];
        texto.marginRight = d.margenes[1];
        texto.marginTop = d.margenes[2];
        texto.marginBottom = d.margenes[3];
        texto.raycastTarget = false;
        hijo.rect().sizeDelta = d.tamano;
        hijo.rect().rotation = d.giro;
    }
    return celda;
}

engine::Image* ImagenPropia(engine::Node& celda) {
    return celda.get<engine::Image>();
}

engine::Image* ImagenHija(const engine::Node& celda) {
    return celda.childCount() > 0 ? celda.child(0)->get<engine::Image>() : nullptr;
}

engine::Text* TextoHijo(const engine::Node& celda) {
    return celda.childCount() > 0 ? celda.child(0)->get<engine::Text>() : nullptr;
}

void ReactivarCelda(engine::Node& celda) {
    if (auto* boton = celda.get<engine::Button>()) {
        boton->interactable = false;
        boton->interactable = true;
    }
}

void AjustarRejilla(engine::Node& contenedor, int piezas, int columnas, float escalaMaxima) {
    auto* rejilla = contenedor.get<engine::LayoutGroup>();
    if (!rejilla || columnas <= 0) return;
    // Division rounded up: 7 pieces in 3 columns give (7 + 2) / 3 = 3 rows. No pieces count as
    // one, so the height is still that of a row.
    const int filas = (std::max(piezas, 1) + columnas - 1) / columnas;
    rejilla->columns = columnas;
    const float ancho = columnas * rejilla->cellSize.x + (columnas - 1) * rejilla->spacing.x +
                        rejilla->paddingLeft + rejilla->paddingRight;
    const float alto = filas * rejilla->cellSize.y + (filas - 1) * rejilla->spacing.y +
                       rejilla->paddingTop + rejilla->paddingBottom;
    const engine::Rect area = contenedor.worldRect();  // without the container's own scale
    // A maximum below 1 is raised to 1, so it can't be used to force a smaller board. A grid 320
    // wide in an area 240 wide gets 0.75, if its height allows that much.
    const float tope = std::max(1.f, escalaMaxima);
    float escala = 1.f;
    // An empty rect or grid keeps scale 1 instead of shrinking to nothing or dividing by zero.
    if (ancho > 0 && alto > 0 && area.w > 0 && area.h > 0)
        escala = std::min({tope, area.w / ancho, area.h / alto});
    contenedor.rect().scale = {escala, escala};
    rejilla->layout();
}

void EncogerParaCaber(engine::Node& tablero, float escalaMaxima) {
    const engine::Node* padre = tablero.parent();
    const engine::Vec2 propio = tablero.size();
    if (!padre || propio.x <= 0 || propio.y <= 0) return;
    const engine::Vec2 area = padre->size();
    // An 800 by 1000 board in a 900 by 600 parent takes min(1.125, 0.6) = 0.6; in a 900 by 1200
    // parent the 1.125 is cut to 1 by default.
    const float escala = std::clamp(std::min(area.x / propio.x, area.y / propio.y), 0.f,
                                    std::max(1.f, escalaMaxima));
    tablero.rect().scale = {escala, escala};
}

namespace {

struct Medida {
    float ancho, alto;
};

// There is one gap fewer than cells in each direction. Padding is not included, so callers account
// for it where it matters.
Medida MedidaRejilla(int columnas, int filas, engine::Vec2 celda, engine::Vec2 espacio) {
    return {columnas * celda.x + (columnas - 1) * espacio.x,
            filas * celda.y + (filas - 1) * espacio.y};
}

// How far a block drawn from `bajo` up to `alto` moves so that the free height between `suelo`
// and the bottom of `cabecera` is shared evenly above and below it; none when it does not fit.
std::optional<float> PasoAlCentro(const engine::Node& cabecera, float suelo, float bajo,
                                  float alto) {
    const float techo = cabecera.worldRect().y;
    if (alto - bajo >= techo - suelo) return std::nullopt;
    // With the floor at 0, the header's bottom at 1000 and a block from 100 to 700, the step is
    // 100: the block ends at 200 to 800, with 200 free on both sides.
    return (techo + suelo - alto - bajo) * 0.5f;
}

float SueloDe(const engine::Node& n) {
    return n.parent() ? n.parent()->worldRect().y : 0.f;
}

}  // namespace

int ColumnasParejas(int piezas, int minimo, int maximo, engine::Vec2 celda, engine::Vec2 espacio,
                    engine::Vec2 area) {
    // These limits keep the column count at 1 or more, so the divisions below are defined and the
    // loop runs at least once.
    piezas = std::max(piezas, 1);
    minimo = std::max(minimo, 1);
    maximo = std::max(maximo, minimo);
    int mejor = minimo;
    // Lower than the key of a real candidate, so the first count tried replaces it.
    std::tuple<bool, float, float, int> mejorClave{false, -1.f, -1.f, 0};
    for (int c = minimo; c <= maximo; ++c) {
        const int filas = (piezas + c - 1) / c;
        // Cards in the last row: 7 pieces leave 1 in 3 columns (uneven), 3 in 4 columns (even) and
        // 2 in 5 columns (uneven), so 4 wins among these.
        const int ultima = piezas - (filas - 1) * c;
        // Even rows: the last one full, at least half full, or of three cards at least.
        const bool pareja = ultima == c || 2 * ultima >= c || ultima >= 3;
        const Medida m = MedidaRejilla(c, filas, celda, espacio);
        const float escala = std::min({1.f, area.x / m.ancho, area.y / m.alto});
        const float lleno = static_cast<float>(ultima) / static_cast<float>(c);
        // Even rows first; then the largest cells (the fullest last row when none is even);
        // then the fewest empty places.
        const std::tuple<bool, float, float, int> clave{pareja, pareja ? escala : lleno, escala,
                                                        -(c * filas - piezas)};
        // Tuples compare from left to right, so a later field matters only when the earlier ones
        // tie. On a full tie the strict comparison keeps the smaller column count.
        if (clave > mejorClave) {
            mejor = c;
            mejorClave = clave;
        }
    }
    return mejor;
}

void AjustarRejillaPareja(engine::Node& contenedor, int piezas, int minimo, int maximo) {
    auto* rejilla = contenedor.get<engine::LayoutGroup>();
    if (!rejilla) return;
    const engine::Rect area = contenedor.worldRect();
    // Padding is taken off the area here because ColumnasParejas measures only cells and gaps,
    // while AjustarRejilla adds the padding to the grid itself.
    const engine::Vec2 interior{area.w - rejilla->paddingLeft - rejilla->paddingRight,
                                area.h - rejilla->paddingTop - rejilla->paddingBottom};
    AjustarRejilla(
        contenedor, piezas,
        ColumnasParejas(piezas, minimo, maximo, rejilla->cellSize, rejilla->spacing, interior));
}

void EquilibrarBajoCabecera(const engine::Node& cabecera, engine::Node& arriba,
                            engine::Node& tablero, float hueco) {
    auto* rejilla = tablero.get<engine::LayoutGroup>();
    // The column count must already be set, as the rows are worked out from it.
    if (!rejilla || rejilla->columns <= 0) return;
    int piezas = 0;
    // Hidden children take no place in the grid, so they must not add rows.
    for (const auto& c : tablero.children()) piezas += c->activeSelf() ? 1 : 0;
    if (piezas == 0) return;
    const int filas = (piezas + rejilla->columns - 1) / rejilla->columns;
    const float escala = tablero.rect().scale.y;
    const float altoRejilla =
        MedidaRejilla(1, filas, rejilla->cellSize, rejilla->spacing).alto * escala;
    // The grid is centred in the board's rect, which scales about its pivot.
    const engine::Rect t = tablero.worldRect(), p = arriba.worldRect();
    const engine::Vec2 pivote = tablero.rect().pivot;
    const float pivoteY = t.y + t.h * pivote.y;
    // Scaling pulls the centre towards the pivot: a rect from 0 to 400 with its pivot at the
    // bottom and scale 0.5 has its drawn centre at 100, not 200.
    const float centro = pivoteY + (t.y + t.h * 0.5f - pivoteY) * escala;
    const float rejillaTop = centro + altoRejilla * 0.5f;
    // The piece stands `hueco` over the grid, and the two move together.
    const auto paso = PasoAlCentro(cabecera, SueloDe(tablero), rejillaTop - altoRejilla,
                                   rejillaTop + hueco + p.h);
    if (!paso) return;
    // The piece first closes the distance to its place over the grid, then shares the step: with
    // the grid top at 500, hueco 20, a step of 30 and its bottom at 600 it moves by -50 to 550,
    // which is 20 above the moved grid top of 530.
    arriba.rect().anchoredPosition.y += rejillaTop + hueco + *paso - p.y;
    tablero.rect().anchoredPosition.y += *paso;
}

void CentrarBajoCabecera(const engine::Node& cabecera, std::span<engine::Node* const> piezas) {
    if (piezas.empty()) return;
    // The pointers are used unchecked, so none may be null. Both bounds start at the first bottom
    // edge and widen to enclose the whole group.
    float bajo = piezas[0]->worldRect().y, alto = bajo;
    for (const engine::Node* n : piezas) {
        const engine::Rect r = n->worldRect();
        bajo = std::min(bajo, r.y);
        alto = std::max(alto, r.y + r.h);
    }
    const auto paso = PasoAlCentro(cabecera, SueloDe(*piezas[0]), bajo, alto);
    if (!paso) return;
    // One common step keeps the spacing between the pieces.
    for (engine::Node* n : piezas) n->rect().anchoredPosition.y += *paso;
}

void VaciarContenedor(engine::Node& contenedor) {
    for (const auto& hijo : contenedor.children()) {
        hijo->setActive(false);  // out of the layout until it is gone
        hijo->destroy();
    }
}

std::string RutaImagenComun(int id) {
    return kRutaImagenesComunes + std::to_string(id);
}

std::string RutaImagenCam(int id) {
    return std::string(kRutaImagenesComunes) + "cam" + std::to_string(id);
}

int IdDeImagen(const engine::Image& imagen) {
    if (imagen.sprite.empty()) return 0;
    std::string nombre = imagen.spriteName();
    // The prefix is dropped, so "cam5" and "5" both give 5 and the id alone does not tell the two
    // kinds apart.
    if (nombre.rfind("cam", 0) == 0) nombre.erase(0, 3);
    int id = 0;
    const auto [fin, error] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), id);
    // The whole name must be digits that fit an int: "12b", a bare "cam" and an overflowing number
    // all give 0.
    if (error != std::errc{} || fin != nombre.data() + nombre.size()) return 0;
    return id;
}

}  // namespace quivela
