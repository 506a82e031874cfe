/*
 * Fills a list of bars one after another in a coroutine that grows the current bar a little each
 * frame, calls that bar's callback when it stops, and calls the final callback once the list is
 * done.
 */
#include "Scripts/BarrasKVT.hpp"

#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"

namespace quivela {

namespace {
constexpr float kEscalaBarra = 1000.f;
constexpr float kVelocidadBarra = 500.f;  // points a second
}  // namespace

// The list is taken by value so the coroutine owns it across its pauses. `tiempo` is only a
// reference and must outlive the routine.
engine::Routine SubirBarrasKVT(const engine::Time& tiempo, std::vector<BarraKVT> barras,
                               float esperaInicial, std::function<void()> alTerminar) {
    if (esperaInicial > 0.f) co_await engine::Wait{esperaInicial};
    for (BarraKVT& b : barras) {
        float x = 1.f;
        while (x < static_cast<float>(b.valor)) {
            // With frames of 0.02 s a step is 10 points, so a value of 15 goes 1, 11, 21 and the
            // bar stops at 0.021.
            x += kVelocidadBarra * tiempo.deltaTime;
            if (b.barra) b.barra->setFillAmount(x / kEscalaBarra);
            co_await engine::NextFrame{};
        }
        if (b.alLlenarse) b.alLlenarse();
    }
    if (alTerminar) alTerminar();
}

}  // namespace quivela
