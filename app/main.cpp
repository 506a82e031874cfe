// quivela: the game's binary. Opens the window (or runs headless), starts the first scene and
// runs until the player leaves. See README "Running" for the options.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "Scripts/Avisos.hpp"
#include "Scripts/Registro.hpp"
#include "app/Options.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/desktop/Media.hpp"
#include "engine/desktop/ReplayScript.hpp"
#include "engine/desktop/Screenshot.hpp"
#include "engine/desktop/WindowLoop.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Widgets.hpp"
#ifdef __EMSCRIPTEN__
#include "engine/web/PageLoop.hpp"
#include "engine/web/WebDevice.hpp"
#else
#include "engine/core/UserDirs.hpp"
#include "engine/desktop/DesktopDevice.hpp"
#endif

namespace {

constexpr const char* kFirstScene = "InicioBienvenida";
constexpr float kFrame = 1.f / 60.f;

// The platform's device and cache folder, chosen with its loop below.
engine::MediaPlatform platform() {
#ifdef __EMSCRIPTEN__
    // The page's files live in memory: nothing to keep between runs.
    return {{}, [](engine::Log& log) { return std::make_unique<engine::WebDevice>(log); }};
#else
    return {engine::userCacheDir(),
            [](engine::Log& log) { return std::make_unique<engine::DesktopDevice>(log); }};
#endif
}

// A line for the terminal; what the player typed may hold control characters.
void tell(const std::string& text) {
    std::fprintf(stderr, "quivela: %s\n", engine::Log::printable(text).c_str());
}

bool haveDisplay() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#endif
    // An empty SDL_VIDEODRIVER counts as unset, while the other two variables count as soon as
    // they exist.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (driver && *driver) || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// Exit status 1; the page also shows why, in its own words.
int startFailed([[maybe_unused]] const char* why, [[maybe_unused]] const std::string& detail) {
#ifdef __EMSCRIPTEN__
    engine::showStartFailure(why, detail);
#endif
    return 1;
}

int runHeadless(engine::App& app, const quivela::Options& o) {
    int unwritten = 0;  // screenshots of the replay
    if (!o.replay.empty()) {
        std::error_code ec;
        if (std::filesystem::is_directory(o.replay, ec)) {
            tell("the replay script " + o.replay + " is a folder");
            return 2;
        }
        std::ifstream in(o.replay);
        if (!in) {
            tell("cannot read the replay script " + o.replay);
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        auto steps = engine::parseReplay(text.str(), error);
        if (!error.empty()) {
            tell(o.replay + ": " + error);
            return 2;
        }
        unwritten = engine::runReplay(app, steps).unwrittenScreenshots;
    }
    if (o.frames >= 0) app.runFrames(o.frames, kFrame);
    if (o.seconds >= 0) app.advance(o.seconds, kFrame);
    if (o.replay.empty() && o.frames < 0 && o.seconds < 0) app.frame(kFrame);
    if (!o.screenshot.empty()) {
        if (app.time().frameCount == 0) app.frame(kFrame);
        if (!engine::saveScreenshot(app, o.screenshot)) return 1;
    }
    return unwritten > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    quivela::Options o = quivela::parseOptions(argc, argv, error);
    if (!error.empty()) {
        tell(error);
#ifdef __EMSCRIPTEN__
        // The page's address gave the options: the page names the refused one.
        engine::showStartFailure("option", o.refusedOption.substr(2) + "=" + o.refusedValue);
#else
        std::fprintf(stderr, "%s", quivela::usage());
#endif
        return 2;
    }
    if (o.help) {
        std::printf("%s", quivela::usage());
        return 0;
    }
    if (!o.headless && !haveDisplay()) {
        std::fprintf(stderr,
                     "quivela: no display here; run it headless, e.g. quivela --headless "
                     "--seconds 3 --screenshot shot.png\n");
        return 1;
    }
    engine::AppConfig config;
    config.assetsDir = o.assetsDir.empty() ? QUIVELA_ASSETS_DIR : o.assetsDir;
    config.storePath = o.storePath;
#ifdef __EMSCRIPTEN__
    // The page's files: what the build packed, and the store kept in the browser's storage.
    config.fontsDir = QUIVELA_FONTS_DIR;
    if (config.storePath.empty()) config.storePath = engine::kPageStorePath;
#endif
    config.seed = o.seed;
    config.headless = o.headless;
    config.windowWidth = o.width;
    config.windowHeight = o.height;
    config.audio = o.audio && !o.headless;
    config.language = o.language;
    config.logEcho = engine::echoLevelFor(o.verbose);
    auto owned = std::make_unique<engine::App>(config);
    engine::App& app = *owned;
    engine::registerWidgets(app.widgets());
    quivela::RegistrarControladores(app.registry());
    if (!engine::attachMedia(app, platform())) {
        std::fprintf(stderr, "quivela: cannot open a window (see above); try --headless\n");
        return startFailed("start", "");
    }
    std::string first = o.scene.empty() ? kFirstScene : o.scene;
    if (!app.sceneExists(first)) {
        tell("no scene named " + first + " in " + config.assetsDir + "/scenes");
        return startFailed("option", "scene=" + first);
    }
    app.loadScene(first);
    if (!app.scene()) {
        tell("the scene " + first + " in " + config.assetsDir +
             "/scenes cannot be read (see above)");
        return startFailed("start", "");
    }
    // What the store found at start, and what comes of outward actions, shown in the window.
    quivela::InstalarAvisos(app);
    if (o.headless) return runHeadless(app, o);
#ifdef __EMSCRIPTEN__
    // The page's animation frames run the app from here on; main returns at once.
    engine::runPageLoop(std::move(owned));
#else
    engine::runWindowLoop(app);
#endif
    return 0;
}
