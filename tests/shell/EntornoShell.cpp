/*
 * Builds a temporary assets folder out of links, starts a headless harness on it and offers the
 * tests short calls to open scenes, tap, move the date and read nodes. The constructor needs the
 * folder complete before the harness is made, since the harness receives its path. Opening and
 * tapping both end with one frame, so a test reads the screen after that frame has run.
 */
#include "tests/shell/EntornoShell.hpp"

#include "engine/ui/Image.hpp"

namespace fs = std::filesystem;

namespace quivela::prueba {

namespace {
constexpr const char* kEscenasShell[] = {
    "InicioBienvenida", "InicioGeneral",       "TodosLosJuegos",        "Estadisticas",
    "ExplicacionKVT",   "EntrenamientoDiario", "ResultadoEntrenamiento"};
}  // namespace

fs::path CarpetaAssets() {
    return fs::path(QUIVELA_ASSETS_DIR);
}

EntornoShell::EntornoShell(const Escenas& escenasExtra, std::uint64_t semilla) {
    const fs::path assets = fs::path(carpeta_.path()) / "assets";
    fs::create_directories(assets / "scenes");
    for (const auto& entrada : fs::directory_iterator(CarpetaAssets()))
        if (entrada.path().filename() != "scenes")
            fs::create_directory_symlink(entrada.path(), assets / entrada.path().filename());
    // The "scenes" folder was left out of the loop above because its contents are picked one by
    // one here, with "comun" linked whole.
    fs::create_directory_symlink(CarpetaAssets() / "scenes" / "comun", assets / "scenes" / "comun");
    for (const char* escena : kEscenasShell) {
        const std::string archivo = std::string(escena) + ".json";
        fs::create_symlink(CarpetaAssets() / "scenes" / archivo, assets / "scenes" / archivo);
    }
    for (const auto& [nombre, contenido] : escenasExtra)
        carpeta_.write("assets/scenes/" + nombre + ".json", contenido);

    test::HarnessOptions opciones;
    opciones.assetsDir = assets.string();
    opciones.storePath = carpeta_.file("settings.db");
    opciones.seed = semilla;
    opciones.today = kHoy;
    harness_ = std::make_unique<test::Harness>(opciones);
}

void EntornoShell::Abrir(const std::string& escena) {
    harness_->load(escena);
    harness_->frames(1);
}

bool EntornoShell::Pulsar(const std::string& objeto) {
    const bool pulsado = harness_->tap(objeto);
    harness_->frames(1);
    return pulsado;
}

// Changes the clock only; the tests open a scene again for the new date to take effect.
void EntornoShell::CambiarHoy(engine::Date hoy) {
    app().setClock(std::make_unique<engine::FixedClock>(hoy));
}

std::string EntornoShell::Sprite(const std::string& nombre) const {
    auto* i = harness_->get<engine::Image>(nombre);
    // The marker text makes a failed comparison name the missing image.
    return i ? i->sprite : "<no image " + nombre + ">";
}

}  // namespace quivela::prueba
