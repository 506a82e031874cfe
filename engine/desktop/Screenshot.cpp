#include "engine/desktop/Screenshot.hpp"

#include <filesystem>
#include <system_error>

#include "engine/core/App.hpp"
#include "engine/render/Renderer.hpp"

namespace fs = std::filesystem;

namespace engine {

namespace {

// The same file, or the same place when one of them does not exist yet.
bool samePlace(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    const fs::path pa = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path pb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return !ec && pa == pb;
}

bool storeFile(App& app, const std::string& path) {
    const std::string& store = app.store().path();
    if (store.empty() || store == ":memory:") return false;
    for (const char* side : {"", "-wal", "-shm", "-journal"})
        if (samePlace(path, store + side)) return true;
    return false;
}

}  // namespace

bool saveScreenshot(App& app, const std::string& pngPath) {
    std::string why;
    if (!app.renderer())
        why = "nothing is drawn (no renderer)";
    else if (storeFile(app, pngPath))
        why = "it is the settings store or one of its files";
    if (!why.empty()) {
        app.log().error("screenshot " + pngPath + " not written: " + why);
        return false;
    }
    return app.renderer()->screenshot(pngPath);  // a failure is logged with its reason
}

}  // namespace engine
