#pragma once
// Helpers for the game-flow tests: an assets folder with stub exit scenes, and shortcuts to
// start a play.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Juegos/Encuentrame.hpp"
#include "Scripts/Juegos/Flujo/ControladorJuego.hpp"
#include "Scripts/Juegos/LlevameACasa/GranjasLlevameACasa.hpp"
#include "Scripts/Juegos/Piezas/Tablero.hpp"
#include "engine/core/SceneCheck.hpp"
#include "engine/ui/Image.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::test {

// The game's assets, with a plain scene standing in for every exit scene not built yet, and
// any extra scene files a test adds.
class AssetsDePrueba {
public:
    explicit AssetsDePrueba(const std::map<std::string, std::string>& escenasExtra = {}) {
        namespace fs = std::filesystem;
        const fs::path real(QUIVELA_ASSETS_DIR);
        for (const auto& e : fs::directory_iterator(real))
            if (e.path().filename() != "scenes")
                fs::create_directory_symlink(e.path(), fs::path(dir_.path()) / e.path().filename());
        const fs::path escenas = fs::path(dir_.path()) / "scenes";
        fs::create_directories(escenas);
        for (const auto& e : fs::directory_iterator(real / "scenes"))
            fs::create_symlink(e.path(), escenas / e.path().filename());
        for (const char* salida :
             {"TodosLosJuegos", "EntrenamientoDiario", "ResultadoEntrenamiento"})
            if (!fs::exists(escenas / (std::string(salida) + ".json")))
                dir_.write(std::string("scenes/") + salida + ".json", R"({"nodes": []})");
        // A scene of the game that a test replaces loses its link first: the write must
        // never reach the real file.
        for (const auto& [nombre, texto] : escenasExtra) {
            fs::remove(escenas / (nombre + ".json"));
            dir_.write("scenes/" + nombre + ".json", texto);
        }
    }
    const std::string& path() const { return dir_.path(); }
    // Takes a scene of the game out of this folder (its link only).
    void Quitar(const std::string& escena) const {
        std::filesystem::remove(std::filesystem::path(dir_.path()) / "scenes" / (escena + ".json"));
    }

private:
    TempDir dir_;
};

inline HarnessOptions OpcionesCon(const AssetsDePrueba& assets, std::uint64_t seed = 1) {
    HarnessOptions o;
    o.assetsDir = assets.path();
    o.seed = seed;
    return o;
}

template <class T = ControladorJuego>
T* Controlador(Harness& h) {
    auto* escena = h.app().scene();
    return escena ? dynamic_cast<T*>(escena->controller()) : nullptr;
}

// Every stored integer the flow may touch, to compare before and after.
inline std::map<std::string, int> Foto(engine::SettingsStore& store) {
    std::map<std::string, int> foto;
    for (const auto& k : store.keys()) foto[k] = store.getInt(k, -12345);
    return foto;
}

// From the start panel to running play: the play button, the how-to-play panel if it shows
// (its play button may show only after a demonstration), and the countdown.
inline void EmpezarJuego(Harness& h) {
    h.press("botonJugar");
    if (h.active("panelComoJugar")) {
        for (int i = 0; i < 150 && !h.active("botonJugarComoJugar"); ++i) h.advance(0.1f);
        h.press("botonJugarComoJugar");
    }
    h.advance(3.5f);
}

// A game's scene at a mode and level, opened from the game list or loaded straight, then on
// into play (EmpezarJuego). False when the game's scene is not running.
inline bool AbrirYEmpezar(Harness& h, const std::string& juego, int modo, int nivel,
                          bool desdeLaLista = false) {
    h.store().setInt("Dificultad", modo);
    if (modo == 1 || modo == 2)
        h.store().setInt(std::string("NivelJuego") + (modo == 1 ? "Relax" : "Desafio") + juego,
                         nivel);
    if (desdeLaLista) {
        if (!h.load("TodosLosJuegos") || !h.press("boton" + juego)) return false;
        h.frames(1);
    } else if (!h.load(juego)) {
        return false;
    }
    if (h.sceneName() != juego) return false;
    EmpezarJuego(h);
    return true;
}

// The end of a bot's play from level 1 of a mode: the final panel shows, the record is the
// score, the level went up, and continue leads back to the game list.
inline void ComprobarFinDelBot(Harness& h, const std::string& juego, int modo, int puntuacion) {
    const std::string palabra = modo == 1 ? "Relax" : "Desafio";
    EXPECT_TRUE(h.active("panelFinal"));
    EXPECT_EQ(h.store().getInt(juego + "Record" + palabra, 0), puntuacion);
    EXPECT_EQ(h.store().getInt("NivelJuego" + palabra + juego, 1), 2);
    h.advance(5.f);
    ASSERT_TRUE(h.tap("botonContinuarFinal"));
    h.frames(2);
    EXPECT_EQ(h.sceneName(), "TodosLosJuegos");
}

// A fixture for one game of class T and scene `nombre`: a harness on the test assets, and the
// running controller once Empezar has started play.
template <class T>
class PruebaDeJuego : public testing::Test {
protected:
    explicit PruebaDeJuego(std::string nombre) : nombre_(std::move(nombre)) {}

    // Into play at the mode and level, from the game list or straight from the scene.
    void Empezar(int modo, int nivel = 1, bool desdeLaLista = false) {
        ASSERT_TRUE(AbrirYEmpezar(h, nombre_, modo, nivel, desdeLaLista));
        juego = Controlador<T>(h);
        ASSERT_NE(juego, nullptr);
    }
    std::vector<std::string> FallosDeLaEscena() { return engine::checkScene(h.app(), nombre_); }

    // A bot's whole play: `jugada` (false when it could not play) whenever play is running,
    // then `frames` frames, until the play ends. The number of plays made; -1 when a play
    // failed or the end never came.
    int JugarHastaElFinal(const std::function<bool()>& jugada, int frames) {
        int jugadas = 0;
        for (int vuelta = 0; !juego->acabado; ++vuelta) {
            if (vuelta >= 5000) return -1;
            if (juego->jugando) {
                if (!jugada()) return -1;
                ++jugadas;
            }
            h.frames(frames);
        }
        return jugadas;
    }

    // After a bot's whole play from level 1 (ComprobarFinDelBot).
    void AcabarYVolverALaLista(int modo) {
        ASSERT_TRUE(juego->acabado);
        ComprobarFinDelBot(h, nombre_, modo, juego->puntuacionInt);
    }

    AssetsDePrueba assets;
    Harness h{OpcionesCon(assets)};
    T* juego = nullptr;

private:
    std::string nombre_;
};

// A finger on a node's centre, through hit testing; true when the node itself takes it.
inline bool TocarCentro(Harness& h, engine::Node& nodo) {
    const engine::Vec2 centro =
        nodo.worldTransform().apply({nodo.size().x * (0.5f - nodo.rect().pivot.x),
                                     nodo.size().y * (0.5f - nodo.rect().pivot.y)});
    return h.tapAt(centro).get() == &nodo;
}

// What a board of slots named `<prefijo>1` to `<prefijo>N` shows: the picture id on each
// slot's child 0, 0 where that picture is hidden.
template <std::size_t N>
std::array<int, N> IdsMostrados(Harness& h, const std::string& prefijo) {
    std::array<int, N> ids{};
    for (std::size_t i = 0; i < N; ++i) {
        engine::Node* imagen = h.node(prefijo + std::to_string(i + 1))->child(0);
        if (imagen->activeSelf()) ids[i] = IdDeImagen(*imagen->get<engine::Image>());
    }
    return ids;
}

// The LlevameACasa button that answers the central animal right, or a wrong one.
inline std::string BotonDeGranja(const GranjasLlevameACasa& g, bool bien) {
    const auto en = [&](const std::vector<int>& l) {
        return std::count(l.begin(), l.end(), g.animalCentralInt) > 0;
    };
    const std::string correcto = en(g.listaAnimalesEnGranjaIzq)   ? "botonIzq"
                                 : en(g.listaAnimalesEnGranjaDch) ? "botonDch"
                                                                  : "botonAbajo";
    if (bien) return correcto;
    return correcto == "botonAbajo" ? "botonIzq" : "botonAbajo";
}

// The Encuentrame card that shows the central picture (null when none does).
inline engine::Node* CartaCentral(CartasEncuentrame& c) {
    for (const auto& carta : c.contenedorObjetosJuego->children())
        if (!carta->destroyPending() &&
            carta->child(0)->get<engine::Image>()->spriteName() == std::to_string(c.objetoElegido))
            return carta.get();
    return nullptr;
}
inline engine::Node* CartaCentral(Encuentrame& e) {
    return CartaCentral(e.cartas);
}

}  // namespace quivela::test
