#pragma once
#include <string>

namespace engine {

class App;
class SdlRenderer;

// Gives the app what a player sees and hears, as its config asks: a window (or the headless
// software surface), audio on SDL_mixer (silent without a device, or when config.audio is off)
// and, with a window, the desktop device. False (logged) when the window cannot be opened.
bool attachMedia(App& app);

// The app's renderer as the SDL one (null when it has another or none).
SdlRenderer* sdlRenderer(App& app);

}  // namespace engine
