#include <gtest/gtest.h>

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
    EXPECT_EQ(primera->BuscarJuego("AComerInicial"), nullptr);
}

}  // namespace
}  // namespace quivela::prueba
