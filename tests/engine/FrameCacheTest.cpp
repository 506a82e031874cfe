/*
 * Looks keys up with makers that count their calls, so a key that is made again is known to have
 * been dropped. The first test covers the weight budget, the second what a change of scene keeps.
 */
#include <gtest/gtest.h>

#include "engine/render/FrameCache.hpp"

TEST(FrameCache, PastItsBudgetDropsTheLeastRecentlyUsedButNeverWhatTheFrameUses) {
    engine::FrameCache<int> cache(1000, 1000);
    // A value is its own weight, and each one made here is 10, so the budget holds three.
    cache.setBudget(30, [](const int& v) { return static_cast<std::size_t>(v); });
    int made = 0;
    auto get = [&](const std::string& key) {
        return cache.get(key, [&] {
            ++made;
            return 10;
        });
    };
    for (const char* key : {"a", "b", "c"}) {
        get(key);
        cache.endFrame();
    }
    EXPECT_EQ(cache.size(), 3u) << "within the budget nothing goes, however old";
    get("a");  // used again: now the most recent
    get("d");
    get("e");
    // Five values would weigh 50; b and c, unused in this frame, go and leave 30.
    cache.endFrame();
    EXPECT_EQ(cache.weight(), 30u);
    made = 0;
    for (const char* key : {"a", "d", "e"}) get(key);
    EXPECT_EQ(made, 0) << "the ones this frame used stayed";
    get("b");
    EXPECT_EQ(made, 1) << "b, least recently used, went";
}

TEST(FrameCache, AScenesValuesStayForTheNextSceneAndGoAfterIt) {
    engine::FrameCache<int> cache(1000, 1000);
    int made = 0;
    // One frame of a scene drawing `keys`; the first frame of a scene starts it.
    auto scene = [&](std::initializer_list<const char*> keys) {
        cache.sceneChanged();
        for (const char* key : keys)
            cache.get(key, [&] {
                ++made;
                return 1;
            });
        cache.endFrame();
        // A second frame without sceneChanged: drawing the same keys again must not count as
        // another scene. This maker leaves `made` alone.
        for (const char* key : keys) cache.get(key, [] { return 1; });
        cache.endFrame();
    };
    scene({"a", "shared"});
    scene({"b", "shared"});
    made = 0;
    scene({"a", "shared"});
    EXPECT_EQ(made, 0) << "back to the scene left: all of it was kept";
    scene({"c"});
    EXPECT_EQ(cache.size(), 3u) << "b, drawn only two scenes ago, went; a and shared stayed";
    scene({"d"});
    EXPECT_EQ(cache.size(), 2u) << "c and d";
    made = 0;
    scene({"c"});
    EXPECT_EQ(made, 0);
}
