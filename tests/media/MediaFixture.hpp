#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/render/SdlRenderer.hpp"
#include "engine/ui/Widgets.hpp"

namespace mediatest {

inline std::string gameAssets() {
    return QUIVELA_ASSETS_DIR;
}
inline std::string testAssets() {
    return std::string(QUIVELA_ASSETS_DIR) + "/../tests/media/assets";
}

// An app headless on a small software surface (216 x 384: 0.2 pixels per canvas unit) showing
// the scene "MediaPrueba" of the test assets.
class MediaFixture : public ::testing::Test {
protected:
    static constexpr int kW = 216, kH = 384;

    void SetUp() override { start(testAssets()); }

    // The scene on a surface of w x h pixels, its sprites from spriteAssets.
    void start(const std::string& spriteAssets, int w = kW, int h = kH) {
        width = w;
        height = h;
        engine::AppConfig config;
        config.assetsDir = testAssets();
        config.storePath = ":memory:";
        config.headless = true;
        config.windowWidth = w;
        config.windowHeight = h;
        app = std::make_unique<engine::App>(config);
        engine::registerWidgets(app->widgets());
        app->log().echo = false;
        engine::RendererOptions options;
        options.assetsDir = spriteAssets;
        options.width = w;
        options.height = h;
        options.rasterCache = rasterCache;
        auto r = engine::SdlRenderer::create(options, app->log());
        ASSERT_TRUE(r);
        renderer = r.get();
        app->device().screenSize = renderer->outputSize();
        app->setRenderer(std::move(r));
        app->loadScene("MediaPrueba");
        ASSERT_EQ(app->sceneName(), "MediaPrueba");
    }

    engine::Node& node(const std::string& name) {
        engine::Node* n = app->scene()->findByName(name);
        EXPECT_TRUE(n) << name;
        return *n;
    }

    void drawFrame() {
        app->frame(1.f / 60.f);
        renderer->draw(*app);
    }

    // Colour of the drawn frame at a canvas point (1080 wide, y up; a window at most 3:4 wide).
    engine::Color8 at(float canvasX, float canvasY) {
        return pixel(static_cast<int>(canvasX * width / 1080.f),
                     height - 1 - static_cast<int>(canvasY * width / 1080.f));
    }
    // Colour of the drawn frame at a pixel (y down).
    engine::Color8 pixel(int x, int y) {
        Uint32 p = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(renderer->sdl(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
    }

    // Every pixel of the drawn frame, row by row.
    std::vector<Uint32> frame() {
        std::vector<Uint32> out(static_cast<std::size_t>(width) * height);
        SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(),
                             width * 4);
        return out;
    }

    int width = kW, height = kH;
    std::filesystem::path rasterCache;  // the renderer's, for the next start()
    std::unique_ptr<engine::App> app;
    engine::SdlRenderer* renderer = nullptr;
};

inline const engine::Color8 kBackground{0xFF, 0xF4, 0xE6, 0xFF};

}  // namespace mediatest
