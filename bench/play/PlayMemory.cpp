// Seeded random play over every scene, headless, with sound on SDL's dummy driver: a scene
// chosen at random every few seconds, random taps and frames of 1/60 s in between. Prints the
// resident memory at the first frame, its peak and at the end, and the size of the disk cache.
//   quivela_play_memory WIDTHxHEIGHT MINUTES SEED CACHE_DIR   (CACHE_DIR: the disk cache's folder)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Scripts/Registro.hpp"
#include "engine/core/App.hpp"
#include "engine/desktop/Media.hpp"
#include "engine/ui/Widgets.hpp"

namespace {

namespace fs = std::filesystem;

// Plays a fixed number of simulated frames as fast as they can be computed, without waiting for
// real time. One seeded generator picks scenes, tap positions and the gaps between them, so
// adding, removing or reordering a draw changes the rest of the run. Memory is sampled along the
// way from the second field of statm, which counts resident pages and is therefore multiplied by
// the page size.
double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Adds up file lengths, not the disk blocks they occupy. A folder that cannot be opened sets ec,
// so the loop never starts and the result is 0.
double folderMiB(const fs::path& dir) {
    std::error_code ec;
    std::uintmax_t bytes = 0;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) bytes += it->file_size(ec);
    return double(bytes) / (1024.0 * 1024.0);
}

std::vector<std::string> sceneNames(const std::string& assets) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(assets + "/scenes", ec))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting makes a drawn index mean the same scene for the same
    // set of files.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960;
    // The count is tested first, so argv[1] is read just when it exists.
    if (argc != 5 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 ||
        height <= 0) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT MINUTES SEED CACHE_DIR\n", argv[0]);
        return 2;
    }
    const double minutes = std::atof(argv[2]);
    const auto seed = static_cast<std::uint64_t>(std::strtoull(argv[3], nullptr, 10));
    const fs::path cache = argv[4];
    // The last argument 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    engine::AppConfig config;
    config.assetsDir = QUIVELA_ASSETS_DIR;
    config.storePath = ":memory:";
    config.seed = seed;
    config.headless = true;
    config.audio = true;
    config.windowWidth = width;
    config.windowHeight = height;
    config.logEcho = engine::LogLevel::Error;
    engine::App app(config);
    engine::registerWidgets(app.widgets());
    quivela::RegistrarControladores(app.registry());
    if (!engine::attachMedia(app, {cache, {}})) return 1;

    const std::vector<std::string> scenes = sceneNames(config.assetsDir);
    std::mt19937_64 random(seed);
    // Both bounds are inclusive, hence the size less one.
    std::uniform_int_distribution<std::size_t> anyScene(0, scenes.size() - 1);
    std::uniform_real_distribution<float> x(0.f, 1080.f), unit(0.f, 1.f);
    // Counted in frames: a scene lasts 5 to 40 simulated seconds, and taps come 1/6 to 1.5 seconds
    // apart.
    std::uniform_int_distribution<int> sceneFrames(5 * 60, 40 * 60), tapFrames(10, 90);

    constexpr float kFrame = 1.f / 60.f;
    app.loadScene("InicioBienvenida");
    app.frame(kFrame);
    // Read after a drawn frame, so it includes what the first scene loaded to be shown.
    const double atStart = residentMiB();
    double peak = atStart;
    // Minutes to frames at 60 a second: 10 minutes give 36000.
    const long total = static_cast<long>(minutes * 60.0 * 60.0);
    // Both are due at frame 0, so the first pass already leaves the opening scene and taps. Each
    // new due frame lies ahead of f, so the equality tests below cannot skip one.
    long nextScene = 0, nextTap = 0;
    for (long f = 0; f < total; ++f) {
        if (f == nextScene) {
            app.loadScene(scenes[anyScene(random)]);
            nextScene = f + sceneFrames(random);
        }
        if (f == nextTap) {
            // Braces evaluate left to right, so x is drawn before y and a seed repeats its taps.
            // The height is asked for at each tap.
            app.tapCanvas({x(random), unit(random) * app.canvasSize().y});
            nextTap = f + tapFrames(random);
        }
        app.frame(kFrame);
        // Every ten simulated seconds; a rise and fall between two samples goes unseen.
        if (f % 600 == 0) peak = std::max(peak, residentMiB());
    }
    const double atEnd = residentMiB();
    peak = std::max(peak, atEnd);
    std::printf("rss_start_mib=%.1f\nrss_peak_mib=%.1f\nrss_end_mib=%.1f\n", atStart, peak, atEnd);
    std::printf("disk_cache_mib=%.1f\n", folderMiB(cache));
    return 0;
}
