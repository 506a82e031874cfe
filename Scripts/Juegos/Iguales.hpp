#pragma once
#include <array>
#include <vector>

#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"
#include "Scripts/Juegos/Iguales/FiguraIguales.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Image.hpp"

namespace quivela {

// Concentration game 2: one figure at a time; the player answers whether its shape is the
// one of the figure before it. Colour, contour and inner figure only distract.
class Iguales : public ControladorJuego {
public:
    Iguales();

    void RellenarListasIntsObjetos();
    void SacarFiguraCentral();
    void BotonEmpezar();
    void BotonSi();
    void BotonNo();
    void Acierto();
    void Fallo();

    engine::Routine QuitarFiguraConAcierto();
    engine::Routine QuitarFiguraConError();
    engine::Routine PonerFiguraDesdeAcierto();
    engine::Routine PonerFiguraDesdeFallo();

    std::vector<int> lista1Al4;
    // Both shape values start equal at 0, so comparing them means something only once two figures
    // have been drawn.
    int figuraAntigua = 0;
    int figuraNueva = 0;
    int colorFiguraNueva = 0;
    int colorContornoNuevo = 0;
    int figuraInteriorNueva = 0;
    int colorFiguraInteriorNueva = 0;
    bool conContornos = false;
    bool conFiguraInterior = false;
    bool primeraFiguraSacada = false;

    // Figure colours by draw 1 to 4, and contour / small-figure colours.
    engine::Color8 verdeFigura{249, 168, 38, 255};
    // Go by the channels and not by the name: this is a slate blue, rojoFigura a teal and
    // grisFigura a dark red.
    engine::Color8 amarilloFigura{75, 87, 123, 255};
    engine::Color8 rojoFigura{0, 150, 123, 255};
    engine::Color8 grisFigura{148, 0, 0, 255};
    engine::Color8 azulOscuroContorno{255, 239, 91, 255};
    engine::Color8 azulclaroContorno{67, 238, 255, 255};
    engine::Color8 negroContorno{0, 0, 0, 255};
    engine::Color8 lilaContorno{221, 20, 219, 255};

    engine::Handle<engine::Image> contenedorObjetoCentral;
    engine::Handle<engine::Image> imagenFigura;
    engine::Handle<engine::Image> imagenContorno;
    engine::Handle<engine::Image> imagenFiguraPequenya;
    engine::Handle<engine::Node> tituloMemoriza;
    engine::Handle<engine::Node> tituloCoincide;
    engine::Handle<engine::Node> botonesNoSi;
    engine::Handle<engine::Node> botonEmpezarJuego;
    engine::Handle<engine::Node> zonaIguales;  // the room under the bar
    engine::Handle<engine::Image> marcaBotonNo, marcaBotonSi;

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void InicioPropio() override;
    void AlAcabarPartida() override;
    void ScreenResized() override;

private:
    void Responder(bool respuestaSi);
    engine::Routine QuitarFigura(engine::Color colorFinal, bool acierto);
    engine::Routine PonerFigura();
    void PonerAlfaFiguras(float alfa);
    void Colocar();
    void PonerAlfaMarca(float alfa);
    engine::Color ColorFigura(int sorteo) const;
    engine::Color ColorContorno(int sorteo) const;

    engine::Handle<engine::Image> marca_;  // the mark on the button of the answer being judged
};

}  // namespace quivela
