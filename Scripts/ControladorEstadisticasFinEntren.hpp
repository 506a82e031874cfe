#pragma once
#include <array>
#include <string>

#include "Scripts/BarrasKVT.hpp"
#include "Scripts/ControladorConRateo.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace quivela {

// A training delta as the results screen shows it: "+n" above 0, else the number alone.
std::string TextoDeltaEntreno(int delta);

// The end-of-training results: the six capped KVT values of the mode with the day's training
// deltas, bars that rise one after another, the average, then continue (home, or first the
// rating prompt when it is due).
class ControladorEstadisticasFinEntren : public ControladorConRateo {
public:
    ControladorEstadisticasFinEntren();
    void Awake() override;
    void Start() override;

    void Continuar();
    void ContinuarDesdeNoGustar() override;

    engine::Handle<engine::Text> KVTTotalText;
    engine::Handle<engine::Text> KVTMemoriaText, KVTLogicaText, KVTInteligenciaEspacialText,
        KVTCalculoText, KVTReaccionText, KVTConcentracionText;
    engine::Handle<engine::Image> barraMemoria, barraLogica, barraInteligenciaEspacial,
        barraCalculo, barraReaccion, barraConcentracion;
    engine::Handle<engine::Text> puntoMemoriaEntreno, puntoLogicaEntreno,
        puntoInteligenciaEspacialEntreno, puntoCalculoEntreno, puntoReaccionEntreno,
        puntoConcentracionEntreno;
    engine::Handle<engine::Node> botonContinuar;
    engine::Handle<engine::AudioSource> sonidoBarra;

    int KVTTotalInt = 0;
    int KVTMemoriaInt = 0, KVTLogicaInt = 0, KVTInteligenciaEspacialInt = 0, KVTCalculoInt = 0,
        KVTReaccionInt = 0, KVTConcentracionInt = 0;
    int KVTMemoriaEntrenoInt = 0, KVTLogicaEntrenoInt = 0, KVTInteligenciaEspacialEntrenoInt = 0,
        KVTCalculoEntrenoInt = 0, KVTReaccionEntrenoInt = 0, KVTConcentracionEntrenoInt = 0;

    const engine::Color verde = engine::Color::from8(10, 168, 1);
    const engine::Color rojo = engine::Color::from8(181, 31, 1);

    engine::Routine SubirBarras();

private:
    std::array<FilaKVT, 6> categorias();
};

}  // namespace quivela
