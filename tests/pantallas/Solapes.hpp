#pragma once
// Texts that can be read: none lies on another text, nor on a picture that is not its own
// background (one it is drawn on, or one behind it that holds all its letters).
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "tests/pantallas/Medidor.hpp"

namespace quivela::prueba {

// One line for each text of the screen as it stands that covers, or is covered by, another
// text or a picture. What lies behind a screen-wide curtain (a panel's dimmer) is not read,
// and given a panel shown on its own, only what it holds.
std::vector<std::string> Solapes(engine::App& app, Medidor& medidor, engine::Node* panel = nullptr);

}  // namespace quivela::prueba
