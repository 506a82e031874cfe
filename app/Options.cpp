/*
 * Reads the command line into an Options value, reporting the first problem through `error`. Plain
 * flags are handled in the loop, while options with a value go through a map of setters that check
 * the text and store it. Parsing stops at the first bad argument, and the check on headless-only
 * options runs last. The returned options may be partly filled, so the caller must look at `error`
 * before using them.
 */
#include "app/Options.hpp"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/desktop/ReplayScript.hpp"

namespace quivela {

namespace {

// Plain decimal digits only: no sign, space, or base prefix that strtoll would take.
bool digitsOnly(const std::string& s) {
    // 20 digits is the length of the largest 64-bit unsigned number, 18446744073709551615, so any
    // seed fits unless it is padded with extra zeros.
    return !s.empty() && s.size() <= 20 && s.find_first_not_of("0123456789") == std::string::npos;
}

bool toInt(const std::string& s, long long lo, long long hi, long long& out) {
    // 18 digits always fit in a long long, whose maximum has 19, so strtoll cannot overflow here.
    if (!digitsOnly(s) || s.size() > 18) return false;
    out = std::strtoll(s.c_str(), nullptr, 10);
    return out >= lo && out <= hi;
}

}  // namespace

const char* usage() {
    return "usage: quivela [options]\n"
           "  --size WxH          window size in points (default 540x960)\n"
           "  --headless          no window: draw into an off-screen surface\n"
           "  --frames N          headless: run N frames of 1/60 s\n"
           "  --seconds S         headless: run S seconds\n"
           "  --screenshot FILE   headless: write the last frame as PNG\n"
           "  --replay FILE       headless: replay an input script first\n"
           "  --seed N            seed of the random source\n"
           "  --store FILE        settings database\n"
           "  --lang es|en        language of the texts\n"
           "  --scene NAME        first scene\n"
           "  --assets DIR        assets folder\n"
           "  --mute              do not open the audio device\n"
           "  --verbose           print the debug lines too (or QUIVELA_VERBOSE=1)\n"
           "  --help              this text\n";
}

Options parseOptions(int argc, const char* const* argv, std::string& error) {
    Options o;
    error.clear();
    using Setter = std::function<bool(const std::string&)>;
    // Each setter returns false to refuse its value. They write to `o` by reference, which works
    // because the map does not outlive this call. The file, folder and scene setters refuse an
    // empty text.
    const std::map<std::string, Setter> withValue{
        {"--size",
         [&](const std::string& v) {
             // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because
             // "960x2" is not all digits. Width and height are stored only once both are valid.
             auto x = v.find('x');
             long long w = 0, h = 0;
             if (x == std::string::npos || !toInt(v.substr(0, x), 64, 8192, w) ||
                 !toInt(v.substr(x + 1), 64, 8192, h))
                 return false;
             o.width = static_cast<int>(w);
             o.height = static_cast<int>(h);
             return true;
         }},
        {"--frames",
         [&](const std::string& v) {
             long long n = 0;
             if (!toInt(v, 0, 100000000, n)) return false;
             o.frames = static_cast<int>(n);
             return true;
         }},
        {"--seconds", [&](const std::string& v) { return engine::parseRunSeconds(v, o.seconds); }},
        {"--seed",
         [&](const std::string& v) {
             if (!digitsOnly(v)) return false;
             // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE
             // would refuse a good seed. 99999999999999999999 passes the digit test and is caught
             // here.
             errno = 0;
             o.seed = std::strtoull(v.c_str(), nullptr, 10);
             return errno != ERANGE;
         }},
        {"--lang",
         [&](const std::string& v) {
             // Stored before it is checked, so a refused language remains in the result beside the
             // error.
             o.language = v;
             return v == "es" || v == "en";
         }},
        {"--screenshot", [&](const std::string& v) { return !(o.screenshot = v).empty(); }},
        {"--replay", [&](const std::string& v) { return !(o.replay = v).empty(); }},
        {"--store", [&](const std::string& v) { return !(o.storePath = v).empty(); }},
        {"--scene", [&](const std::string& v) { return !(o.scene = v).empty(); }},
        {"--assets", [&](const std::string& v) { return !(o.assetsDir = v).empty(); }},
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--mute") {
            o.audio = false;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            // Does not end the parsing: a bad argument after it still sets `error`.
            o.help = true;
        } else if (auto it = withValue.find(arg); it != withValue.end()) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return o;
            }
            // The next argument is taken whatever it looks like: "--store --mute" names the
            // database "--mute" and leaves the sound on. An option given twice keeps its last
            // value.
            std::string value = argv[++i];
            if (!it->second(value)) {
                o.refusedOption = arg;
                o.refusedValue = value;
                error = arg == "--seconds" ? "--seconds: " + engine::badRunSeconds(value)
                                           : "bad value for " + arg + ": '" + value + "'";
                return o;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return o;
        }
    }
    // Done after the loop so that --headless may come after the options that need it. A negative
    // frame or second count means not given, and with several offenders only the first in this
    // order is named.
    if (!o.headless) {
        const char* headlessOnly = o.frames >= 0           ? "--frames"
                                   : o.seconds >= 0.f      ? "--seconds"
                                   : !o.screenshot.empty() ? "--screenshot"
                                   : !o.replay.empty()     ? "--replay"
                                                           : nullptr;
        if (headlessOnly) error = std::string(headlessOnly) + " works only with --headless";
    }
    return o;
}

}  // namespace quivela
