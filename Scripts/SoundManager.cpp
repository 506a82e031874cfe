/*
 * Finds and plays the sounds of a game scene, gated by the stored sound setting. One static table
 * pairs each source's name with its member; the constructor uses it to declare the fields and
 * FuentePorNombre uses it to look them up, so the two cannot disagree. A song is reached from the
 * scene name through CancionDeJuego, whereas effects are handed straight to Reproducir.
 */
#include "Scripts/SoundManager.hpp"

#include <string>
#include <utility>

#include "Scripts/Claves.hpp"
#include "engine/core/App.hpp"

namespace quivela {

namespace {

// The 27 sources by field name, in declaration order.
constexpr std::pair<std::string_view, SoundManager::Fuente SoundManager::*> kFuentes[] = {
    {"respuestaCorrecta", &SoundManager::respuestaCorrecta},
    {"respuestaIncorrecta", &SoundManager::respuestaIncorrecta},
    {"acabarPartida", &SoundManager::acabarPartida},
    {"cuentaAtras5Seg", &SoundManager::cuentaAtras5Seg},
    {"countdown", &SoundManager::countdown},
    {"seleccion1", &SoundManager::seleccion1},
    {"seleccion2", &SoundManager::seleccion2},
    {"laboratorioEncendidoBurbujas", &SoundManager::laboratorioEncendidoBurbujas},
    {"disparoDulceDefensa", &SoundManager::disparoDulceDefensa},
    {"descubremeAciertoArriba", &SoundManager::descubremeAciertoArriba},
    {"cancionTodoEnOrden", &SoundManager::cancionTodoEnOrden},
    {"cancionStop", &SoundManager::cancionStop},
    {"cancionSigueElCamino", &SoundManager::cancionSigueElCamino},
    {"cancionRepetidos", &SoundManager::cancionRepetidos},
    {"cancionPulsame", &SoundManager::cancionPulsame},
    {"cancionLlevameACasa", &SoundManager::cancionLlevameACasa},
    {"cancionIgualQueTu", &SoundManager::cancionIgualQueTu},
    {"cancionIguales", &SoundManager::cancionIguales},
    {"cancionHoraDelPostre", &SoundManager::cancionHoraDelPostre},
    {"cancionEnElEspejo", &SoundManager::cancionEnElEspejo},
    {"cancionEncuentraMiPareja", &SoundManager::cancionEncuentraMiPareja},
    {"cancionEncuentrame", &SoundManager::cancionEncuentrame},
    {"cancionDulceDefensa", &SoundManager::cancionDulceDefensa},
    {"cancionDescubreme", &SoundManager::cancionDescubreme},
    {"cancionDeMenorAMayor", &SoundManager::cancionDeMenorAMayor},
    {"cancionCualSoy", &SoundManager::cancionCualSoy},
    {"cancionLaboratorio", &SoundManager::cancionLaboratorio},
};

}  // namespace

SoundManager::SoundManager() {
    // The table holds member pointers, so applying them to `this` binds each instance to its own
    // sources. A new source needs a table row as well as a member, or it is neither declared nor
    // found.
    for (const auto& [nombre, miembro] : kFuentes) field(std::string(nombre), this->*miembro);
}

const SoundManager::Fuente* SoundManager::FuentePorNombre(std::string_view nombre) const {
    for (const auto& [n, miembro] : kFuentes)
        if (n == nombre) return &(this->*miembro);
    return nullptr;
}

void SoundManager::Awake() {
    app().claimShared(*this);
}

SoundManager::Fuente SoundManager::CancionDeJuego(std::string_view nombreJuego) const {
    if (nombreJuego.empty()) return {};
    // Every game but AComer has a song source named after it; no other scene has one.
    const std::string buscado =
        nombreJuego == "AComer" ? "cancionDulceDefensa" : "cancion" + std::string(nombreJuego);
    // "Stop" looks up cancionStop; a scene such as "InicioBienvenida" matches no row and yields an
    // empty handle, which callers must test before playing.
    const Fuente* fuente = FuentePorNombre(buscado);
    return fuente ? *fuente : Fuente{};
}

bool SoundManager::SonidoActivado() {
    // The setting is read on each call, so a change takes effect at the next sound. Any stored
    // value other than 1 means silence.
    return app().store().getInt(kSonidoActivado, 1) == 1;
}

void SoundManager::Reproducir(const Fuente& fuente) {
    if (fuente && SonidoActivado()) fuente->Play();
}

void SoundManager::PonerMusicaJuego() {
    if (!SonidoActivado()) return;
    // This relies on a game's scene bearing the game's own name.
    if (auto cancion = CancionDeJuego(app().sceneName())) cancion->Play();
}

}  // namespace quivela
