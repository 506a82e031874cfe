#pragma once
#include <array>
#include <vector>

#include "Scripts/Juegos/ControladorJuego.hpp"
#include "engine/core/Math.hpp"

namespace quivela {

// Calculation game 3, the restaurant: dishes glide to the diner's table and are eaten or
// binned while the bill grows; after each bill the player picks its total among 4, 6 or 8.
// Five bills, no clock; the pause stops time.
class AComer : public ControladorJuego {
public:
    AComer();

    void FixedUpdate() override;

    void SacarNuevoPlato();
    void EmpezarMoverPlatoAMesa(engine::Node& plato);
    void DecidirSiComeOTira(engine::Node& plato);
    float PonerPrecioAPlato();
    void PlatoSeCome(engine::Node& plato);
    void PlatoSeTira(engine::Node& plato);
    bool RevisarSiEstaJugando() const { return jugando; }
    void SacarPanelCuentaFinal();
    void RellenarListaCuentasFinal();
    void CuentaFinalPulsada(engine::Node& boton);
    void Acierto();
    void Fallo();
    void SiguienteRonda();
    void JugarDesdeSigRonda();

    // The bill as the player reads it.
    std::string TextoCuenta() const;

    float speedBase = 1.f;
    float velocidadPlatos = 0.f;
    int numeroRondasASacar = 0;
    int dificultadNumeros = 0;
    int numeroCuentasFinal = 0;
    bool papeleraActiva = false;
    float cuentaTotal = 0.f;
    float precioPlatoActual_1 = 0.f;
    int platoElegido = 0;
    int turnosJugados = 0;
    int rondasJugadas = 1;
    bool cuentaElegida = false;
    bool moviendoPlatoAMesa = false;
    engine::Vec2 finalPos;
    engine::Handle<engine::Node> GOTemp;
    std::vector<int> listaPlatosTotales;
    std::vector<int> listaNumerosCuentasAzar;

    engine::Handle<engine::Image> platoGO_1;
    engine::Handle<engine::Node> mesaComensal;
    engine::Handle<engine::Node> bocaCliente;
    engine::Handle<engine::Node> papeleraGO;
    engine::Handle<engine::Node> cliente_1;
    engine::Handle<engine::Text> textoCuentaMesa;
    engine::Handle<engine::Node> panelJuegoRestaurante;
    engine::Handle<engine::Node> PanelJuegoCuentaFinal;
    std::array<engine::Handle<engine::Image>, 8> cuentasFinales;        // cuentaFinal1..8
    std::array<engine::Handle<engine::Image>, 5> imagenesAciertoFallo;  // imagenAciertoFallo1..5

protected:
    void InicioPropio() override;
    void RellenarJuegoInicial(int nivelJuego) override;

private:
    int SorteoPlatoList();
    const std::string& Idioma() const;
    void MarcarCuenta(const char* marca);
    engine::Routine MoverPlato(engine::Handle<engine::Node> plato,
                               engine::Handle<engine::Node> destino, float duracion,
                               const char* reaccion);
};

}  // namespace quivela
