#include <SDL_image.h>
#include <gtest/gtest.h>

#include "tests/testkit/Harness.hpp"

// Any test can ask the harness for the headless renderer and take a screenshot.
TEST(HarnessRenderer, ScreenshotsTheRunningScene) {
    quivela::test::HarnessOptions options;
    options.renderer = true;
    quivela::test::Harness h(options);
    quivela::test::TempDir dir;
    ASSERT_TRUE(h.load("InicioBienvenida"));
    h.frames(2);
    ASSERT_TRUE(h.screenshot(dir.file("shot.png")));
    SDL_Surface* png = IMG_Load(dir.file("shot.png").c_str());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 1080);
    SDL_FreeSurface(png);
}
