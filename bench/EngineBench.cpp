// Engine costs: a settings write, delayed calls, one frame of a large scene.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/testkit/Harness.hpp"

namespace {

class Counter : public engine::Behaviour {
public:
    // Invoke looks up the call by this name, so the string here and the one in the delayed-call
    // benchmark must stay the same.
    Counter() {
        method("Tick", [this] { ++ticks; });
    }
    void Update() override { ++updates; }
    long ticks = 0, updates = 0;
};

std::unique_ptr<quivela::test::Harness> makeHarness(quivela::test::TempDir& assets) {
    assets.write("scenes/Bench.json", R"({"controller": "Counter", "nodes": []})");
    quivela::test::HarnessOptions o;
    o.assetsDir = assets.path();
    o.registerGame = false;
    auto h = std::make_unique<quivela::test::Harness>(o);
    // Registered before the load, under the name that the scene file gives for its controller.
    h->app().registry().add<Counter>("Counter");
    h->load("Bench");
    return h;
}

Counter& controller(quivela::test::Harness& h) {
    // The cast is unchecked: it holds only for a scene whose controller is a Counter, as the one
    // makeHarness loads.
    return *static_cast<Counter*>(h.app().scene()->controller());
}

void BM_SettingsWrite(benchmark::State& state) {
    quivela::test::TempDir assets;
    auto h = makeHarness(assets);
    int i = 0;
    // The value grows with each pass, so no write repeats the number already stored.
    for (auto _ : state) benchmark::DoNotOptimize(h->store().setInt("Monedas", ++i));
}
BENCHMARK(BM_SettingsWrite);

void BM_TenThousandDelayedCalls(benchmark::State& state) {
    quivela::test::TempDir assets;
    auto h = makeHarness(assets);
    Counter& c = controller(*h);
    for (auto _ : state) {
        // The delays run from 0 to 0.099 s, with 100 calls on each; the one frame of 0.2 s is
        // longer than the longest of them.
        for (int i = 0; i < 10000; ++i) c.Invoke("Tick", 0.001f * float(i % 100));
        h->frames(1, 0.2f);
    }
    state.counters["calls/s"] = benchmark::Counter(double(c.ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TenThousandDelayedCalls)->Unit(benchmark::kMillisecond);

void BM_FrameOfThousandNodes(benchmark::State& state) {
    quivela::test::TempDir assets;
    auto h = makeHarness(assets);
    engine::Node& canvas = h->app().scene()->canvas();
    // Ten panels with 99 children each make 1000 nodes, the canvas not counted. Per panel, 10
    // children carry a Counter (0, 10 ... 90) and 33 a Text (0, 3 ... 96).
    for (int p = 0; p < 10; ++p) {
        engine::Node& panel = canvas.createChild("panel" + std::to_string(p));
        panel.add<engine::Image>();
        for (int i = 0; i < 99; ++i) {
            engine::Node& n = panel.createChild("n" + std::to_string(i));
            n.add<engine::Image>();
            n.add<engine::Button>();
            if (i % 10 == 0) n.add<Counter>();
            if (i % 3 == 0) n.add<engine::Text>().setText("123");
        }
    }
    for (auto _ : state) h->frames(1);
}
BENCHMARK(BM_FrameOfThousandNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
