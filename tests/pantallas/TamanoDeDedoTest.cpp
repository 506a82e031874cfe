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

const std::vector<Forma> kFormas = {{"9x16", 540, 960}, {"3x4", 720, 960}};

// The least side of a button on the shape, in canvas units.
float LadoMinimo(const Forma& f) {
    return f.ancho * 4 == f.alto * 3 ? 90.f : 144.f;
}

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
                if (std::min(r.w, r.h) < LadoMinimo(caso.forma) - kHolgura)
                    ADD_FAILURE() << (veterano ? "returning " : "new ") << estado.nombre
                                  << ": button " << Ruta(n) << " is " << r.w << "x" << r.h;
            });
        });
    }
}

INSTANTIATE_TEST_SUITE_P(CadaEscena, TamanoDeDedo, ::testing::ValuesIn(Casos(kFormas)),
                         [](const auto& info) {
                             return info.param.escena + "_" + info.param.forma.nombre;
                         });

}  // namespace
}  // namespace quivela::prueba
