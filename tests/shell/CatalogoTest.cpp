/*
 * Checks the shared ListaJuegos: when it comes into being, that it stays the same object while
 * scenes change, and that its 18 games are split into six categories of three. The tests open
 * scenes first and then fetch the list by its type, because there is none until the welcome has
 * been opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Scripts/ListaJuegos.hpp"
#include "tests/shell/EntornoShell.hpp"

namespace quivela::prueba {
namespace {

TEST(CatalogoEnVivo, CreatedByTheWelcomeAndLivingAcrossLoads) {
    EntornoShell e;
    EXPECT_FALSE(e.app().shared<ListaJuegos>());
    e.Abrir("InicioBienvenida");
    auto lista = e.app().shared<ListaJuegos>();
    ASSERT_TRUE(lista);
    // Kept to compare addresses: equal contents would not show that it is still the same object.
    // The welcome is opened again in the loop, so a second list made there would be caught.
    const ListaJuegos* primera = lista.get();

    for (const char* escena : {"InicioGeneral", "TodosLosJuegos", "Estadisticas", "ExplicacionKVT",
                               "InicioBienvenida", "InicioGeneral"}) {
        e.Abrir(escena);
        auto ahora = e.app().shared<ListaJuegos>();
        ASSERT_TRUE(ahora) << escena;
        EXPECT_EQ(ahora.get(), primera) << escena;
        EXPECT_EQ(ahora->ListaTotal.size(), 18u) << escena;
        EXPECT_EQ(ahora->juegosLogicaList.size(), 3u) << escena;
    }
    auto* stop = primera->BuscarJuego("Stop");
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->tipoJuego2, "Reaccion");
    // A name outside the catalogue gives null, so callers must check the result.
    EXPECT_EQ(primera->BuscarJuego("AComerInicial"), nullptr);
}

// A returning player passes through the welcome straight to the home screen: the catalogue is
// made on the way and lives on for the games.
TEST(CatalogoEnVivo, MadeAlsoWhenTheWelcomeGoesStraightHome) {
    EntornoShell e;
    e.store().setInt("datosInicialesCargados", 1);
    e.Abrir("InicioBienvenida");
    EXPECT_EQ(e.app().sceneName(), "InicioGeneral");
    e.Abrir("TodosLosJuegos");
    auto lista = e.app().shared<ListaJuegos>();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->ListaTotal.size(), 18u);
}

TEST(CatalogoEnVivo, EachCategoryListHoldsItsThreeGamesInOrder) {
    EntornoShell e;
    e.Abrir("InicioBienvenida");
    auto lista = e.app().shared<ListaJuegos>();
    ASSERT_TRUE(lista);
    // The order of these rows matters: joined one after another, the lists must give ListaTotal.
    const std::pair<const std::vector<Juegos>*, const char*> listas[] = {
        {&lista->juegosConcentracionList, "Concentracion"},
        {&lista->juegosCalculoList, "Calculo"},
        {&lista->juegosLogicaList, "Logica"},
        {&lista->juegosInteligenciaEspacialList, "InteligenciaEspacial"},
        {&lista->juegosMemoriaList, "Memoria"},
        {&lista->juegosReaccionList, "Reaccion"},
    };
    std::size_t total = 0;
    for (const auto& [juegos, categoria] : listas) {
        ASSERT_EQ(juegos->size(), 3u) << categoria;
        // total runs on across the categories while i starts again at 0. The second game of
        // Logica, the third row, has i = 1 and total = 2 * 3 + 1 = 7, so it must carry number 2
        // and match ListaTotal[7].
        for (std::size_t i = 0; i < 3; ++i, ++total) {
            const Juegos& j = (*juegos)[i];
            EXPECT_EQ(j.tipoJuego, categoria);
            EXPECT_EQ(j.numeroJuego, int(i) + 1) << categoria;
            EXPECT_EQ(j.nombreJuego, lista->ListaTotal[total].nombreJuego) << categoria;
        }
    }
    // The loop above only compares the lists with each other; literal names also catch a game
    // misplaced in both.
    auto nombres = [](const std::vector<Juegos>& v) {
        std::vector<std::string> n;
        for (const auto& j : v) n.push_back(j.nombreJuego);
        return n;
    };
    EXPECT_EQ(nombres(lista->juegosLogicaList),
              (std::vector<std::string>{"Descubreme", "Laboratorio", "DulceDefensa"}));
    EXPECT_EQ(nombres(lista->juegosReaccionList),
              (std::vector<std::string>{"DeMenorAMayor", "LlevameACasa", "Pulsame"}));
}

}  // namespace
}  // namespace quivela::prueba
