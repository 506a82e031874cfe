/*
 * Turns stored mode numbers and KVT points into what the screens show, and does the arithmetic on
 * points without int overflow. Only the capped read touches the settings store; the rest works on
 * its arguments alone.
 */
#include "Scripts/PuntosKVT.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Scripts/Claves.hpp"
#include "engine/core/SettingsStore.hpp"

namespace quivela {

std::string PalabraModoPantallas(int dificultad) {
    return PalabraModo(dificultad == 1 ? 1 : 2);
}

const char* ImagenModo(int dificultad) {
    return dificultad == 1 ? "Imagenes/medalla" : "Imagenes/trofeo";
}

int MediaKVT(std::span<const int> valores) {
    if (valores.empty()) return 0;
    std::int64_t suma = 0;
    for (int v : valores) suma += v;
    // The size is cast to a signed type because dividing by an unsigned one would turn a negative
    // sum into a huge positive number.
    return static_cast<int>(suma / static_cast<std::int64_t>(valores.size()));
}

std::array<int, 6> LeerKVTAcotados(engine::SettingsStore& store, const std::string& modo) {
    constexpr int kTope = 1000;
    constexpr std::array<std::string_view, 6> kOrdenLectura = {
        "Memoria", "Logica", "InteligenciaEspacial", "Calculo", "Reaccion", "Concentracion"};
    std::array<int, 6> valores{};
    store.atomically([&] {
        for (std::string_view categoria : kOrdenLectura) {
            // The reading order differs from the order of the result, so each value is placed by
            // its category's index.
            const auto i = IndiceCategoria(categoria);
            const std::string clave = ClaveKVTTotal(categoria, modo);
            valores[i] = store.getInt(clave, 0);
            // Only the upper end is capped: 1200 becomes 1000 and is written back, while a
            // negative value is returned as stored.
            if (valores[i] > kTope) {
                valores[i] = kTope;
                if (!store.setInt(clave, kTope)) return false;
            }
        }
        return true;
    });
    return valores;
}

int SumaAcotada(int valor, int cambio) {
    // Widening before the addition keeps the sum exact, so the maximum int plus 1 is clamped back
    // to the maximum.
    const std::int64_t r = std::int64_t{valor} + cambio;
    return static_cast<int>(std::clamp<std::int64_t>(r, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace quivela
