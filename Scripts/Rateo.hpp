#pragma once
#include <string>

namespace engine {
class SettingsStore;
}

namespace quivela {

// The rating prompt rule: after every 25 finished games once the player declined, else after
// 6 finished games until the player rated.
bool PanelRatearDebido(int numeroRateo, int rateado, int rateadoNO);
bool PanelRatearDebido(const engine::SettingsStore& store);

// The platform URL escape with every "+" then written as "%20".
std::string MyEscapeURL(const std::string& url);

// "mailto:<address>?subject=Quivela", the address and the subject escaped.
std::string DireccionMailContacto(const std::string& correo);

}  // namespace quivela
