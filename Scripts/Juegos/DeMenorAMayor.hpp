#pragma once
#include <array>
#include <vector>

#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"
#include "Scripts/Juegos/Piezas/RutinaPorPieza.hpp"
#include "engine/core/Math.hpp"

namespace quivela {

// Reaction game 1: numbers in up to four colours on 30 turned cells; tap the numbers of the
// central colour from the smallest to the largest. 45 s.
class DeMenorAMayor : public ControladorJuego {
public:
    static constexpr int kCeldas = 30;

    DeMenorAMayor();

    void RellenarListaNumeroHuecoPanelGrande();
    void RellenarListaColores();
    void SacarListasNumerosPanel();
    void SacarColorCentralInicial();
    void RellenamosPanelConNumerosListas();
    void ObjetoClicado(engine::Node& celda);
    void CambiarColor();
    void Acierto(engine::Node& celda);
    void Fallo(engine::Node& celda);
    engine::Routine QuitarVerdeTrasAcierto(engine::Handle<engine::Node> celda);
    engine::Routine QuitarRojoTrasFallo(engine::Handle<engine::Node> celda);
    void RellenarPanelGrandeDeNuevo();

    // The list of colour id 1 to 4 (ListaNumerosVerdes ... ListaNumerosAmarillos).
    std::vector<int>& ListaDelColor(int id);
    engine::Color ColorDeId(int id) const;

    // What a cell shows: its group (0: empty) and its number.
    struct NumeroDeCelda {
        int grupo = 0;
        int valor = 0;
    };
    // The cell's record, by its index in listaHuecosPanelGrande (null for another node).
    const NumeroDeCelda* NumeroDe(const engine::Node& celda) const;

    int numeroObjetosPanel = 0;
    int numeroColores = 0;
    int rangoNumeros = 0;
    bool numerosNegativos = false;
    int colorActualEnJuego = 1;
    std::vector<int> ListaColores;
    std::vector<int> ListaNumerosVerdes;
    std::vector<int> ListaNumerosRojos;
    std::vector<int> ListaNumerosAzules;
    std::vector<int> ListaNumerosAmarillos;
    std::vector<engine::Handle<engine::Node>> listaHuecosPanelGrande;
    std::vector<int> ListaNumeroHuecoPanelGrande;
    engine::Color8 verde{0, 128, 55, 255};
    engine::Color8 morado{109, 0, 108, 255};
    engine::Color8 azul{11, 75, 159, 255};
    engine::Color8 amarillo{216, 110, 0, 255};
    engine::Color8 colorTMP{0, 128, 55, 255};
    std::string fuenteText = "ui";

    engine::Handle<engine::Node> contenedorObjetosJuego;
    engine::Handle<engine::Image> contenedorObjetoCentral;

protected:
    void RellenarJuegoInicial(int nivelJuego) override;
    void InicioPropio() override;

private:
    void CrearCeldas();
    void PintarColorCentral();
    void IgualarTamanoNumeros();
    int IndiceDe(const engine::Node& celda) const;

    std::array<NumeroDeCelda, kCeldas> numerosDeCeldas_{};
    RutinaPorPieza marcas_{*this};
};

}  // namespace quivela
