// Every level table, at every stored mode and level a player's store may hold, yields a row
// the game can play.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scripts/Juegos/AComer/NivelesAComer.hpp"
#include "Scripts/Juegos/CualSoy/NivelesCualSoy.hpp"
#include "Scripts/Juegos/DeMenorAMayor/NivelesDeMenorAMayor.hpp"
#include "Scripts/Juegos/DulceDefensa/NivelesDulceDefensa.hpp"
#include "Scripts/Juegos/EnElEspejo/NivelesEnElEspejo.hpp"
#include "Scripts/Juegos/Encuentrame/NivelesEncuentrame.hpp"
#include "Scripts/Juegos/Flujo/FilaNivel.hpp"
#include "Scripts/Juegos/IgualQueTu/NivelesIgualQueTu.hpp"
#include "Scripts/Juegos/Iguales/NivelesIguales.hpp"
#include "Scripts/Juegos/Laboratorio/NivelesLaboratorio.hpp"
#include "Scripts/Juegos/LlevameACasa/NivelesLlevameACasa.hpp"
#include "Scripts/Juegos/Pulsame/NivelesPulsame.hpp"
#include "Scripts/Juegos/SigueElCamino/NivelesSigueElCamino.hpp"
#include "Scripts/Juegos/Stop/NivelesStop.hpp"
#include "Scripts/Juegos/TodoEnOrden/NivelesTodoEnOrden.hpp"

namespace quivela {
namespace {

// Checks the rule for reading a stored mode and level. Only mode 1 counts as Relax. A level
// outside 1 to 30 sets otroNivel and is also moved to the nearest valid level, so mode -1 with
// level 31 gives not Relax, otroNivel true and level 30.
TEST(FilaNivel, ModoYNivelFueraDeLoHabitual) {
    struct Caso {
        int modo, nivel;
        bool relax, otroNivel;
        // The expected level after clamping to 1 to 30: -5 and 0 become 1, and 31 becomes 30.
        int cercano;
    };
    const Caso casos[] = {
        {1, 1, true, false, 1}, {1, 30, true, false, 30}, {2, 15, false, false, 15},
        {0, 0, false, true, 1}, {3, 7, false, false, 7},  {-1, 31, false, true, 30},
        {1, -5, true, true, 1}, {2, 31, false, true, 30}, {1, 0, true, true, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "modo " << c.modo << " nivel " << c.nivel);
        const FilaNivel f = FilaDeNivel(c.modo, c.nivel);
        EXPECT_EQ(f.relax, c.relax);
        EXPECT_EQ(f.otroNivel, c.otroNivel);
        EXPECT_EQ(f.nivel, c.cercano);
    }
}

// A game's table and what makes one of its rows playable (empty: playable).
struct Tabla {
    // Used only to name the game in the failure message.
    std::string juego;
    // Returns the names of the failed checks joined together, so comparing with an empty string
    // both tests the row and prints what is wrong with it.
    std::function<std::string(int modo, int nivel)> fallo;
};

// Returns a std::string so that the results can be chained with +, which two char pointers do not
// allow. There is no separator: a row failing two checks reads "divisorcartas".
std::string Si(bool falla, const char* que) {
    return falla ? que : "";
}

// The list is built on the first call and kept for the rest of the run, so the reference returned
// stays valid. A new game joins the sweep by adding an entry here.
const std::vector<Tabla>& Tablas() {
    static const std::vector<Tabla> tablas = {
        {"Encuentrame",
         [](int modo, int nivel) {
             const NivelEncuentrame n = NivelDeEncuentrame(modo, nivel);
             // The points of a hit are a threshold divided by the divisor, so zero or less is
             // rejected for every game in this list.
             return Si(n.divisor <= 0, "divisor") + Si(n.cartas < 2 || n.cartas > 48, "cartas");
         }},
        {"Iguales",
         [](int modo, int nivel) {
             return Si(NivelDeIguales(modo, nivel).divisor <= 0, "divisor");
         }},
        {"LlevameACasa",
         [](int modo, int nivel) {
             const NivelLlevameACasa n = NivelDeLlevameACasa(modo, nivel);
             // This game has a second divisor, from DivisorDeRecarga, and both report under the
             // same word.
             return Si(n.divisor <= 0 || DivisorDeRecarga(modo, nivel) <= 0, "divisor") +
                    Si(n.animalesGranja < 1 || n.animalesGranja > 6, "granjas") +
                    Si(n.animales < 2 * n.animalesGranja + 1 || n.animales > 20, "animales");
         }},
        {"SigueElCamino",
         [](int modo, int nivel) {
             const NivelSigueElCamino n = NivelDeSigueElCamino(modo, nivel);
             return Si(n.divisor <= 0, "divisor") +
                    Si(n.numeroObjetosSecuencia < 2 || n.numeroObjetosSecuencia > 17, "imagenes") +
                    Si(n.numeroParadasMosca < 1, "paradas") + Si(n.velocidadMosca <= 0.f, "vuelo");
         }},
        {"Laboratorio",
         [](int modo, int nivel) {
             const NivelLaboratorio n = NivelDeLaboratorio(modo, nivel);
             return Si(n.divisor <= 0, "divisor") + Si(n.toques < 1, "toques");
         }},
        {"IgualQueTu",
         [](int modo, int nivel) {
             const NivelIgualQueTu n = NivelDeIgualQueTu(modo, nivel);
             return Si(n.divisor <= 0, "divisor") +
                    Si(n.imagenesModelo < 4 || n.imagenesModelo > 20, "modelo") +
                    Si(n.imagenesModelo + n.imagenesExtra > 24, "extras");
         }},
        {"EnElEspejo",
         [](int modo, int nivel) {
             const NivelEnElEspejo n = NivelDeEnElEspejo(modo, nivel);
             return Si(n.divisor <= 0, "divisor") +
                    Si(n.imagenes < 1 || n.imagenes > 15, "imagenes");
         }},
        {"Stop",
         [](int modo, int nivel) {
             const auto n = NivelDeStop(modo, nivel);
             // The row is optional here, so a missing one is reported and returned before anything
             // reads through it. The sweep also uses modes such as -1 and 3, so these must have a
             // row too.
             if (!n) return std::string("sin fila");
             return Si(n->divisor <= 0, "divisor") +
                    Si(n->casillas < 1 || n->casillas > 25, "casillas") +
                    Si(n->familia < 0 || n->familia > 4, "familia");
         }},
        {"CualSoy",
         [](int modo, int nivel) {
             const auto n = NivelDeCualSoy(modo, nivel);
             // Same early return as for Stop: the checks below dereference n.
             if (!n) return std::string("sin fila");
             return Si(n->divisor <= 0, "divisor") +
                    Si(n->numeroObjetosPanel < 4 || n->numeroObjetosPanel > 8, "cartas");
         }},
        {"DulceDefensa",
         [](int modo, int nivel) {
             const auto n = NivelDeDulceDefensa(modo, nivel);
             if (!n) return std::string("sin fila");
             return Si(n->divisor <= 0, "divisor") +
                    Si(n->numeroHuecosSolucion < 2 || n->numeroHuecosSolucion > 4, "huecos");
         }},
        {"AComer",
         [](int modo, int nivel) {
             const NivelAComer n = NivelDeAComer(modo, nivel);
             return Si(n.divisor <= 0, "divisor") + Si(n.platos < 1, "platos") +
                    Si(n.cuentas != 4 && n.cuentas != 6 && n.cuentas != 8, "cuentas") +
                    Si(n.velocidad <= 0.f, "velocidad");
         }},
        {"TodoEnOrden",
         [](int modo, int nivel) {
             const NivelTodoEnOrden n = NivelDeTodoEnOrden(modo, nivel);
             // One row offers 5 buttons, any other row count is taken as 10. It caps diferentes: 6
             // fails with one row and passes with two.
             const int botones = n.filas == 1 ? 5 : 10;
             return Si(n.divisor <= 0, "divisor") +
                    Si(n.secuencia < 1 || n.secuencia > 12, "secuencia") +
                    Si(n.diferentes < 1 || n.diferentes > botones, "diferentes") +
                    Si(n.fundido <= 0.f, "fundido");
         }},
        {"DeMenorAMayor",
         [](int modo, int nivel) {
             const NivelDeMenorAMayor n = NivelDeDeMenorAMayor(modo, nivel);
             return Si(n.divisor <= 0, "divisor") + Si(n.colores < 1 || n.colores > 4, "colores") +
                    Si(n.numeros < n.colores, "numeros");
         }},
        {"Pulsame",
         [](int modo, int nivel) {
             const NivelPulsame n = NivelDePulsame(modo, nivel);
             return Si(n.divisor <= 0, "divisor") + Si(n.tipos < 2 || n.tipos > 4, "tipos") +
                    Si(n.intervalo <= 0.f, "intervalo");
         }},
    };
    return tablas;
}

// Tries 5 modes by 33 levels on each of the 14 tables, 2310 rows in all. The check is an EXPECT,
// so one bad row does not hide the others, and the message gives the game, mode and level to look
// up.
TEST(TablasNiveles, TodoModoYNivelDanUnaFilaJugable) {
    // Levels outside 1 to 30, on both sides, followed by each regular level.
    std::vector<int> niveles = {-5, 0, 31};
    for (int n = 1; n <= 30; ++n) niveles.push_back(n);
    for (const Tabla& t : Tablas())
        for (int modo : {-1, 0, 1, 2, 3})
            for (int nivel : niveles)
                EXPECT_EQ(t.fallo(modo, nivel), "")
                    << t.juego << " modo " << modo << " nivel " << nivel;
}

// Any mode other than 1 plays the Desafio rows.
TEST(TablasNiveles, OtroModoJuegaLasFilasDeDesafio) {
    // Level 5 has a row of its own, while 0 and 31 take the row for other levels, so both paths
    // are compared.
    for (int nivel : {0, 5, 31}) {
        SCOPED_TRACE(nivel);
        // One field per game stands for its row, and the odd mode varies between -1, 0, 3, 5 and
        // 7, so that a table accepting only some of them as Desafio shows up.
        EXPECT_EQ(NivelDeIguales(0, nivel).divisor, NivelDeIguales(2, nivel).divisor);
        EXPECT_EQ(NivelDeSigueElCamino(3, nivel).numeroParadasMosca,
                  NivelDeSigueElCamino(2, nivel).numeroParadasMosca);
        EXPECT_EQ(NivelDeEncuentrame(-1, nivel).cartas, NivelDeEncuentrame(2, nivel).cartas);
        EXPECT_EQ(NivelDeLaboratorio(5, nivel).toques, NivelDeLaboratorio(2, nivel).toques);
        EXPECT_EQ(NivelDeIgualQueTu(0, nivel).imagenesModelo,
                  NivelDeIgualQueTu(2, nivel).imagenesModelo);
        EXPECT_EQ(NivelDeEnElEspejo(7, nivel).imagenes, NivelDeEnElEspejo(2, nivel).imagenes);
    }
}

}  // namespace
}  // namespace quivela
