/*
 * Pins down the fixed data other code depends on: the list of games with their categories, the
 * level thresholds, and the names under which values are stored. The games are compared row by row
 * with a list written out here, so a change of order or category must be made in both places. No
 * scene or engine is needed, because these are plain tables and functions.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "Scripts/Claves.hpp"
#include "Scripts/TablaJuegos.hpp"
#include "Scripts/TablaNiveles.hpp"

namespace quivela {
namespace {

TEST(Catalogo, OrdenYCategorias) {
    struct Fila {
        const char* nombre;
        int numero;
        const char *tipo, *tipo2, *tipo3;
    };
    // The three categories of each game decide which KVT points its end of play moves.
    const Fila filas[] = {
        {"Encuentrame", 1, "Concentracion", "Reaccion", "Memoria"},
        {"Iguales", 2, "Concentracion", "Reaccion", "Memoria"},
        {"SigueElCamino", 3, "Concentracion", "Memoria", "InteligenciaEspacial"},
        {"CualSoy", 1, "Calculo", "Memoria", "Reaccion"},
        {"Stop", 2, "Calculo", "Reaccion", "Concentracion"},
        {"AComer", 3, "Calculo", "Memoria", "Concentracion"},
        {"Descubreme", 1, "Logica", "InteligenciaEspacial", "Concentracion"},
        {"Laboratorio", 2, "Logica", "InteligenciaEspacial", "Reaccion"},
        {"DulceDefensa", 3, "Logica", "Calculo", "Reaccion"},
        {"Repetidos", 1, "InteligenciaEspacial", "Memoria", "Reaccion"},
        {"IgualQueTu", 2, "InteligenciaEspacial", "Logica", "Concentracion"},
        {"EnElEspejo", 3, "InteligenciaEspacial", "Memoria", "Concentracion"},
        {"EncuentraMiPareja", 1, "Memoria", "InteligenciaEspacial", "Concentracion"},
        {"TodoEnOrden", 2, "Memoria", "Concentracion", "InteligenciaEspacial"},
        {"HoraDelPostre", 3, "Memoria", "Concentracion", "InteligenciaEspacial"},
        {"DeMenorAMayor", 1, "Reaccion", "Calculo", "Concentracion"},
        {"LlevameACasa", 2, "Reaccion", "Concentracion", "Memoria"},
        {"Pulsame", 3, "Reaccion", "Concentracion", "InteligenciaEspacial"},
    };
    const auto juegos = TablaJuegos();
    // Asserted before the loop, which uses one index for both lists and would run past the shorter
    // one.
    ASSERT_EQ(juegos.size(), std::size(filas));
    for (std::size_t i = 0; i < juegos.size(); ++i) {
        SCOPED_TRACE(filas[i].nombre);
        EXPECT_EQ(juegos[i].nombreJuego, filas[i].nombre);
        EXPECT_EQ(juegos[i].numeroJuego, filas[i].numero);
        EXPECT_EQ(juegos[i].tipoJuego, filas[i].tipo);
        EXPECT_EQ(juegos[i].tipoJuego2, filas[i].tipo2);
        EXPECT_EQ(juegos[i].tipoJuego3, filas[i].tipo3);
        // The order itself carries meaning: each three games in a row belong to one category.
        // AComer is at index 5, and 5 / 3 = 1 gives Calculo, the second one. A game inserted in
        // the middle would shift all that follow.
        EXPECT_EQ(juegos[i].tipoJuego, kCategorias[i / 3]);
    }
}

TEST(Catalogo, TablaDeUmbrales) {
    EXPECT_EQ(kUmbralesNivel.size(), 37u);
    EXPECT_EQ(kUmbralesNivel[0], 0);
    EXPECT_EQ(kUmbralesNivel[1], 1);
    EXPECT_EQ(kUmbralesNivel[2], 1000);
    EXPECT_EQ(kUmbralesNivel[30], 78626);
    EXPECT_EQ(kUmbralesNivel[31], 84696);
    EXPECT_EQ(kUmbralesNivel[36], 120726);
    // Strictly rising: two equal thresholds would make a level that no score could tell from the
    // next.
    for (std::size_t i = 1; i < kUmbralesNivel.size(); ++i)
        EXPECT_GT(kUmbralesNivel[i], kUmbralesNivel[i - 1]);
    // Indexes outside the table give the nearest end and do not fail: -1 reads the first value,
    // and 37, one past the last, reads the 37th. An empty table has no ends and gives 0.
    EXPECT_EQ(LeerUmbral(kUmbralesNivel, -1), 0);
    EXPECT_EQ(LeerUmbral(kUmbralesNivel, 37), 120726);
    EXPECT_EQ(LeerUmbral({}, 3), 0);
}

TEST(Claves, Composicion) {
    EXPECT_EQ(PalabraModo(1), "Relax");
    EXPECT_EQ(PalabraModo(2), "Desafio");
    // Modes other than 1 and 2 give an empty word, not one of the two names.
    EXPECT_EQ(PalabraModo(0), "");
    EXPECT_EQ(PalabraModo(3), "");
    // The parts do not keep one order: the mode comes last in totals, training and records, but
    // before the game in levels. Values are saved under these exact texts, so a changed order
    // would no longer find them.
    EXPECT_EQ(ClaveKVTTotal("Memoria", "Relax"), "KVTTotalMemoriaRelax");
    EXPECT_EQ(ClaveKVTEntreno("Calculo", "Desafio"), "KVTEntrenoCalculoDesafio");
    EXPECT_EQ(ClaveNivelJuego("Relax", "Stop"), "NivelJuegoRelaxStop");
    EXPECT_EQ(ClaveRecord("Stop", "Desafio"), "StopRecordDesafio");
    // Wrapped in a string so that the letters are compared; two plain pointers would be compared
    // by address.
    EXPECT_EQ(std::string(kDatosInicialesCargados), "datosInicialesCargados");
}

}  // namespace
}  // namespace quivela
