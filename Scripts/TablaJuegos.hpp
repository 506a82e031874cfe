#pragma once
#include <vector>

#include "Scripts/Juegos.hpp"

namespace quivela {

// The eighteen games in catalogue order: by primary category (Concentracion, Calculo, Logica,
// InteligenciaEspacial, Memoria, Reaccion), three each.
std::vector<Juegos> TablaJuegos();

}  // namespace quivela
