/*
 * Finds the per-user data and cache folders. Both go through one lookup that tries the XDG
 * variable, then HOME, then the account's entry, and stops at the first absolute path; the
 * environment is read anew on each call.
 */
#include "engine/core/UserDirs.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace engine {

namespace {

namespace fs = std::filesystem;

// An environment folder, when it is set and absolute (relative ones are ignored).
std::optional<fs::path> absoluteFolder(const char* value) {
    if (!value || !*value || !fs::path(value).is_absolute()) return std::nullopt;
    return fs::path(value);
}

fs::path userDir(const char* variable, const fs::path& underHome) {
    std::optional<fs::path> base = absoluteFolder(std::getenv(variable));
    if (!base) {
        std::optional<fs::path> home = absoluteFolder(std::getenv("HOME"));
        if (!home) {
            const passwd* user = getpwuid(getuid());
            // Copied into a path at once: getpwuid returns static storage that a later call may
            // overwrite.
            home = absoluteFolder(user ? user->pw_dir : nullptr);
        }
        if (!home) return {};
        base = *home / underHome;
    }
    return *base / "quivela";
}

}  // namespace

fs::path userDataDir() {
    return userDir("XDG_DATA_HOME", fs::path(".local") / "share");
}

fs::path userCacheDir() {
    return userDir("XDG_CACHE_HOME", ".cache");
}

}  // namespace engine
