/*
 * Checks the disk cache through real files in a temporary folder: which files make room, what a
 * first write clears away, and that a damaged file reads as nothing. Age is simulated by setting a
 * file's last write time, and damage by changing or cutting the file that fileFor names. The tests
 * that depend on file ages skip themselves under Emscripten.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/DiskCache.hpp"
#include "tests/testkit/Harness.hpp"

namespace {

namespace fs = std::filesystem;

// The same seed gives the same bytes on every run, and bytes this random do not compress, so a
// stored file is about as long as n.
std::string noise(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

void usedAgo(const fs::path& file, std::chrono::hours ago) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - ago);
}

}  // namespace

TEST(DiskCache, PastItsLimitTheLeastRecentlyUsedFilesGo) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a file's times cannot be set in wasm (and the page keeps no disk cache)";
#endif
    quivela::test::TempDir dir;
    // Room for two files of these bytes and their headers, also once trimmed an eighth below.
    engine::DiskCache cache(dir.path() + "/c", 460);
    // Three files hold 450 bytes plus headers, which passes 460; two hold 300 plus headers, which
    // must also fit in the 402 left after trimming an eighth.
    const std::string bytes = noise(150, 1);
    cache.store("first", bytes);
    cache.store("second", bytes);
    // By these times "first" is the older one and would go; only the load below, which marks it
    // used, turns the choice to "second".
    usedAgo(cache.fileFor("first"), std::chrono::hours(3));
    usedAgo(cache.fileFor("second"), std::chrono::hours(2));
    EXPECT_EQ(cache.load("first"), bytes) << "a read marks it used";
    cache.store("third", bytes);
    EXPECT_FALSE(cache.load("second")) << "the least recently used made room";
    EXPECT_EQ(cache.load("first"), bytes);
    EXPECT_EQ(cache.load("third"), bytes);
    EXPECT_FALSE(cache.load("fourth"));
}

TEST(DiskCache, AFirstWriteDropsEarlierFormatsAndFilesUnusedForWeeks) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a file's times cannot be set in wasm (and the page keeps no disk cache)";
#endif
    quivela::test::TempDir dir;
    const fs::path folder = dir.path() + "/c";
    // A temporary cache object, so that the one made further down still has its first write ahead
    // of it.
    engine::DiskCache(folder).store("old", "kept long ago");
    {
        engine::DiskCache earlier(folder);
        // Sixty days old. This object only names the file; it stores nothing that could start a
        // cleanup.
        usedAgo(earlier.fileFor("old"), std::chrono::hours(24 * 60));
    }
    dir.write("c/0123456789abcdef.bin", "a raster of an earlier build");
    dir.write("c/0123456789abcdef.qc1", "another");
    dir.write("c/notes.txt", "not the cache's");
    engine::DiskCache cache(folder);  // a later run
    cache.store("new", "today's");
    EXPECT_FALSE(fs::exists(folder / "0123456789abcdef.bin"));
    EXPECT_FALSE(fs::exists(folder / "0123456789abcdef.qc1"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_FALSE(fs::exists(cache.fileFor("old")));
    EXPECT_EQ(cache.load("new"), "today's");
}

TEST(DiskCache, StoresRepetitiveBytesSmallerAndNeverReadsADamagedFile) {
    quivela::test::TempDir dir;
    engine::DiskCache cache(dir.path() + "/c");
    std::string picture;
    // 65536 steps of 4 bytes make 262144 bytes, in runs of 700 equal groups, so a tenth is about
    // 26 KB.
    for (int i = 0; i < 1 << 16; ++i)
        picture += (i / 700) % 2 ? "\xff\xff\xff\xff" : "\x22\xb5\xa4\x8c";
    cache.store("picture", picture);
    EXPECT_EQ(cache.load("picture"), picture);
#ifndef __EMSCRIPTEN__
    EXPECT_LT(fs::file_size(cache.fileFor("picture")), picture.size() / 10) << "compressed";
#endif
    struct Damage {
        const char* what;
        std::size_t at;  // from the end of the file
        bool cut;        // cut there, else one byte flipped
    };
    const Damage damages[] = {{"a byte of the payload", 40, false},
                              {"the last byte", 1, false},
                              {"the file cut short", 20, true}};
    // Taken while the file is whole: each round stores it again over the file the previous round
    // damaged.
    const std::string original = *cache.load("picture");
    for (const Damage& d : damages) {
        cache.store("picture", original);
        const fs::path file = cache.fileFor("picture");
        const auto size = fs::file_size(file);
        if (d.cut) {
            fs::resize_file(file, size - d.at);
        } else {
            // The stream closes at the end of this block, so the changed byte is on disk before
            // load reads the file.
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekg(static_cast<std::streamoff>(size - d.at));
            const char c = static_cast<char>(f.get() ^ 0x5a);
            // The read moved the position on by one, so it is set back to overwrite the same byte.
            f.seekp(static_cast<std::streamoff>(size - d.at));
            f.put(c);
        }
        EXPECT_FALSE(cache.load("picture")) << d.what;
    }
}

// Noise is stored as it is, so only the checksum tells a damaged file: a flip of any bit, in
// any of its word lanes or in the bytes after the last whole block, is caught.
TEST(DiskCache, NeverReadsAnUncompressedFileWithOneBitChanged) {
    quivela::test::TempDir dir;
    engine::DiskCache cache(dir.path() + "/c");
    const std::string bytes = noise(4096 + 13, 7);
    // Counted back from the end of the file: 1 and 13 are the ends of the 13-byte tail, 14 is the
    // byte just before it, and 4109 reaches the first byte of noise.
    const std::size_t fromEnd[] = {1, 13, 14, 20, 4000, 4096 + 13};
    for (std::size_t at : fromEnd)
        for (int bit : {0, 7}) {
            cache.store("noise", bytes);
            // Proves the store replaced the last round's damaged file; otherwise the check below
            // could pass because of the old flip.
            ASSERT_EQ(cache.load("noise"), bytes);
            const fs::path file = cache.fileFor("noise");
            const auto size = fs::file_size(file);
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekg(static_cast<std::streamoff>(size - at));
            const char c = static_cast<char>(f.get() ^ (1 << bit));
            f.seekp(static_cast<std::streamoff>(size - at));
            f.put(c);
            // Still in scope when load runs, so it is closed by hand to flush the changed byte.
            f.close();
            EXPECT_FALSE(cache.load("noise")) << at << " bytes from the end, bit " << bit;
        }
}
