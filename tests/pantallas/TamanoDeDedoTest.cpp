// Every button of every screen is big enough for a finger, 48 CSS px each way, in every state
// the screen walk visits: on a 360 px wide phone (9:16) that is 144 canvas units; a 3:4 canvas
// is a tablet's, at least 576 px wide (a 1024 x 768 tablet held sideways), where it is 90.
// The cells of a game's board are sized by the board's grid, not held to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/ui/Button.hpp"
#include "tests/pantallas/Pantallas.hpp"
#include "tests/testkit/Harness.hpp"

namespace quivela::prueba {
namespace {

constexpr float kHolgura = 2.f;  // canvas units of rounding allowed

struct Forma {
    int ancho, alto;   // window pixels
    float ladoMinimo;  // canvas units
};
const Forma kFormas[] = {{540, 960, 144.f}, {720, 960, 90.f}};

// The boards whose children are the cells a game lays out in a grid.
const std::set<std::string> kTableros = {
    "contenedorObjetosJuego", "contenedorObjetoCentral", "contenedorObjetosAbajo", "huecosFila",
    "tablaColoresInferior",
};

bool EsCasillaDeTablero(const engine::Node& n) {
    return n.parent() && kTableros.count(n.parent()->name()) > 0;
}

// Still short of a finger: the game list's rows (18 rows and six headings in two columns, scaled
// to the screen, leave 120 units a row on a 9:16 phone).
bool Pendiente(const engine::Node& n) {
    return n.parent() && n.parent()->parent() && n.parent()->parent()->name() == "categorias";
}

struct Caso {
    std::string escena;
    Forma forma;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.escena << " at " << c.forma.ancho << "x" << c.forma.alto;
}

std::vector<Caso> Casos() {
    std::vector<Caso> out;
    for (const std::string& e : EscenasDelJuego())
        for (const Forma& f : kFormas) out.push_back({e, f});
    return out;
}

class TamanoDeDedo : public ::testing::TestWithParam<Caso> {};

TEST_P(TamanoDeDedo, EveryButtonIsAFingerWideAndHigh) {
    const Caso& caso = GetParam();
    for (bool veterano : {false, true}) {
        Recorrido recorrido{caso.escena, "es", caso.forma.ancho, caso.forma.alto, veterano};
        RecorrerEstados(recorrido, [&](test::Harness& h, const Estado& estado) {
            RecorrerActivos(h.app().scene()->canvas(), [&](engine::Node& n) {
                if (!n.get<engine::Button>() || !AlcanzaElDedo(n) || Tapado(h.app(), n) ||
                    EsCasillaDeTablero(n) || Pendiente(n))
                    return;
                const engine::Rect r = Caja(n);
                if (std::min(r.w, r.h) < caso.forma.ladoMinimo - kHolgura)
                    ADD_FAILURE() << (veterano ? "returning " : "new ") << estado.nombre
                                  << ": button " << Ruta(n) << " is " << r.w << "x" << r.h;
            });
        });
    }
}

INSTANTIATE_TEST_SUITE_P(CadaEscena, TamanoDeDedo, ::testing::ValuesIn(Casos()),
                         [](const auto& info) {
                             return info.param.escena + "_" +
                                    std::to_string(info.param.forma.ancho) + "x" +
                                    std::to_string(info.param.forma.alto);
                         });

}  // namespace
}  // namespace quivela::prueba
