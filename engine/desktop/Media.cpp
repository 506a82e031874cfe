#include "engine/desktop/Media.hpp"

#include "engine/audio/MixerAudio.hpp"
#include "engine/core/App.hpp"
#include "engine/core/UserDirs.hpp"
#include "engine/desktop/DesktopDevice.hpp"
#include "engine/render/SdlRenderer.hpp"

namespace engine {

bool attachMedia(App& app) {
    const AppConfig& config = app.config();
    RendererOptions options;
    options.assetsDir = config.assetsDir;
    options.headless = config.headless;
    options.width = config.windowWidth;
    options.height = config.windowHeight;
    const auto cache = userCacheDir();
    if (!cache.empty()) options.rasterCache = cache / "sprites";
    auto renderer = SdlRenderer::create(options, app.log());
    if (!renderer) return false;
    if (!config.headless) {
        auto device = std::make_unique<DesktopDevice>(app.log());
        device->screenSize = renderer->outputSize();
        app.setDevice(std::move(device));
    } else {
        app.device().screenSize = renderer->outputSize();
    }
    app.setRenderer(std::move(renderer));
    app.setAudio(std::make_unique<MixerAudio>(config.assetsDir + "/sounds", app.log(), config.audio,
                                              cache.empty() ? cache : cache / "sounds"));
    return true;
}

SdlRenderer* sdlRenderer(App& app) {
    return dynamic_cast<SdlRenderer*>(app.renderer());
}

}  // namespace engine
