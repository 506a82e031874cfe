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
    using Kind = Outcome::Kind;
    Device::openUrl(url);
    if (!isOpenableAddress(url)) {
        log_.error("refused to open \"" + url + "\": only http, https and mailto addresses open");
        return;
    }
    // The address starts with its scheme, so the opener cannot take it for an option. It
    // ends with the browser or mail client it started (or at once when that was running).
    const bool started = spawnDetached({"xdg-open", url}, [report = reporter(), url](int status) {
        if (status == 0)
            report({Kind::Opened, url, "opened " + url});
        else
            report({Kind::NotOpened, url,
                    "could not open " + url + " (xdg-open ended with status " +
                        std::to_string(status) + ")"});
    });
    if (!started) report({Kind::NotOpened, url, "could not open " + url + ": no xdg-open to run"});
}

void DesktopDevice::share(const std::string& text) {
    using Kind = Outcome::Kind;
    Device::share(text);
    if (SDL_SetClipboardText(text.c_str()) == 0)
        report({Kind::Copied, text, "shared (copied to the clipboard): " + text});
    else
        report({Kind::NotCopied, text,
                std::string("cannot copy to the clipboard: ") + SDL_GetError()});
}

}  // namespace engine
