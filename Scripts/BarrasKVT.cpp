/*
 * Turns the rows of a KVT screen into bars and fills them one after another in a coroutine.
 * BarrasDeFilas copies what a bar needs out of the rows, and SubirBarrasKVT owns those copies
 * while it runs, so the rows may be gone by then.
 */
#include "Scripts/BarrasKVT.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "Scripts/Claves.hpp"
#include "Scripts/Visibilidad.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quivela {

namespace {
constexpr float kEscalaBarra = 1000.f;
constexpr float kVelocidadBarra = 500.f;  // points a second
constexpr std::array<std::string_view, 6> kOrdenBarras = {
    "Concentracion", "Memoria", "Calculo", "InteligenciaEspacial", "Logica", "Reaccion"};
}  // namespace

std::vector<BarraKVT> BarrasDeFilas(std::span<const FilaKVT> filas,
                                    std::function<void()> alLlenarse) {
    std::vector<BarraKVT> barras;
    for (std::string_view categoria : kOrdenBarras) {
        auto f = std::find_if(filas.begin(), filas.end(),
                              [&](const FilaKVT& fila) { return fila.nombre == categoria; });
        // A category without a row is left out, with no gap in the filling.
        if (f == filas.end()) continue;
        barras.push_back(
            {*f->valor, *f->barra,
             [texto = *f->texto, punto = f->punto ? *f->punto : engine::Handle<engine::Text>{},
              alLlenarse] {
                 Mostrar(texto, true);
                 Mostrar(punto, true);
                 if (alLlenarse) alLlenarse();
             }});
    }
    return barras;
}

void SonarBarra(engine::App& app, const engine::Handle<engine::AudioSource>& sonido) {
    if (sonido && app.store().getInt(kSonidoActivado, 1) == 1) sonido->Play();
}

// `tiempo` is kept by reference across frames and must outlive the routine; the bars and callbacks
// are held by value.
engine::Routine SubirBarrasKVT(const engine::Time& tiempo, std::vector<BarraKVT> barras,
                               float esperaInicial, std::function<void()> alTerminar) {
    if (esperaInicial > 0.f) co_await engine::Wait{esperaInicial};
    for (BarraKVT& b : barras) {
        float x = 1.f;
        // With a value of 20 and frames of 0.016 s, x goes 1, 9, 17, 25: the last fill is 0.025,
        // slightly past the value.
        while (x < static_cast<float>(b.valor)) {
            x += kVelocidadBarra * tiempo.deltaTime;
            if (b.barra) b.barra->setFillAmount(x / kEscalaBarra);
            co_await engine::NextFrame{};
        }
        if (b.alLlenarse) b.alLlenarse();
    }
    if (alTerminar) alTerminar();
}

}  // namespace quivela
