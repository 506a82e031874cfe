#include "tests/shell/EntornoShell.hpp"

#include <fstream>
#include <random>

#include "Scripts/Registro.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace fs = std::filesystem;

namespace quivela::prueba {

namespace {

constexpr const char* kEscenasShell[] = {"InicioBienvenida", "InicioGeneral", "TodosLosJuegos",
                                         "Estadisticas", "ExplicacionKVT"};

fs::path CarpetaTemporal() {
    std::random_device rd;
    for (;;) {
        fs::path p = fs::temp_directory_path() / ("quivela-shell-" + std::to_string(rd()));
        if (fs::create_directory(p)) return p;
    }
}

}  // namespace

fs::path CarpetaAssets() { return fs::path(QUIVELA_ASSETS_DIR); }

EntornoShell::EntornoShell(Escenas escenasExtra,
                           std::uint64_t semilla)
    : carpeta_(CarpetaTemporal()) {
    const fs::path assets = carpeta_ / "assets";
    fs::create_directories(assets / "scenes");
    for (const auto& entrada : fs::directory_iterator(CarpetaAssets()))
        if (entrada.path().filename() != "scenes")
            fs::create_directory_symlink(entrada.path(), assets / entrada.path().filename());
    fs::create_directory_symlink(CarpetaAssets() / "scenes" / "comun", assets / "scenes" / "comun");
    for (const char* escena : kEscenasShell) {
        const std::string archivo = std::string(escena) + ".json";
        fs::create_symlink(CarpetaAssets() / "scenes" / archivo, assets / "scenes" / archivo);
    }
    for (const auto& [nombre, contenido] : escenasExtra)
        std::ofstream(assets / "scenes" / (nombre + ".json")) << contenido;

    engine::AppConfig config;
    config.assetsDir = assets.string();
    config.storePath = (carpeta_ / "settings.db").string();
    config.seed = semilla;
    config.headless = true;
    config.language = "es";
    app_ = std::make_unique<engine::App>(config);
    app_->log().echo = false;
    app_->setClock(std::make_unique<engine::FixedClock>(kHoy));
    RegistrarControladores(app_->registry());
}

EntornoShell::~EntornoShell() {
    app_.reset();
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
}

void EntornoShell::Abrir(const std::string& escena) {
    app_->loadScene(escena);
    app_->frame(1.f / 60.f);
}

bool EntornoShell::Pulsar(const std::string& objeto) {
    const bool pulsado = app_->tapNode(objeto);
    app_->frame(1.f / 60.f);
    return pulsado;
}

void EntornoShell::CambiarHoy(engine::Date hoy) {
    app_->setClock(std::make_unique<engine::FixedClock>(hoy));
}

engine::Node* EntornoShell::Nodo(const std::string& nombre) const {
    return app_->scene() ? app_->scene()->findByName(nombre) : nullptr;
}

bool EntornoShell::Visible(const std::string& nombre) const {
    engine::Node* n = Nodo(nombre);
    return n && n->activeInHierarchy();
}

std::string EntornoShell::Texto(const std::string& nombre) const {
    engine::Node* n = Nodo(nombre);
    auto* t = n ? n->get<engine::Text>() : nullptr;
    return t ? t->shownText() : "<no label " + nombre + ">";
}

std::string EntornoShell::Sprite(const std::string& nombre) const {
    engine::Node* n = Nodo(nombre);
    auto* i = n ? n->get<engine::Image>() : nullptr;
    return i ? i->sprite : "<no image " + nombre + ">";
}

}  // namespace quivela::prueba
