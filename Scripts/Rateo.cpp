/*
 * Decides when the rating prompt is due and builds the contact mail link. The store overload of
 * the prompt rule only fetches the three counters, with 0 for missing ones, and hands them to the
 * pure overload.
 */
#include "Scripts/Rateo.hpp"

#include "Scripts/Claves.hpp"
#include "engine/core/SettingsStore.hpp"
#include "engine/core/Url.hpp"

namespace quivela {

bool PanelRatearDebido(int numeroRateo, int rateado, int rateadoNO) {
    // A refusal is tested first and overrides `rateado`: 24 games give false and 25 give true,
    // whether or not the player has rated.
    if (rateadoNO == 1) return numeroRateo >= 25;
    return numeroRateo >= 6 && rateado != 1;
}

bool PanelRatearDebido(const engine::SettingsStore& store) {
    return PanelRatearDebido(store.getInt(std::string(kNumeroRateo), 0),
                             store.getInt(std::string(kRateado), 0),
                             store.getInt(std::string(kRateadoNO), 0));
}

std::string MyEscapeURL(const std::string& url) {
    std::string escapado = engine::urlEscape(url);
    std::string salida;
    for (char c : escapado) {
        if (c == '+')
            salida += "%20";
        else
            salida += c;
    }
    return salida;
}

std::string DireccionMailContacto(const std::string& correo) {
    // Every reserved byte of the address is escaped but its "@", so a configured address
    // cannot add fields ("?cc=", "&body=") to the mail.
    std::string direccion = MyEscapeURL(correo);
    // The search resumes just past the "@" written at `i`, since three characters have shrunk to
    // one.
    for (std::size_t i = direccion.find("%40"); i != std::string::npos;
         i = direccion.find("%40", i + 1))
        direccion.replace(i, 3, "@");
    return "mailto:" + direccion + "?subject=" + MyEscapeURL("Quivela");
}

}  // namespace quivela
