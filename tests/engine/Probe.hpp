/*
 * Gives engine tests a behaviour that logs its calls and a fixture that runs it in a harness. The
 * fixture writes phrase files and an empty scene controlled by the probe, then starts the harness
 * and registers the class; loading a scene is left to the test. Tests steer the probe through its
 * callbacks and read its log and counters afterwards.
 */
#pragma once
// A behaviour for engine tests: records its lifecycle and method calls in order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "tests/testkit/Harness.hpp"

namespace enginetest {

class Probe : public engine::Behaviour {
public:
    Probe() {
        for (const char* m : {"A", "B", "C"}) method(m, [this, m] { record(m); });
        // Logs text and sender together, with "-" for a call without a sender: "WithArg:x:-" for
        // the text "x".
        method("WithArg", [this](const engine::MethodArgs& a) {
            record("WithArg:" + a.text + ":" + (a.sender ? a.sender->name() : std::string("-")));
        });
        method("Hook", [this] {
            record("Hook");
            if (hook) hook();
        });
        // The last argument marks the field as optional, so scenes without such a node can use
        // this class.
        field("panel", panel, true);
    }
    void Awake() override { record("Awake"); }
    void Start() override { record("Start"); }
    void Update() override {
        // Counted before the callback, so the callback already sees the current update in the
        // total.
        ++updates;
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
    void OnDestroy() override {
        record("OnDestroy");
        if (destroyedFlag) *destroyedFlag = true;
    }

    void record(const std::string& what) { calls.push_back(what); }
    int count(const std::string& what) const {
        int n = 0;
        for (auto& c : calls) n += c == what;
        return n;
    }

    std::vector<std::string> calls;
    int updates = 0;
    int fixedUpdates = 0;
    std::function<void()> hook, onUpdate, onLateUpdate;
    std::shared_ptr<bool> destroyedFlag;
    engine::Handle<engine::Node> panel;
};

// An engine-only harness on a temporary assets folder, with Probe registered.
struct EngineFixture {
    // Declared before the harness so that it is destroyed after it: the folder outlives the app
    // that reads it.
    quivela::test::TempDir assets;
    std::unique_ptr<quivela::test::Harness> h;

    EngineFixture() {
        assets.write("phrases/es.json", R"({"saludo": "Hola"})");
        assets.write("phrases/en.json", R"({"saludo": "Hello"})");
        assets.write("scenes/Empty.json", R"({"controller": "Probe", "nodes": []})");
        start();
    }
    void start() {
        quivela::test::HarnessOptions o;
        o.assetsDir = assets.path();
        // Leaves the game's own classes out, so tests register what their scenes name.
        o.registerGame = false;
        h = std::make_unique<quivela::test::Harness>(o);
        h->app().registry().add<Probe>("Probe");
    }
    engine::App& app() { return h->app(); }
    // The cast is unchecked: call this only while the loaded scene's controller is a Probe.
    Probe& controller() { return *static_cast<Probe*>(app().scene()->controller()); }
    // Only writes the file; the test still has to load it.
    void scene(const std::string& name, const std::string& json) {
        assets.write("scenes/" + name + ".json", json);
    }
};

}  // namespace enginetest
