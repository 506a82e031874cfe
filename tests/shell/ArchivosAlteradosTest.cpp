// The game's own data files, altered as a careless edit or a damaged disk would leave them:
// every number of a scene file set to one absurd value after another, fields removed, types
// swapped, a tree 1,000 nodes deep; the phrase files the same way. Every scene then loads and
// draws a few frames, or is refused with its file named: never a crash, a hang or a report of
// the sanitizers. Seeded, so a failure replays.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/shell/EntornoShell.hpp"
#include "tests/testkit/Harness.hpp"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace quivela::prueba {
namespace {

// Far longer than any alteration takes under the sanitizers, far shorter than a hang.
constexpr auto kTiempoPorAlteracion = std::chrono::seconds(60);
constexpr int kFotogramas = 3;
// Scenes loaded for a shared file (comun/) or a phrase file: enough to draw what it feeds.
constexpr std::size_t kEscenasPorArchivoComun = 2;

// The numbers every number of a file is set to in turn, as they are written in the file: 1e39
// is infinite as a float, 1e999 even as a double, and NaN is no JSON at all.
const char* const kNumerosAbsurdos[] = {"0", "-1", "1e6", "1e18", "3.4e38", "1e39", "1e999", "NaN"};

std::string Leer(const fs::path& archivo) {
    std::ifstream in(archivo);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every value of the tree, depth first, with what to do to it.
void Recorrer(json& j, const std::function<void(json&)>& hacer) {
    hacer(j);
    if (j.is_structured())
        for (auto& hijo : j) Recorrer(hijo, hacer);
}

// The text of `j` with every number written as `numero`.
std::string NumerosA(json j, const std::string& numero) {
    const std::string marca = "\x01numero\x01";
    Recorrer(j, [&](json& v) {
        if (v.is_number()) v = marca;
    });
    std::string texto = j.dump();
    const std::string citada = json(marca).dump();
    for (std::size_t at; (at = texto.find(citada)) != std::string::npos;)
        texto.replace(at, citada.size(), numero);
    return texto;
}

// Each number a different absurd value, drawn from the seed.
std::string NumerosAlAzar(json j, std::mt19937& azar) {
    std::vector<std::string> elegidos;
    Recorrer(j, [&](json& v) {
        if (!v.is_number()) return;
        elegidos.push_back(kNumerosAbsurdos[azar() % std::size(kNumerosAbsurdos)]);
        v = "\x01n" + std::to_string(elegidos.size() - 1) + "\x01";
    });
    std::string texto = j.dump();
    for (std::size_t i = 0; i < elegidos.size(); ++i) {
        const std::string citada = json("\x01n" + std::to_string(i) + "\x01").dump();
        const auto at = texto.find(citada);
        if (at != std::string::npos) texto.replace(at, citada.size(), elegidos[i]);
    }
    return texto;
}

// Keys of objects left out, each with probability p; p = 1 for those whose values are numbers
// or lists of numbers when `soloNumeros`.
std::string SinCampos(json j, std::mt19937& azar, double p, bool soloNumeros) {
    std::bernoulli_distribution quitar(p);
    Recorrer(j, [&](json& v) {
        if (!v.is_object()) return;
        for (auto it = v.begin(); it != v.end();) {
            const json& x = it.value();
            const bool numerico =
                x.is_number() ||
                (x.is_array() && !x.empty() &&
                 std::all_of(x.begin(), x.end(), [](const json& e) { return e.is_number(); }));
            if (soloNumeros ? numerico : quitar(azar))
                it = v.erase(it);
            else
                ++it;
        }
    });
    return j.dump();
}

// Values below the top replaced by one of another type, a quarter of them.
std::string TiposCambiados(json j, std::mt19937& azar) {
    const json otros[] = {
        json("x"),    json(7), json(true), json::array({1, "a"}), json::object({{"k", 1}}),
        json(nullptr)};
    std::bernoulli_distribution cambiar(0.25);
    bool arriba = true;
    Recorrer(j, [&](json& v) {
        if (std::exchange(arriba, false) || !cambiar(azar)) return;
        const json& otro = otros[azar() % std::size(otros)];
        if (otro.type() != v.type()) v = otro;
    });
    return j.dump();
}

// A chain of 1,000 nodes, each the only child of the one before, after the scene's nodes.
std::string MilDeHondo(json j) {
    std::string cadena;
    for (int i = 0; i < 1000; ++i) cadena += R"({"name": "hondo", "children": [)";
    for (int i = 0; i < 1000; ++i) cadena += "]}";
    const json hondo = json::parse(cadena);
    if (j.is_object() && j.contains("nodes") && j["nodes"].is_array()) j["nodes"].push_back(hondo);
    return j.dump();
}

struct Alteracion {
    std::string nombre;
    std::string texto;
};

std::vector<Alteracion> Alteraciones(const std::string& original, unsigned semilla) {
    const json j = json::parse(original, nullptr, true, true);
    std::mt19937 azar(semilla);
    std::vector<Alteracion> out;
    for (const char* n : kNumerosAbsurdos)
        out.push_back({std::string("every number ") + n, NumerosA(j, n)});
    out.push_back({"numbers drawn at random", NumerosAlAzar(j, azar)});
    out.push_back({"numeric fields removed", SinCampos(j, azar, 1, true)});
    out.push_back({"a fifth of the fields removed", SinCampos(j, azar, 0.2, false)});
    out.push_back({"types swapped", TiposCambiados(j, azar)});
    out.push_back({"1,000 nodes deep", MilDeHondo(j)});
    out.push_back({"cut in the middle", original.substr(0, original.size() / 2)});
    return out;
}

// Aborts with what it was doing when one alteration takes longer than a hang allows.
class Vigia {
public:
    Vigia()
        : hilo_([this] {
              std::unique_lock<std::mutex> l(m_);
              while (!fin_) {
                  const auto visto = vuelta_;
                  if (!cv_.wait_for(l, kTiempoPorAlteracion,
                                    [&] { return fin_ || vuelta_ != visto; })) {
                      std::fprintf(stderr, "hung: %s\n", que_.c_str());
                      std::abort();
                  }
              }
          }) {}
    ~Vigia() {
        {
            std::lock_guard<std::mutex> l(m_);
            fin_ = true;
        }
        cv_.notify_all();
        hilo_.join();
    }
    void Ahora(std::string que) {
        {
            std::lock_guard<std::mutex> l(m_);
            que_ = std::move(que);
            ++vuelta_;
        }
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    std::string que_;
    unsigned vuelta_ = 0;
    bool fin_ = false;
    std::thread hilo_;
};

// The scenes of the game (names, without the folder), and the shared files under comun/.
std::vector<std::string> Archivos(const std::string& carpeta) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(CarpetaAssets() / "scenes" / carpeta))
        if (e.path().extension() == ".json")
            out.push_back((carpeta.empty() ? "" : carpeta + "/") + e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The scenes that include `archivo`, themselves or through other shared files.
std::vector<std::string> QueLoIncluyen(const std::string& archivo) {
    std::set<std::string> buscados = {archivo};
    for (bool mas = true; mas;) {
        mas = false;
        for (const std::string& comun : Archivos("comun"))
            if (!buscados.count(comun))
                for (const std::string& b : std::set<std::string>(buscados))
                    if (Leer(CarpetaAssets() / "scenes" / (comun + ".json"))
                            .find("\"" + b + "\"") != std::string::npos)
                        mas = buscados.insert(comun).second || mas;
    }
    std::vector<std::string> out;
    for (const std::string& escena : Archivos(""))
        for (const std::string& b : buscados)
            if (Leer(CarpetaAssets() / "scenes" / (escena + ".json")).find("\"" + b + "\"") !=
                std::string::npos) {
                out.push_back(escena);
                break;
            }
    return out;
}

// The game's assets seen through links, with the one file that is altered copied in.
class AssetsAlterables {
public:
    explicit AssetsAlterables(const std::string& relativo) : relativo_(relativo) {
        const fs::path origen = CarpetaAssets();
        raiz_ = fs::path(carpeta_.path()) / "assets";
        // Links down the path to the file; the file's own folder is a copy of links.
        fs::path dentro;
        for (const auto& parte : fs::path(relativo).parent_path()) {
            fs::create_directories(raiz_ / dentro);
            for (const auto& e : fs::directory_iterator(origen / dentro))
                if (e.path().filename() != parte)
                    fs::create_symlink(e.path(), raiz_ / dentro / e.path().filename());
            dentro /= parte;
        }
        fs::create_directories(raiz_ / dentro);
        for (const auto& e : fs::directory_iterator(origen / dentro))
            if (e.path().filename() != fs::path(relativo).filename())
                fs::create_symlink(e.path(), raiz_ / dentro / e.path().filename());
        original_ = Leer(origen / relativo);
        Escribir(original_);
    }
    const std::string& original() const { return original_; }
    std::string raiz() const { return raiz_.string(); }
    void Escribir(const std::string& texto) const { std::ofstream(raiz_ / relativo_) << texto; }

private:
    test::TempDir carpeta_;
    std::string relativo_;
    fs::path raiz_;
    std::string original_;
};

// Loads each scene on the altered files and draws a few frames.
void Probar(const AssetsAlterables& assets, const std::string& archivo,
            const std::vector<std::string>& escenas, bool frasesRecargadas) {
    Vigia vigia;
    unsigned semilla = 0;
    for (char c : archivo) semilla = semilla * 31 + static_cast<unsigned char>(c);
    test::HarnessOptions o;
    o.assetsDir = assets.raiz();
    o.renderer = true;
    o.windowWidth = 270;
    o.windowHeight = 480;
    std::unique_ptr<test::Harness> h;
    for (const Alteracion& a : Alteraciones(assets.original(), semilla)) {
        assets.Escribir(a.texto);
        // The phrases are read when the app starts: a fresh app for each of their alterations.
        if (!h || frasesRecargadas) h = std::make_unique<test::Harness>(o);
        for (const std::string& escena : escenas) {
            vigia.Ahora(archivo + ", " + a.nombre + ": " + escena);
            h->app().log().clear();
            const engine::Scene* antes = h->app().scene();
            const bool cargada = h->load(escena) && h->app().scene() != antes;
            h->frames(kFotogramas);
            if (!cargada) {
                EXPECT_TRUE(h->app().log().contains(escena))
                    << archivo << ", " << a.nombre << ": " << escena
                    << " was refused without naming it";
            }
        }
    }
}

class ArchivosAlterados : public ::testing::TestWithParam<std::string> {};

TEST_P(ArchivosAlterados, CadaEscenaCargaYDibujaORechazaElArchivo) {
    const std::string& archivo = GetParam();
    if (archivo == "phrases") {
        for (const char* lengua : {"es", "en"}) {
            AssetsAlterables assets(std::string("phrases/") + lengua + ".json");
            Probar(assets, std::string("phrases/") + lengua,
                   {"InicioGeneral", "TodosLosJuegos", "Iguales"}, true);
        }
        return;
    }
    AssetsAlterables assets("scenes/" + archivo + ".json");
    std::vector<std::string> escenas = {archivo};
    if (archivo.rfind("comun/", 0) == 0) {
        escenas = QueLoIncluyen(archivo);
        if (escenas.size() > kEscenasPorArchivoComun) escenas.resize(kEscenasPorArchivoComun);
    }
    Probar(assets, archivo, escenas, false);
}

std::vector<std::string> Todos() {
    std::vector<std::string> out = Archivos("");
    for (const std::string& c : Archivos("comun")) out.push_back(c);
    out.push_back("phrases");
    return out;
}

INSTANTIATE_TEST_SUITE_P(Juego, ArchivosAlterados, ::testing::ValuesIn(Todos()),
                         [](const auto& info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '/', '_');
                             return n;
                         });

}  // namespace
}  // namespace quivela::prueba
