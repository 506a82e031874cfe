/*
 * Runs command lines through quivela::parseOptions and checks the fields it fills and the error
 * text it leaves. Both tests go through one helper that supplies the program name, so a case lists
 * only what follows it. An empty error means the line was accepted. A refused line is judged by
 * its exact message and, for a bad value, also by the option and value handed back beside it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/Options.hpp"

namespace {

quivela::Options parse(std::vector<const char*> args, std::string& error) {
    // The parser takes a count and an array as main does, so slot 0 must be filled or the first
    // option would sit in its place. The array has no null after its last entry, unlike main's
    // argv, so the parser has to go by the count.
    args.insert(args.begin(), "quivela");
    return quivela::parseOptions(static_cast<int>(args.size()), args.data(), error);
}

TEST(Options, ReadsEveryOption) {
    std::string error;
    // --headless must stay in this list: --frames, --seconds, --screenshot and --replay are
    // refused without it.
    auto o = parse({"--size", "720x1280",     "--headless", "--frames", "30",          "--seconds",
                    "2.5",    "--screenshot", "a.png",      "--seed",   "42",          "--store",
                    "s.db",   "--lang",       "en",         "--scene",  "Encuentrame", "--replay",
                    "r.txt",  "--assets",     "dir",        "--mute",   "--verbose"},
                   error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_FLOAT_EQ(o.seconds, 2.5f);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.storePath, "s.db");
    EXPECT_EQ(o.language, "en");
    EXPECT_EQ(o.scene, "Encuentrame");
    EXPECT_EQ(o.replay, "r.txt");
    EXPECT_EQ(o.assetsDir, "dir");
    EXPECT_FALSE(o.audio);
    EXPECT_TRUE(o.verbose);
}

TEST(Options, DefaultsAndBadValues) {
    std::string error;
    auto o = parse({}, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
    EXPECT_FALSE(o.headless);
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // The seed rows hold texts that strtoull alone would let through: it skips a leading blank,
    // takes a sign and wraps -1 round to a huge number. 18446744073709551616 is 2 to the 64th, one
    // more than 64 unsigned bits hold. Most seconds rows carry --headless so that the value is the
    // only thing wrong with them.
    const std::vector<Case> cases = {
        {{"--size", "big"}, "bad value for --size: 'big'"},
        {{"--size", "10x10"}, "bad value for --size: '10x10'"},
        {{"--frames", "-3"}, "bad value for --frames: '-3'"},
        {{"--seed", "-1"}, "bad value for --seed: '-1'"},
        {{"--seed", " -1"}, "bad value for --seed: ' -1'"},
        {{"--seed", "+7"}, "bad value for --seed: '+7'"},
        {{"--seed", "0x10"}, "bad value for --seed: '0x10'"},
        {{"--seed", "18446744073709551616"}, "bad value for --seed: '18446744073709551616'"},
        {{"--frames", " 5"}, "bad value for --frames: ' 5'"},
        {{"--headless", "--seconds", "0x10"},
         "--seconds: bad number of seconds '0x10' (from 0 to 10000000)"},
        {{"--headless", "--seconds", " 1"},
         "--seconds: bad number of seconds ' 1' (from 0 to 10000000)"},
        {{"--lang", "fr"}, "bad value for --lang: 'fr'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--headless", "--seconds", "2e7"},
         "--seconds: bad number of seconds '2e7' (from 0 to 10000000)"},
        {{"--headless", "--seconds", "-1"},
         "--seconds: bad number of seconds '-1' (from 0 to 10000000)"},
        // A window run is told that the headless options do nothing there.
        {{"--frames", "3"}, "--frames works only with --headless"},
        {{"--seconds", "1"}, "--seconds works only with --headless"},
        {{"--screenshot", "a.png", "--size", "720x1280"},
         "--screenshot works only with --headless"},
        {{"--replay", "r.txt"}, "--replay works only with --headless"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
    };
    for (const auto& c : cases) {
        // The error string is shared by all the cases, so a parse has to replace the old text, not
        // add to it.
        auto refused = parse(c.args, error);
        EXPECT_EQ(error, c.error) << c.args[0];
        // The page names the refused option and value in its own words.
        if (error.rfind("bad value for ", 0) == 0) {
            // For the row with ' -1' the value must come back with its blank, or the rebuilt
            // message would differ.
            EXPECT_EQ(error, "bad value for " + refused.refusedOption + ": '" +
                                 refused.refusedValue + "'");
        }
    }
}

}  // namespace
