#pragma once
#include <memory>
#include <string>

namespace engine {

class App;

// The store's file on the page: pre.js mounts the browser's storage (IndexedDB) at /data and
// reads it in before main starts.
inline constexpr const char* kPageStorePath = "/data/settings.db";

// Hands the app to the page: from now on the browser's animation frames run the loop's turns
// (a still screen draws nothing) and the app lives as long as the page. The store is copied to
// the browser's storage after each change to it, and once at once for what the open wrote.
// A page cannot leave itself: the back key and the window's close do not end the loop.
// The screen is kept awake while the device asks it (Device::keepAwake) and the page is shown.
void runPageLoop(std::unique_ptr<App> app);

// A start that cannot go on: the page says why in its own language, with a button to try
// again. `reason` is "option" (detail: the address option refused, "seed=abc") or "start".
void showStartFailure(const char* reason, const std::string& detail);

}  // namespace engine
