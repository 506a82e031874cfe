/*
 * Checks that a disk cache over its size limit gives up its oldest file and keeps the newest.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DiskCache.hpp"
#include "tests/testkit/Harness.hpp"

TEST(DiskCache, PastItsLimitTheOldestFilesGo) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "file times in wasm have whole seconds: the three files tie";
#endif
    quivela::test::TempDir dir;
    // Three files of over 100 bytes each pass 250, so the third store has to push one out.
    engine::DiskCache cache(dir.path() + "/c", 250);
    const std::string bytes(100, 'x');  // each file: these and a header
    for (const char* key : {"first", "second", "third"}) cache.store(key, bytes);
    EXPECT_FALSE(cache.load("first")) << "the oldest made room";
    EXPECT_EQ(cache.load("third"), bytes);
    EXPECT_FALSE(cache.load("fourth"));
}
