/*
 * Carries out the outward actions on the desktop. Each method first calls its Device version,
 * which records the action, and then tries the real one; a failure goes to the log and is not
 * returned to the caller.
 */
#include "engine/desktop/DesktopDevice.hpp"

#include <SDL.h>

#include "engine/core/Log.hpp"
#include "engine/core/Url.hpp"
#include "engine/desktop/Spawn.hpp"

namespace engine {

DesktopDevice::DesktopDevice(Log& log) : log_(log) {
    headless = false;
}

void DesktopDevice::openUrl(const std::string& url) {
    Device::openUrl(url);
    // Checked here as well: the base call records a refused address but does not stop this method.
    if (!isOpenableAddress(url)) {
        log_.error("refused to open \"" + url + "\": only http, https and mailto addresses open");
        return;
    }
    // The address starts with its scheme, so the opener cannot take it for an option.
    if (!spawnDetached({"xdg-open", url})) log_.warning("cannot run xdg-open for " + url);
}

void DesktopDevice::share(const std::string& text) {
    Device::share(text);
    if (SDL_SetClipboardText(text.c_str()) == 0)
        log_.info("shared (copied to the clipboard): " + text);
    else
        log_.warning(std::string("cannot copy to the clipboard: ") + SDL_GetError());
}

void DesktopDevice::warn(const std::string& text) {
    Device::warn(text);
    // The box has no parent window and holds up the calling thread until it is closed.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Quivela", text.c_str(), nullptr) != 0)
        log_.warning(std::string("cannot show a message box: ") + SDL_GetError());
}

}  // namespace engine
