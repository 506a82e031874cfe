/*
 * Builds board cells from a design, finds their parts again, scales boards to the space they have
 * and empties containers; it also turns picture ids into sprite paths and back. The finders look
 * only at child 0, where CrearCelda puts the picture or text, so nothing may be inserted before
 * that child. Emptying is deferred: old cells are switched off at once but may still exist while
 * new ones are added.
 */
#include "Scripts/Juegos/Tablero.hpp"

#include <algorithm>
#include <charconv>

#include "Scripts/Juegos/ColoresRespuesta.hpp"
#include "engine/core/Node.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

// The picture wins when a design has both a picture and a text. The cell itself carries the
// background and the button, and its content goes into a single child.
engine::Node& CrearCelda(engine::Node& contenedor, const DisenoCelda& diseno,
                         std::function<void(engine::Node&)> alTocar) {
    engine::Node& celda = contenedor.createChild(diseno.nombre);
    auto& fondo = celda.add<engine::Image>();
    fondo.sprite = diseno.sprite;
    fondo.color = diseno.color;
    celda.add<engine::Button>().onClick = std::move(alTocar);
    celda.rect().scale = {1, 1};
    if (diseno.imagen) {
        const ImagenDeCelda& d = *diseno.imagen;
        engine::Node& hijo = celda.createChild("Objeto");
        auto& imagen = hijo.add<engine::Image>();
        imagen.sprite = d.sprite;
        // The button sits on the parent, so the picture must let taps through to it; the text
        // below does the same.
        imagen.raycastTarget = false;
        imagen.preserveAspect = d.mantenerAspecto;
        hijo.rect().sizeDelta = d.tamano;
        hijo.rect().rotation = d.giro;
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

// Null means either that the cell has no child or that its first child holds something other than
// text.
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
    // Rounds up to whole rows: 7 pieces in 5 columns give (7 + 4) / 5 = 2. An empty board counts
    // as one row, which keeps the spacing term from going negative.
    const int filas = (std::max(piezas, 1) + columnas - 1) / columnas;
    rejilla->columns = columnas;
    const float ancho = columnas * rejilla->cellSize.x + (columnas - 1) * rejilla->spacing.x +
                        rejilla->paddingLeft + rejilla->paddingRight;
    const float alto = filas * rejilla->cellSize.y + (filas - 1) * rejilla->spacing.y +
                       rejilla->paddingTop + rejilla->paddingBottom;
    const engine::Rect area = contenedor.worldRect();  // without the container's own scale
    // A limit below 1 counts as 1, so escalaMaxima only controls how far the board may grow, not
    // how far it shrinks.
    const float tope = std::max(1.f, escalaMaxima);
    float escala = 1.f;
    // The tightest limit wins: a grid of 800 by 1000 in an area of 1000 by 800 with a limit of 1
    // gives min(1, 1.25, 0.8) = 0.8. If a size is zero or less, the scale stays at 1.
    if (ancho > 0 && alto > 0 && area.w > 0 && area.h > 0)
        escala = std::min({tope, area.w / ancho, area.h / alto});
    contenedor.rect().scale = {escala, escala};
    rejilla->layout();
}

void EncogerParaCaber(engine::Node& tablero) {
    const engine::Node* padre = tablero.parent();
    const engine::Vec2 propio = tablero.size();
    if (!padre || propio.x <= 0 || propio.y <= 0) return;
    const engine::Vec2 area = padre->size();
    // Shrinks but does not enlarge: 500 by 500 inside 400 by 600 gives min(0.8, 1.2) = 0.8.
    const float escala = std::clamp(std::min(area.x / propio.x, area.y / propio.y), 0.f, 1.f);
    tablero.rect().scale = {escala, escala};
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

// Undoes both path builders: sprite names 12 and cam12 each give 12. The name must parse as a
// number to its very end, so 12b gives 0, the same result as an empty sprite; callers cannot tell
// an id of 0 from no id.
int IdDeImagen(const engine::Image& imagen) {
    if (imagen.sprite.empty()) return 0;
    std::string nombre = imagen.spriteName();
    if (nombre.rfind("cam", 0) == 0) nombre.erase(0, 3);
    int id = 0;
    const auto [fin, error] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), id);
    if (error != std::errc{} || fin != nombre.data() + nombre.size()) return 0;
    return id;
}

}  // namespace quivela
