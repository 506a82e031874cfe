#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace quivela {

// What the command line asks for (see README "Running").
struct Options {
    int width = 540;
    int height = 960;
    bool headless = false;
    int frames = -1;         // headless: frames of 1/60 s to run (after the replay)
    float seconds = -1.f;    // headless: or seconds to run
    std::string screenshot;  // headless: PNG of the last frame
    std::uint64_t seed = 0;
    std::string storePath;
    std::string language;
    std::string scene;   // first scene; empty: the welcome scene
    std::string replay;  // input script replayed headless
    std::string assetsDir;
    bool audio = true;
    bool verbose = false;  // debug lines on stderr too
    bool help = false;
    // After a bad option: the option ("--seed") and the value it was refused.
    std::string refusedOption, refusedValue;
};

// Parses argv. On a bad option `error` says which; the options read so far are returned.
Options parseOptions(int argc, const char* const* argv, std::string& error);
const char* usage();

}  // namespace quivela
