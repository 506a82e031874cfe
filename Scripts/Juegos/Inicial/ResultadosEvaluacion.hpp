#pragma once
#include <array>
#include <cstdint>

#include "Scripts/BarrasKVT.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace quivela {

// The evaluation bonus for the sum of the four evaluation scores: 30 up to 999, 15 more for
// each further thousand, 105 from 5000 on (a better sum never earns less).
int BonusEvaluacion(std::int64_t suma);

// The evaluation results: each KVT value of the current mode grows by the bonus and a draw of
// 1 to 14 of its own, uncapped; the six values and "datosInicialesCargados" 1 are stored in one
// transaction when the screen starts, then the bars rise one after another. Continue goes
// home.
class ResultadosEvaluacion : public engine::Behaviour {
public:
    ResultadosEvaluacion();
    void Awake() override;
    void Start() override;

    void Continuar();
    engine::Routine SubirBarras();

    std::int64_t puntosConseguidosInicio = 0;
    int KVTMemoriaInt = 0, KVTLogicaInt = 0, KVTInteligenciaEspacialInt = 0, KVTCalculoInt = 0,
        KVTReaccionInt = 0, KVTConcentracionInt = 0;
    int KVTTotalInt = 0;

    engine::Handle<engine::Text> KVTTotalText;
    engine::Handle<engine::Text> KVTMemoriaText, KVTLogicaText, KVTInteligenciaEspacialText,
        KVTCalculoText, KVTReaccionText, KVTConcentracionText;
    engine::Handle<engine::Image> barraMemoria, barraLogica, barraInteligenciaEspacial,
        barraCalculo, barraReaccion, barraConcentracion;
    engine::Handle<engine::AudioSource> sonidoBarra;

private:
    // The six categories in the order they are raised (Memoria first).
    std::array<FilaKVT, 6> categorias();
};

}  // namespace quivela
