#pragma once
#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

class App;
class Device;
class Log;
class SdlRenderer;

// What the platform gives the media, chosen where its loop is chosen: the folder where rasters
// and sounds are kept between runs (empty: nothing is kept) and the device of a window's
// outward services (none: the app keeps its own).
struct MediaPlatform {
    std::filesystem::path cacheDir;
    std::function<std::unique_ptr<Device>(Log&)> windowDevice;
};

// Gives the app what a player sees and hears, as its config asks: a window (or the headless
// software surface), audio on SDL_mixer (silent without a device, or when config.audio is off)
// and, with a window, the platform's device. False (logged) when the window cannot be opened.
bool attachMedia(App& app, const MediaPlatform& platform);

// The app's renderer as the SDL one (null when it has another or none).
SdlRenderer* sdlRenderer(App& app);

}  // namespace engine
