#pragma once
#include <string>

namespace engine {
class App;
class Node;
}  // namespace engine

namespace quivela {

// The game's answers over whatever screen is shown, on one layer kept across scene loads and
// drawn over the scene:
// - a toast of a few seconds for what came of an outward action: the shared link copied, or
//   not; a web page or the mail client that did not open, with the address to copy by hand;
// - a notice with one button to go on when the store cannot keep the player's progress, or
//   was found damaged and set aside (with the file it was kept as).
// Installed once the first scene is loaded: it tells at once what the store found at start.
void InstalarAvisos(engine::App& app);

// The layer, once something was shown on it (tests read it); null before.
engine::Node* CapaAvisos(engine::App& app);

}  // namespace quivela
