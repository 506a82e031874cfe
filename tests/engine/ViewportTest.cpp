// Window pixels and canvas points: the canvas fills a portrait window and is a centred 3:4
// band in a wider one; a point goes to the window and back unchanged.
#include <gtest/gtest.h>

#include "engine/core/Viewport.hpp"

using engine::Vec2;

TEST(Viewport, CanvasPointsAndWindowPixelsMapBothWays) {
    struct Case {
        const char* what;
        Vec2 window;
        Vec2 canvasCentre;  // the window's centre pixel on the canvas
    };
    const Case cases[] = {
        {"phone, 9:16", {1080, 1920}, {540, 960}},
        {"phone, taller than 9:16", {1080, 2400}, {540, 1200}},
        {"landscape page: a band in the middle", {1920, 1080}, {540, 720}},
        {"square window", {800, 800}, {540, 720}},
    };
    for (const Case& c : cases) {
        const Vec2 centre = engine::windowToCanvas(c.window, {c.window.x / 2, c.window.y / 2});
        EXPECT_NEAR(centre.x, c.canvasCentre.x, 1.f) << c.what;
        EXPECT_NEAR(centre.y, c.canvasCentre.y, 1.f) << c.what;
        for (Vec2 p : {Vec2{0, 0}, Vec2{1080, 0}, Vec2{200, 700}}) {
            const Vec2 back = engine::windowToCanvas(c.window, engine::canvasToWindow(c.window, p));
            EXPECT_NEAR(back.x, p.x, 0.01f) << c.what;
            EXPECT_NEAR(back.y, p.y, 0.01f) << c.what;
        }
    }
    const Vec2 left = engine::canvasToWindow({1920, 1080}, {0, 0});
    EXPECT_NEAR(left.x, 555.f, 1.f) << "the band starts where the side strip ends";
    EXPECT_NEAR(left.y, 1080.f, 0.01f) << "canvas y 0 is the window's bottom";
}
