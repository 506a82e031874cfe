#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <algorithm>

#include "engine/render/DrawList.hpp"

using engine::DrawCall;

namespace {

// Copies are only compared and measured here, never drawn: any distinct pointers will do.
SDL_Texture* texture(int n) {
    // One address per texture number, so n must be from 0 to 3.
    static char tags[4];
    return reinterpret_cast<SDL_Texture*>(&tags[n]);
}

DrawCall copy(int tex, float x, float y, float w, float h, int srcW = 0, int srcH = 0) {
    DrawCall c;
    c.texture = texture(tex);
    // A source size of 0 means the same size as on screen, so the copy is not stretched; 48 drawn
    // at 50 is.
    c.src = {0, 0, srcW ? srcW : int(w), srcH ? srcH : int(h)};
    c.dst = {x, y, w, h};
    c.mod = {255, 255, 255, 255};
    return c;
}

// True when a single rect contains all of r. An area covered only by several rects together does
// not count.
bool holds(const std::vector<SDL_Rect>& rects, SDL_Rect r) {
    for (const SDL_Rect& d : rects)
        if (r.x >= d.x && r.y >= d.y && r.x + r.w <= d.x + d.w && r.y + r.h <= d.y + d.h)
            return true;
    return false;
}

}  // namespace

TEST(Damage, CoversWhatChangedAndGivesUpWhereAPartRedrawWouldBeWrong) {
    const DrawCall back = copy(0, 0, 0, 400, 400);
    std::vector<SDL_Rect> rects;

    EXPECT_TRUE(engine::damage({back, copy(1, 10, 10, 20, 20)}, {back, copy(1, 10, 10, 20, 20)},
                               400, 400, rects));
    EXPECT_TRUE(rects.empty()) << "nothing changed";

    ASSERT_TRUE(engine::damage({back, copy(1, 10, 10, 20, 20)}, {back, copy(1, 200, 300, 20, 20)},
                               400, 400, rects));
    EXPECT_TRUE(holds(rects, {10, 10, 20, 20})) << "where it was";
    EXPECT_TRUE(holds(rects, {200, 300, 20, 20})) << "where it is";
    // Two small rects, not one around both, which would run from 10,10 to 220,320 and redraw far
    // more.
    EXPECT_EQ(rects.size(), 2u);

    // A stretched copy is drawn whole or not at all: the rect grows to hold it.
    const DrawCall stretched = copy(2, 100, 100, 50, 50, 48, 48);
    // The small copy moves from x 140 to 141 and overlaps the stretched one, which ends at 150.
    ASSERT_TRUE(engine::damage({back, stretched, copy(1, 140, 140, 20, 20)},
                               {back, stretched, copy(1, 141, 140, 20, 20)}, 400, 400, rects));
    EXPECT_TRUE(holds(rects, {100, 100, 50, 50}));

    EXPECT_FALSE(engine::damage({back, copy(1, 10, 10, 20, 20), copy(2, 15, 15, 20, 20)},
                                {back, copy(2, 15, 15, 20, 20), copy(1, 10, 10, 20, 20)}, 400, 400,
                                rects))
        << "two overlapping copies changed order";
    EXPECT_FALSE(engine::damage({back}, {copy(0, 1, 0, 400, 400)}, 400, 400, rects))
        << "most of the frame changed";
}

// A copy with a NaN is equal to no copy, itself included: it counts as changed, never as a
// lookup that found nothing and was read anyway.
TEST(Damage, ACopyThatEqualsNothingIsAChange) {
    const DrawCall back = copy(0, 0, 0, 400, 400);
    DrawCall odd = copy(1, 10, 10, 20, 20);
    odd.center.x = std::nanf("");
    std::vector<SDL_Rect> rects;
    ASSERT_TRUE(engine::damage({back, odd}, {back, odd}, 400, 400, rects));
    EXPECT_TRUE(holds(rects, {10, 10, 20, 20}));
    ASSERT_TRUE(engine::damage({back, odd}, {back}, 400, 400, rects));
    EXPECT_TRUE(holds(rects, {10, 10, 20, 20}));
}

TEST(Damage, SeparateChangesStaySeparateRects) {
    // A board of 25 squares fading at once: 25 small rects, not one around the board.
    const DrawCall back = copy(0, 0, 0, 400, 400);
    std::vector<DrawCall> shown{back}, next{back};
    for (int i = 0; i < 25; ++i) {
        DrawCall square = copy(1, 20.f + 75.f * (i % 5), 20.f + 75.f * (i / 5), 60, 60);
        shown.push_back(square);
        square.mod.a = 100;
        next.push_back(square);
    }
    std::vector<SDL_Rect> rects;
    std::vector<bool> fresh;
    ASSERT_TRUE(engine::damage(shown, next, 400, 400, rects, &fresh));
    EXPECT_EQ(rects.size(), 25u);
    for (const DrawCall& c : next) EXPECT_TRUE(holds(rects, engine::coverage(c)) || c == back);
    EXPECT_FALSE(fresh[0]) << "the backdrop stayed";
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), true), 25);
}
