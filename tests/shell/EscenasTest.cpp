/*
 * Checks the game's real data files: that scenes bind to the registered classes, that phrases and
 * titles exist in both languages, and that buttons are large enough to touch. Scene names are read
 * from disk, so a new scene file is covered without editing a list. Most checks read the assets
 * folder directly, because the shell's test folder holds only part of the scenes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Scripts/ListaJuegos.hpp"
#include "Scripts/Registro.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneCheck.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Widgets.hpp"
#include "tests/shell/EntornoShell.hpp"
#include "tests/testkit/Harness.hpp"

namespace fs = std::filesystem;

namespace quivela::prueba {
namespace {

std::vector<std::string> TodasLasEscenas() {
    std::vector<std::string> v;
    // Does not enter subfolders, so the pieces in "comun" are not taken for scenes that can be
    // loaded. The names are sorted because directory order is unspecified.
    for (const auto& f : fs::directory_iterator(CarpetaAssets() / "scenes"))
        if (f.is_regular_file() && f.path().extension() == ".json")
            v.push_back(f.path().stem().string());
    std::sort(v.begin(), v.end());
    return v;
}

engine::AppConfig ConfigSobreAssets() {
    engine::AppConfig c;
    c.assetsDir = CarpetaAssets().string();
    c.storePath = ":memory:";
    c.language = "es";
    return c;
}

// Every scene file: its actions exist on their targets and every declared field binds.
TEST(Escenas, EverySceneFilePassesTheSceneCheck) {
    engine::App app(ConfigSobreAssets());
    engine::registerWidgets(app.widgets());
    app.log().echo = false;
    // The widgets and controllers have to be registered before any check, as the scenes refer to
    // them by class name.
    RegistrarControladores(app.registry());
    const auto escenas = TodasLasEscenas();
    // An empty or wrong folder would otherwise pass with nothing checked.
    ASSERT_GE(escenas.size(), 5u);
    for (const auto& escena : escenas) {
        const auto problemas = engine::checkScene(app, escena);
        std::string lista;
        for (const auto& p : problemas) lista += "\n  " + p;
        EXPECT_TRUE(problemas.empty()) << escena << ":" << lista;
    }
}

// Gathers the text of each "phrase" entry at any depth. The walk also goes into the values of an
// object that has a phrase itself, since its children may name more. Plain values end the
// recursion.
void ClavesDeFrases(const nlohmann::json& j, std::set<std::string>& claves) {
    if (j.is_object()) {
        if (j.contains("phrase") && j["phrase"].is_string()) claves.insert(j["phrase"]);
        for (const auto& [k, v] : j.items()) ClavesDeFrases(v, claves);
    } else if (j.is_array()) {
        for (const auto& v : j) ClavesDeFrases(v, claves);
    }
}

nlohmann::json LeerJson(const fs::path& p) {
    std::ifstream f(p);
    // A file that is missing or malformed makes the parser throw, which fails the test instead of
    // giving an empty object.
    return nlohmann::json::parse(f);
}

// Every phrase a scene names stands in both languages, and both languages hold the same keys.
TEST(Escenas, EveryPhraseExistsInSpanishAndEnglish) {
    std::set<std::string> usadas;
    // Recursive, unlike the list of scenes, so phrases used in "comun" count as well.
    for (const auto& f : fs::recursive_directory_iterator(CarpetaAssets() / "scenes"))
        if (f.is_regular_file() && f.path().extension() == ".json")
            ClavesDeFrases(LeerJson(f.path()), usadas);
    const auto es = LeerJson(CarpetaAssets() / "phrases" / "es.json");
    const auto en = LeerJson(CarpetaAssets() / "phrases" / "en.json");
    for (const auto& k : usadas) {
        EXPECT_TRUE(es.contains(k)) << "es lacks " << k;
        EXPECT_TRUE(en.contains(k)) << "en lacks " << k;
    }
    // Both directions are needed: one loop alone would miss keys that only the other language has.
    for (const auto& [k, v] : es.items()) EXPECT_TRUE(en.contains(k)) << "en lacks " << k;
    for (const auto& [k, v] : en.items()) EXPECT_TRUE(es.contains(k)) << "es lacks " << k;
}

// The daily training looks titles up by game and category name.
TEST(Escenas, TitlesOfEveryGameAndCategory) {
    const auto es = LeerJson(CarpetaAssets() / "phrases" / "es.json");
    const auto en = LeerJson(CarpetaAssets() / "phrases" / "en.json");
    EntornoShell e;
    // The welcome scene makes the shared catalogue that is read below.
    e.Abrir("InicioBienvenida");
    auto lista = e.app().shared<ListaJuegos>();
    ASSERT_TRUE(lista);
    for (const auto& j : lista->ListaTotal) {
        for (const auto* idioma : {&es, &en}) {
            EXPECT_TRUE(idioma->contains("juego." + j.nombreJuego)) << j.nombreJuego;
            EXPECT_TRUE(idioma->contains("categoria." + j.tipoJuego)) << j.tipoJuego;
        }
    }
}

// Walks the node and all its descendants without looking at whether they are active, which is how
// buttons on hidden panels get measured.
void Botones(engine::Node& n, std::vector<engine::Node*>& salida) {
    if (n.get<engine::Button>()) salida.push_back(&n);
    for (std::size_t i = 0; i < n.childCount(); ++i) Botones(*n.child(i), salida);
}

// On the reference screen, as the scaler leaves them, every button of every scene (shown or
// hidden) is at least 120 x 120 canvas units.
TEST(Escenas, ButtonsAreLargeTouchTargets) {
    for (const std::string& escena : TodasLasEscenas()) {
        // A plain harness with its default options, new for each scene, so nothing stored by one
        // scene reaches the next.
        test::Harness h;
        h.app().device().screenSize = {1080, 1920};
        h.load(escena);
        h.frames(1);
        // Makes sure the buttons measured belong to this scene and not to another one it may have
        // led to.
        ASSERT_EQ(h.app().sceneName(), escena);
        std::vector<engine::Node*> botones;
        Botones(h.app().scene()->canvas(), botones);
        EXPECT_FALSE(botones.empty()) << escena;
        for (engine::Node* b : botones) {
            const engine::Vec2 s = b->worldScale();
            const engine::Vec2 t = b->size();
            // The size counts after all scales above the button: 130 units under a scale of 0.9
            // are 117 and fail. The half unit below 120 allows for rounding.
            EXPECT_GE(t.x * s.x, 119.5f) << escena << ": " << b->name();
            EXPECT_GE(t.y * s.y, 119.5f) << escena << ": " << b->name();
        }
    }
}

}  // namespace
}  // namespace quivela::prueba
