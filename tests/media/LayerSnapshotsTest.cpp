// Kept pixels under a damaged rect come back only for the very copies they were drawn from,
// and only for the next drawn frame.
#include <gtest/gtest.h>

#include "engine/render/LayerSnapshots.hpp"
#include "engine/render/SdlPtr.hpp"

namespace {

engine::DrawCall copyOf(int n) {
    static char tags[2];
    engine::DrawCall c;
    c.texture = reinterpret_cast<SDL_Texture*>(&tags[n]);
    c.dst = {0, 0, 8, 8};
    return c;
}

Uint32 pixel(SDL_Surface* s, int x, int y) {
    return static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
}

}  // namespace

TEST(LayerSnapshots, PutBackOnlyWhatWasDrawnFromTheSameCopies) {
    engine::SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    const SDL_Rect rect{2, 3, 4, 2};
    SDL_FillRect(target.get(), nullptr, 0xFF112233);
    engine::LayerSnapshots kept;
    kept.save(target.get(), rect, {copyOf(0)});
    kept.endFrame();

    SDL_FillRect(target.get(), nullptr, 0xFF000000);
    EXPECT_FALSE(kept.restore(target.get(), rect, {copyOf(1)})) << "drawn from other copies";
    EXPECT_FALSE(kept.restore(target.get(), {2, 3, 4, 3}, {copyOf(0)})) << "another rect";
    ASSERT_TRUE(kept.restore(target.get(), rect, {copyOf(0)}));
    EXPECT_EQ(pixel(target.get(), 2, 3), 0xFF112233u);
    EXPECT_EQ(pixel(target.get(), 5, 4), 0xFF112233u);
    EXPECT_EQ(pixel(target.get(), 1, 3), 0xFF000000u) << "outside the rect";
    EXPECT_EQ(pixel(target.get(), 2, 5), 0xFF000000u) << "outside the rect";

    kept.endFrame();  // used in that frame: kept
    kept.endFrame();  // not used in this one: forgotten
    EXPECT_EQ(kept.size(), 0u);
    EXPECT_FALSE(kept.restore(target.get(), rect, {copyOf(0)}));
}
