#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Date.hpp"

namespace quivela::prueba {

inline constexpr engine::Date kHoy{2026, 12, 26};

// Extra scene files by scene name.
using Escenas = std::map<std::string, std::string>;

// A headless app on a store of its own, in a folder of its own. The assets are the game's,
// seen through a folder of links that holds only the shell's scenes (so scenes of later
// screens and games read as unknown) plus any scene file the test adds.
class EntornoShell {
public:
    explicit EntornoShell(Escenas escenasExtra = {},
                          std::uint64_t semilla = 7);
    ~EntornoShell();

    engine::App& app() { return *app_; }
    engine::SettingsStore& store() { return app_->store(); }

    // Loads a scene and runs one frame, so that its behaviours have started.
    void Abrir(const std::string& escena);
    // Presses the button of a named object of the running scene, then runs one frame.
    bool Pulsar(const std::string& objeto);
    void Avanzar(float segundos) { app_->advance(segundos); }
    void CambiarHoy(engine::Date hoy);

    engine::Node* Nodo(const std::string& nombre) const;
    bool Visible(const std::string& nombre) const;
    std::string Texto(const std::string& nombre) const;
    std::string Sprite(const std::string& nombre) const;

    const std::filesystem::path& carpeta() const { return carpeta_; }

private:
    std::filesystem::path carpeta_;
    std::unique_ptr<engine::App> app_;
};

// The game's own assets folder.
std::filesystem::path CarpetaAssets();

}  // namespace quivela::prueba
