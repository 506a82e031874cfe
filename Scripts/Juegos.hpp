#pragma once
#include <string>

namespace quivela {

// One catalogue entry: a game with its three categories (primary first).
class Juegos {
public:
    Juegos(int numeroJuego, std::string nombreJuego, std::string tipoJuego, std::string tipoJuego2,
           std::string tipoJuego3)
        : numeroJuego(numeroJuego),
          nombreJuego(std::move(nombreJuego)),
          tipoJuego(std::move(tipoJuego)),
          tipoJuego2(std::move(tipoJuego2)),
          tipoJuego3(std::move(tipoJuego3)) {}

    int numeroJuego;          // 1 to 3 within the primary category
    std::string nombreJuego;  // also its scene, icon and title phrase
    std::string tipoJuego;
    std::string tipoJuego2;
    std::string tipoJuego3;
};

}  // namespace quivela
