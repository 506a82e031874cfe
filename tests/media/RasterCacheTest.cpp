// Rasters kept on disk: only one the rasteriser makes the same twice.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/render/RasterCache.hpp"
#include "tests/testkit/Harness.hpp"

namespace {

// A 4 x 4 raster of one colour.
engine::SurfacePtr flat(Uint32 pixel) {
    engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888));
    SDL_FillRect(s.get(), nullptr, pixel);
    return s;
}

// One pixel can stand for the whole raster because flat() fills it with a single colour.
Uint32 firstPixel(const engine::Raster& s) {
    return *static_cast<const Uint32*>(s->pixels);
}

}  // namespace

TEST(RasterCache, KeepsOnlyARasterMadeTheSameTwice) {
    quivela::test::TempDir dir;
    engine::Log log;
    log.echo = false;
    // The test never creates the folder r, so that is left to the cache.
    engine::RasterCache cache(dir.path() + "/r", 1 << 20, log);
    int made = 0;
    // Both makers count their calls in made. The unsteady one gives black on odd calls and white
    // on even ones, so two calls in a row never match.
    const auto steady = [&] { return ++made, flat(0xff2244aa); };
    const auto unsteady = [&] { return flat(++made % 2 ? 0xff000000 : 0xffffffff); };

    for (int visit = 0; visit < 2; ++visit) {
        // Starting again from 0 makes the first raster of each visit the black one, however many
        // calls the visit before took.
        made = 0;
        EXPECT_EQ(firstPixel(cache.get("Imagenes/inestable", "key unsteady", unsteady)),
                  0xff000000u)
            << "the first is used";
    }
    EXPECT_FALSE(cache.disk().load("key unsteady")) << "nothing kept";
    // Counted, not just searched for, since each of the two visits could have logged its own
    // warning.
    const auto warned = std::count_if(log.lines().begin(), log.lines().end(), [](const auto& l) {
        return l.level == engine::LogLevel::Warning &&
               l.text.find("Imagenes/inestable") != std::string::npos;
    });
    EXPECT_EQ(warned, 1) << "named once";

    made = 0;
    EXPECT_EQ(firstPixel(cache.get("Imagenes/estable", "key steady", steady)), 0xff2244aau);
    EXPECT_EQ(made, 2) << "made a second time to compare";
    EXPECT_EQ(firstPixel(cache.get("Imagenes/estable", "key steady", steady)), 0xff2244aau);
    EXPECT_EQ(made, 2) << "read from disk";
}

TEST(RasterCache, LimitFollowsTheScreenUnderAHardCap) {
    const auto small = engine::RasterCache::limitFor(540, 960);
    const auto large = engine::RasterCache::limitFor(1080, 1920);
    EXPECT_LT(small, large);
    // The second screen has about twelve times the pixels of the first (400 million against 33
    // million), so equal limits show that both have reached the cap.
    EXPECT_EQ(engine::RasterCache::limitFor(7680, 4320),
              engine::RasterCache::limitFor(20000, 20000));
    EXPECT_GT(engine::RasterCache::limitFor(0, 0), 0u) << "an unknown screen still keeps some";
}
