#pragma once
#include "Scripts/Juegos/AComer/RestauranteAComer.hpp"
#include "Scripts/Juegos/Inicial/ControladorEvaluacion.hpp"

namespace quivela {

// Evaluation game 3: AComer's restaurant with three bills of five dishes, whole prices 1 to 9,
// every dish eaten, four totals to choose from; 625 points a right bill, nothing off a wrong
// one. No clock: the third answer ends the game.
class AComerInicial : public ControladorEvaluacion, public RestauranteAComer {
public:
    static constexpr int kCuentas = 3;

    AComerInicial();
    void Awake() override;
    void FixedUpdate() override;

    void CuentaFinalPulsada(engine::Node& boton);
    void SacarPanelCuentaFinal();
    void SiguienteRonda();
    void JugarDesdeSigRonda();

    int rondasJugadas = 1;

protected:
    void AlJugar() override;

private:
    const std::string& Idioma() const;
    void TrasPlato();
    void Responder(bool acierto);
};

}  // namespace quivela
