#pragma once
#include <array>

#include "Scripts/BarrasKVT.hpp"
#include "engine/core/Behaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quivela {

// The statistics screen: the KVT points of the current mode, capped at 1000 in the store,
// each with a bar that fills after the one before, their average and the mode.
class ControladorEstadisticas : public engine::Behaviour {
public:
    ControladorEstadisticas();
    void Awake() override;
    void Start() override;

    engine::Handle<engine::Text> KVTTotalText;
    engine::Handle<engine::Text> KVTConcentracionText, KVTMemoriaText, KVTCalculoText,
        KVTInteligenciaEspacialText, KVTLogicaText, KVTReaccionText;
    engine::Handle<engine::Image> barraConcentracion, barraMemoria, barraCalculo,
        barraInteligenciaEspacial, barraLogica, barraReaccion;
    engine::Handle<engine::Node> modoRelaxText, modoDesafioText;
    engine::Handle<engine::Image> imagenDificultad;

    int KVTTotalInt = 0;
    int KVTConcentracionInt = 0, KVTMemoriaInt = 0, KVTCalculoInt = 0,
        KVTInteligenciaEspacialInt = 0, KVTLogicaInt = 0, KVTReaccionInt = 0;

    void AtrasPanelEstadisticas();
    void IrApanelGeneralDesdeResultadosIniciales();
    void AbrirPanelExplicacionKVT();
    engine::Routine SubirBarras();

private:
    std::array<FilaKVT, 6> categorias();
};

}  // namespace quivela
