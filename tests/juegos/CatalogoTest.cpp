#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Claves.hpp"
#include "Scripts/TablaJuegos.hpp"
#include "Scripts/TablaNiveles.hpp"

namespace quivela {
namespace {

TEST(Catalogo, OrdenYCategorias) {
    const auto juegos = TablaJuegos();
    ASSERT_EQ(juegos.size(), 18u);
    const std::vector<std::string> nombres = {"Encuentrame",       "Iguales",      "SigueElCamino",
                                              "CualSoy",           "Stop",         "AComer",
                                              "Descubreme",        "Laboratorio",  "DulceDefensa",
                                              "Repetidos",         "IgualQueTu",   "EnElEspejo",
                                              "EncuentraMiPareja", "TodoEnOrden",  "HoraDelPostre",
                                              "DeMenorAMayor",     "LlevameACasa", "Pulsame"};
    for (std::size_t i = 0; i < juegos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(juegos[i].nombreJuego, nombres[i]);
        EXPECT_EQ(juegos[i].numeroJuego, int(i % 3) + 1);
        EXPECT_EQ(juegos[i].tipoJuego, kCategorias[i / 3]);
        for (const auto* c : {&juegos[i].tipoJuego2, &juegos[i].tipoJuego3}) {
            EXPECT_TRUE(EsCategoria(*c));
            EXPECT_NE(*c, juegos[i].tipoJuego);
        }
    }
    EXPECT_EQ(juegos[4].tipoJuego2, "Reaccion");  // Stop
    EXPECT_EQ(juegos[4].tipoJuego3, "Concentracion");
    EXPECT_EQ(juegos[8].tipoJuego2, "Calculo");  // DulceDefensa
}

TEST(Catalogo, TablaDeUmbrales) {
    EXPECT_EQ(kUmbralesNivel.size(), 37u);
    EXPECT_EQ(kUmbralesNivel[0], 0);
    EXPECT_EQ(kUmbralesNivel[1], 1);
    EXPECT_EQ(kUmbralesNivel[2], 1000);
    EXPECT_EQ(kUmbralesNivel[30], 78626);
    EXPECT_EQ(kUmbralesNivel[31], 84696);
    EXPECT_EQ(kUmbralesNivel[36], 120726);
    for (std::size_t i = 1; i < kUmbralesNivel.size(); ++i)
        EXPECT_GT(kUmbralesNivel[i], kUmbralesNivel[i - 1]);
    EXPECT_EQ(LeerUmbral(kUmbralesNivel, -1), 0);
    EXPECT_EQ(LeerUmbral(kUmbralesNivel, 37), 120726);
    EXPECT_EQ(LeerUmbral({}, 3), 0);
}

TEST(Claves, Composicion) {
    EXPECT_EQ(PalabraModo(1), "Relax");
    EXPECT_EQ(PalabraModo(2), "Desafio");
    EXPECT_EQ(PalabraModo(0), "");
    EXPECT_EQ(PalabraModo(3), "");
    EXPECT_EQ(ClaveKVTTotal("Memoria", "Relax"), "KVTTotalMemoriaRelax");
    EXPECT_EQ(ClaveKVTEntreno("Calculo", "Desafio"), "KVTEntrenoCalculoDesafio");
    EXPECT_EQ(ClaveNivelJuego("Relax", "Stop"), "NivelJuegoRelaxStop");
    EXPECT_EQ(ClaveRecord("Stop", "Desafio"), "StopRecordDesafio");
    EXPECT_EQ(std::string(kDatosInicialesCargados), "datosInicialesCargados");
}

}  // namespace
}  // namespace quivela
