#pragma once
#include "Scripts/Juegos/AComer/RestauranteAComer.hpp"
#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"

namespace quivela {

// Calculation game 3, the restaurant: dishes glide to the diner's table and are eaten or
// binned while the bill grows; after each bill the player picks its total among 4, 6 or 8.
// Five bills, no clock; the pause stops time.
class AComer : public ControladorJuego, public RestauranteAComer {
public:
    AComer();

    void FixedUpdate() override;

    void SacarNuevoPlato();
    void DecidirSiComeOTira(engine::Node& plato);
    void PlatoSeCome(engine::Node& plato);
    void PlatoSeTira(engine::Node& plato);
    bool RevisarSiEstaJugando() const { return jugando; }
    void SacarPanelCuentaFinal();
    void CuentaFinalPulsada(engine::Node& boton);
    void Acierto();
    void Fallo();
    void SiguienteRonda();
    void JugarDesdeSigRonda();

    // The bill as the player reads it.
    std::string TextoCuenta() const;

    int rondasJugadas = 1;

protected:
    void InicioPropio() override;
    void RellenarJuegoInicial(int nivelJuego) override;

private:
    const std::string& Idioma() const;
    void MarcarCuenta(bool acierto);
    // After a dish's flight: the next dish, or the bill panel after the bill's last.
    void TrasPlato();
};

}  // namespace quivela
