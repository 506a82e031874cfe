#pragma once
#include <array>
#include <string_view>

namespace quivela {

// The order in which the first-run defaults and the absence decay write the six KVT keys of
// a mode.
inline constexpr std::array<std::string_view, 6> kOrdenCategoriasKVT = {
    "Logica", "Memoria", "Calculo", "InteligenciaEspacial", "Reaccion", "Concentracion"};

}  // namespace quivela
