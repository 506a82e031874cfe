#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Date.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::prueba {

inline constexpr engine::Date kHoy{2026, 12, 26};

// Extra scene files by scene name.
using Escenas = std::map<std::string, std::string>;

// The headless harness on a store of its own. The assets are the game's, seen through a
// folder of links that holds only the shell's scenes (so scenes of later screens and games
// read as unknown) plus any scene file the test adds.
class EntornoShell {
public:
    explicit EntornoShell(const Escenas& escenasExtra = {}, std::uint64_t semilla = 7);

    engine::App& app() { return harness_->app(); }
    engine::SettingsStore& store() { return harness_->store(); }

    // Loads a scene (its behaviours start as it loads) and runs one frame.
    void Abrir(const std::string& escena);
    // A finger on a named object of the running scene, then one frame. True when that
    // object's button took the tap (nothing lay on top of it).
    bool Pulsar(const std::string& objeto);
    void Avanzar(float segundos) { harness_->advance(segundos); }
    void CambiarHoy(engine::Date hoy);

    engine::Node* Nodo(const std::string& nombre) const { return harness_->node(nombre); }
    bool Visible(const std::string& nombre) const { return harness_->active(nombre); }
    std::string Texto(const std::string& nombre) const { return harness_->text(nombre); }
    std::string Sprite(const std::string& nombre) const;

private:
    test::TempDir carpeta_;
    std::unique_ptr<test::Harness> harness_;
};

// The game's own assets folder.
std::filesystem::path CarpetaAssets();

}  // namespace quivela::prueba
