#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/AudioSource.hpp"

namespace quivela {

// The audio sources of a game scene: ten shared effects and one song per game. Becomes the
// shared instance when none is live; goes with its scene. It never stops a source itself.
class SoundManager : public engine::Behaviour {
public:
    using Fuente = engine::Handle<engine::AudioSource>;

    SoundManager();

    void Awake() override;

    // Plays the running scene's song when its name is a game's and "SonidoActivado" reads 1.
    void PonerMusicaJuego();

    // The song source of a game ("AComer" shares cancionDulceDefensa); empty for other names.
    Fuente CancionDeJuego(std::string_view nombreJuego) const;

    // Plays a source when "SonidoActivado" reads 1 (default 1).
    void Reproducir(const Fuente& fuente);
    bool SonidoActivado();

    Fuente respuestaCorrecta;
    Fuente respuestaIncorrecta;
    Fuente acabarPartida;
    Fuente cuentaAtras5Seg;
    Fuente countdown;
    Fuente seleccion1;
    Fuente seleccion2;
    Fuente laboratorioEncendidoBurbujas;
    Fuente disparoDulceDefensa;
    Fuente descubremeAciertoArriba;
    Fuente cancionTodoEnOrden;
    Fuente cancionStop;
    Fuente cancionSigueElCamino;
    Fuente cancionRepetidos;
    Fuente cancionPulsame;
    Fuente cancionLlevameACasa;
    Fuente cancionIgualQueTu;
    Fuente cancionIguales;
    Fuente cancionHoraDelPostre;
    Fuente cancionEnElEspejo;
    Fuente cancionEncuentraMiPareja;
    Fuente cancionEncuentrame;
    Fuente cancionDulceDefensa;
    Fuente cancionDescubreme;
    Fuente cancionDeMenorAMayor;
    Fuente cancionCualSoy;
    Fuente cancionLaboratorio;

    // A source by its field name; null for another name.
    const Fuente* FuentePorNombre(std::string_view nombre) const;
};

}  // namespace quivela
