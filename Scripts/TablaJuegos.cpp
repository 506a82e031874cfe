/*
 * Supplies the fixed catalogue of games as plain data, built afresh and returned by value on each
 * call, so a caller may change its copy freely.
 */
#include "Scripts/TablaJuegos.hpp"

namespace quivela {

std::vector<Juegos> TablaJuegos() {
    // Each row gives a number from 1 to 3 within its group, the game's name, then three different
    // categories with the primary one first. Rows of a group stay together and the numbering
    // restarts with each group: Encuentrame, Iguales and SigueElCamino are 1, 2 and 3 of
    // Concentracion.
    return {
        {1, "Encuentrame", "Concentracion", "Reaccion", "Memoria"},
        {2, "Iguales", "Concentracion", "Reaccion", "Memoria"},
        {3, "SigueElCamino", "Concentracion", "Memoria", "InteligenciaEspacial"},
        {1, "CualSoy", "Calculo", "Memoria", "Reaccion"},
        {2, "Stop", "Calculo", "Reaccion", "Concentracion"},
        {3, "AComer", "Calculo", "Memoria", "Concentracion"},
        {1, "Descubreme", "Logica", "InteligenciaEspacial", "Concentracion"},
        {2, "Laboratorio", "Logica", "InteligenciaEspacial", "Reaccion"},
        {3, "DulceDefensa", "Logica", "Calculo", "Reaccion"},
        {1, "Repetidos", "InteligenciaEspacial", "Memoria", "Reaccion"},
        {2, "IgualQueTu", "InteligenciaEspacial", "Logica", "Concentracion"},
        {3, "EnElEspejo", "InteligenciaEspacial", "Memoria", "Concentracion"},
        {1, "EncuentraMiPareja", "Memoria", "InteligenciaEspacial", "Concentracion"},
        {2, "TodoEnOrden", "Memoria", "Concentracion", "InteligenciaEspacial"},
        {3, "HoraDelPostre", "Memoria", "Concentracion", "InteligenciaEspacial"},
        {1, "DeMenorAMayor", "Reaccion", "Calculo", "Concentracion"},
        {2, "LlevameACasa", "Reaccion", "Concentracion", "Memoria"},
        {3, "Pulsame", "Reaccion", "Concentracion", "InteligenciaEspacial"},
    };
}

}  // namespace quivela
