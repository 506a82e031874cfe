/*
 * Builds the renderer, device and audio from the app's config and hands their ownership to the
 * app. The renderer comes first: the device needs its output size, and if it fails the call ends
 * before anything in the app is replaced.
 */
#include "engine/desktop/Media.hpp"

#include "engine/audio/MixerAudio.hpp"
#include "engine/core/App.hpp"
#include "engine/core/UserDirs.hpp"
#include "engine/render/SdlRenderer.hpp"
#ifdef __EMSCRIPTEN__
#include "engine/web/WebDevice.hpp"
#else
#include "engine/desktop/DesktopDevice.hpp"
#endif

namespace engine {

bool attachMedia(App& app) {
    const AppConfig& config = app.config();
    RendererOptions options;
    options.assetsDir = config.assetsDir;
    options.fontsDir = config.fontsDir;
    options.headless = config.headless;
    options.width = config.windowWidth;
    options.height = config.windowHeight;
#ifdef __EMSCRIPTEN__
    const std::filesystem::path cache;  // the page's files live in memory: nothing to keep
#else
    const auto cache = userCacheDir();
#endif
    if (!cache.empty()) options.rasterCache = cache / "sprites";
    auto renderer = SdlRenderer::create(options, app.log());
    if (!renderer) return false;
    if (!config.headless) {
#ifdef __EMSCRIPTEN__
        auto device = std::make_unique<WebDevice>(app.log());
#else
        auto device = std::make_unique<DesktopDevice>(app.log());
#endif
        // Read while the renderer is still held here; after the std::move below the pointer is
        // null.
        device->screenSize = renderer->outputSize();
        app.setDevice(std::move(device));
    } else {
        // A headless app keeps the device it already has and just gets the real size.
        app.device().screenSize = renderer->outputSize();
    }
    app.setRenderer(std::move(renderer));
    // An empty cache path must stay empty: joined with "sounds" it would become a relative folder
    // in the working directory.
    app.setAudio(std::make_unique<MixerAudio>(config.assetsDir + "/sounds", app.log(), config.audio,
                                              cache.empty() ? cache : cache / "sounds"));
    return true;
}

SdlRenderer* sdlRenderer(App& app) {
    return dynamic_cast<SdlRenderer*>(app.renderer());
}

}  // namespace engine
