/*
 * Builds an app's renderer, device and audio from its config. The renderer comes first: its output
 * gives the screen size, and when it fails the app has been given nothing yet.
 */
#include "engine/desktop/Media.hpp"

#include "engine/audio/MixerAudio.hpp"
#include "engine/core/App.hpp"
#include "engine/core/LargeBlocks.hpp"
#include "engine/platform/Device.hpp"
#include "engine/render/SdlRenderer.hpp"

namespace engine {

bool attachMedia(App& app, const MediaPlatform& platform) {
    giveLargeBlocksTheirOwnPages();  // textures, before the first is made
    const AppConfig& config = app.config();
    RendererOptions options;
    options.assetsDir = config.assetsDir;
    options.fontsDir = config.fontsDir;
    options.headless = config.headless;
    options.width = config.windowWidth;
    options.height = config.windowHeight;
    const std::filesystem::path& cache = platform.cacheDir;
    // Joining an empty folder with "sprites" would give a path relative to the working directory.
    if (!cache.empty()) options.rasterCache = cache / "sprites";
    auto renderer = SdlRenderer::create(options, app.log());
    if (!renderer) return false;
    if (!config.headless && platform.windowDevice) app.setDevice(platform.windowDevice(app.log()));
    // Set after setDevice, so on the device now in use, and before the renderer is moved away.
    app.device().screenSize = renderer->outputSize();
    app.setRenderer(std::move(renderer));
    app.setAudio(std::make_unique<MixerAudio>(config.assetsDir + "/sounds", app.log(), config.audio,
                                              cache.empty() ? cache : cache / "sounds"));
    return true;
}

SdlRenderer* sdlRenderer(App& app) {
    return dynamic_cast<SdlRenderer*>(app.renderer());
}

}  // namespace engine
