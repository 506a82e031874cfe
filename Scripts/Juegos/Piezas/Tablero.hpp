#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace quivela {

// Board pieces made at run time: a cell is an image with a button that passes the cell to the
// game, and at most one child, a picture or a label, that lets taps through to the cell.

struct ImagenDeCelda {
    std::string sprite;
    engine::Vec2 tamano{160, 160};
    float giro = 0.f;  // degrees, counter-clockwise; the picture shrinks so it stays in its rect
    bool mantenerAspecto = true;
    bool visible = true;
};

struct TextoDeCelda {
    std::string fuente = "ui";
    float tamanoMaximo = 100.f;  // auto-size from 10 up to this
    bool negrita = false;
    engine::Vec2 tamano{150, 150};
    float giro = 0.f;
    engine::Color color{0, 0, 0, 1};
    float margenes[4] = {0, 0, 0, 0};  // left, right, top, bottom
};

struct DisenoCelda {
    std::string nombre = "Celda";
    std::string sprite;                   // the cell's own image; empty: a plain rect
    engine::Color color{1, 1, 1, 1};      // its tint (alpha 0: an invisible cell)
    std::optional<ImagenDeCelda> imagen;  // child 0, a picture
    std::optional<TextoDeCelda> texto;    // child 0, a label (when there is no picture)
    bool alBajarElDedo = true;            // pressed as the finger goes down (a game's clock runs)
};

// Appends a cell as the last child of `contenedor`; a press calls `alTocar` with the cell.
engine::Node& CrearCelda(engine::Node& contenedor, const DisenoCelda& diseno,
                         std::function<void(engine::Node&)> alTocar);

// The cell's own image, and the picture or label of its child 0 (null when it has none).
engine::Image* ImagenPropia(engine::Node& celda);
engine::Image* ImagenHija(const engine::Node& celda);
engine::Text* TextoHijo(const engine::Node& celda);

// Switches the cell's button off and at once on again: it stays tappable.
void ReactivarCelda(engine::Node& celda);

// Sets the container's grid to `columnas` columns and scales the container down so that
// `piezas` cells fit its rect, or up to `escalaMaxima` when they leave room (never up by
// default); then lays the cells out.
void AjustarRejilla(engine::Node& contenedor, int piezas, int columnas, float escalaMaxima = 1.f);

// Scales a board down so that its rect fits inside its parent's: a board laid out for tall
// screens still shows whole on short ones. Up to `escalaMaxima` where there is room (never up
// by default).
void EncogerParaCaber(engine::Node& tablero, float escalaMaxima = 1.f);

// The column count from `minimo` to `maximo` for `piezas` cells of `celda` with `espacio`
// between them in `area`: rows even (no last row of one or two cards under half full, unless
// no count avoids it), then the largest cells once shrunk to fit, then the fewest empty places.
int ColumnasParejas(int piezas, int minimo, int maximo, engine::Vec2 celda, engine::Vec2 espacio,
                    engine::Vec2 area);

// AjustarRejilla with the column count of ColumnasParejas for the container's grid and rect.
void AjustarRejillaPareja(engine::Node& contenedor, int piezas, int minimo, int maximo);

// Spreads the free height between the bottom of `cabecera` and the bottom of the screen
// evenly: `arriba` (a piece above the board) and the grid of `tablero` move so that the
// margin above the piece equals the margin below the grid, with `hueco` between them. Reads
// where they are drawn now, so it can run again after the board or the screen changes.
void EquilibrarBajoCabecera(const engine::Node& cabecera, engine::Node& arriba,
                            engine::Node& tablero, float hueco);

// Moves `piezas` (children of one parent, drawn unscaled) together so that the free height
// between the bottom of `cabecera` and the bottom of their parent is shared evenly above and
// below them; they stay where they are when they do not fit. Can run again after a resize.
void CentrarBajoCabecera(const engine::Node& cabecera, std::span<engine::Node* const> piezas);

// Takes every child out of the layout at once and destroys it at the end of the frame.
void VaciarContenedor(engine::Node& contenedor);

// The "cam" pictures of the shared picture set: ids 1 to 17.
inline constexpr int kImagenesCam = 17;

// Picture paths of the shared picture set: "<folder><id>" and "<folder>cam<id>".
std::string RutaImagenComun(int id);
std::string RutaImagenCam(int id);

// The id a picture shows: its sprite's name read as a decimal number ("cam" pictures: the
// number after "cam"); 0 when it shows none or the name is not a number.
int IdDeImagen(const engine::Image& imagen);

}  // namespace quivela
