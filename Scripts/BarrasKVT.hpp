#pragma once
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace engine {
class App;
class AudioSource;
class Image;
class Text;
struct Time;
}  // namespace engine

namespace quivela {

// One category's KVT bar on a scale of 1000, and what shows when it stops.
struct BarraKVT {
    int valor = 0;
    engine::Handle<engine::Image> barra;
    std::function<void()> alLlenarse;
};

// One row of a KVT screen (statistics, training results, evaluation results): a category, the
// controller's value, its label "KVT<nombre>Text" and its bar "barra<nombre>"; on the training
// results also the change of the training and its label "punto<nombre>Entreno".
struct FilaKVT {
    const char* nombre;
    int* valor;
    engine::Handle<engine::Text>* texto;
    engine::Handle<engine::Image>* barra;
    int* entreno = nullptr;
    engine::Handle<engine::Text>* punto = nullptr;
};

// The bars of the rows, in the order every KVT screen fills them (Concentracion, Memoria,
// Calculo, InteligenciaEspacial, Logica, Reaccion) whatever the rows' order: when a bar stops
// its row's labels show, then `alLlenarse` runs.
std::vector<BarraKVT> BarrasDeFilas(std::span<const FilaKVT> filas,
                                    std::function<void()> alLlenarse = {});

// Plays `sonido`, when the player has the sound on: the tick of a bar that stops.
void SonarBarra(engine::App& app, const engine::Handle<engine::AudioSource>& sonido);

// The bars of the KVT screens, one after the other in the given order: each grows from 1 at
// 500 points a second until the first frame that passes its value (a value of 1 or less
// leaves its bar untouched), then its `alLlenarse` runs. `alTerminar` runs after the last one.
engine::Routine SubirBarrasKVT(const engine::Time& tiempo, std::vector<BarraKVT> barras,
                               float esperaInicial = 0.f, std::function<void()> alTerminar = {});

}  // namespace quivela
