// Our blend of a tinted or fading copy gives the very pixels SDL's own blitter gives.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/SdlPtr.hpp"
#include "engine/render/SoftwareBlend.hpp"

namespace {

// Draws from the caller's generator, so successive calls give different pixels while the fixed
// seed repeats them on every run. The flat index assumes 32-bit pixels and rows with no padding.
engine::SurfacePtr randomSurface(int w, int h, Uint32 format, std::mt19937& random) {
    engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    auto* p = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < w * h; ++i) {
        Uint32 v = random();
        // Many fully transparent and fully opaque pixels, as pictures have, and rows of each.
        if (i % 5 == 0 || i / w % 3 == 0) v &= 0x00FFFFFF;
        // Runs after the clearing above, so opaque wins where both apply: i = 7 with w = 30 lies
        // in row 0, is cleared, then becomes 255. Every third row keeps mostly random alpha.
        if (i % 7 == 0 || i / w % 3 == 1) v |= 0xFF000000;
        p[i] = v;
    }
    return s;
}

}  // namespace

TEST(SoftwareBlend, GivesThePixelsOfSdlsBlitter) {
    std::mt19937 random(3);
    const engine::Color8 mods[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {255, 255, 255, 1},
                                   {255, 255, 255, 254}, {200, 90, 10, 255},   {17, 240, 255, 77}};
    const SDL_Rect clips[] = {{0, 0, 64, 48}, {5, 7, 20, 9}, {40, 30, 100, 100}};
    for (Uint32 from : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888})
        for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
            for (const engine::Color8& mod : mods)
                for (const SDL_Rect& clip : clips) {
                    engine::SurfacePtr src = randomSurface(30, 20, from, random);
                    engine::SurfacePtr ours = randomSurface(64, 48, format, random);
                    // Copied before either blend, so both start from the same target pixels.
                    engine::SurfacePtr sdl(SDL_ConvertSurfaceFormat(ours.get(), format, 0));
                    // The 30x20 copy covers x -4 to 25 and y 31 to 50, so only the full clip meets
                    // it. Under the other two both targets must stay as they were, and blendCopy
                    // still returns true for a tinted copy.
                    const SDL_Point at{-4, 31};  // partly off the target
                    SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_BLEND);
                    // These settings reach SDL's blit only; blendCopy reads the raw pixels and
                    // takes mod as an argument.
                    SDL_SetSurfaceColorMod(src.get(), mod.r, mod.g, mod.b);
                    SDL_SetSurfaceAlphaMod(src.get(), mod.a);
                    SDL_SetClipRect(sdl.get(), &clip);
                    // SDL writes the clipped rectangle back into dst, so blendCopy is given the
                    // untouched `at`.
                    SDL_Rect dst{at.x, at.y, src->w, src->h};
                    ASSERT_EQ(SDL_BlitSurface(src.get(), nullptr, sdl.get(), &dst), 0);
                    // The AND is 255 only when all four are: 255 & 128 gives 128.
                    const bool plain = (mod.r & mod.g & mod.b & mod.a) == 255;
                    const bool drawn = !plain || (from == SDL_PIXELFORMAT_ABGR8888 &&
                                                  format == SDL_PIXELFORMAT_ARGB8888);
                    ASSERT_EQ(
                        engine::blendCopy(static_cast<const Uint32*>(src->pixels), from, src->pitch,
                                          src->w, src->h, ours.get(), at, clip, mod),
                        drawn);
                    if (!drawn) continue;
                    const auto* a = static_cast<const Uint32*>(sdl->pixels);
                    const auto* b = static_cast<const Uint32*>(ours->pixels);
                    // Whole 32-bit values are compared, top byte included.
                    for (int i = 0; i < 64 * 48; ++i)
                        ASSERT_EQ(a[i], b[i])
                            << "pixel " << i % 64 << "," << i / 64 << " of format "
                            << SDL_GetPixelFormatName(format) << ", mod " << int(mod.r) << ","
                            << int(mod.g) << "," << int(mod.b) << "," << int(mod.a);
                }
}

TEST(SoftwareBlend, LeavesToSdlWhatItDoesNotDraw) {
    // (An unmodulated copy other than ABGR8888 onto ARGB8888 is checked above.)
    engine::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB565));
    // Two rows of two pixels, hence the pitch of 8 bytes.
    std::vector<Uint32> src(4, 0x80FFFFFF);
    EXPECT_FALSE(engine::blendCopy(src.data(), SDL_PIXELFORMAT_ARGB8888, 8, 2, 2, target.get(),
                                   {0, 0}, {0, 0, 8, 8}, {255, 255, 255, 128}))
        << "a 16-bit target";
    // Now the target's format is one blendCopy draws on, leaving the all-255 mod as the reason to
    // decline.
    target.reset(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_FALSE(engine::blendCopy(src.data(), SDL_PIXELFORMAT_ARGB8888, 8, 2, 2, target.get(),
                                   {0, 0}, {0, 0, 8, 8}, {255, 255, 255, 255}))
        << "an unmodulated ARGB8888 copy: SDL blends it another way";
}
