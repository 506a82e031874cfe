/*
 * Carries out a page's outward actions through small JavaScript functions. Each method calls the
 * base Device first and then the browser.
 */
#include "engine/web/WebDevice.hpp"

#include <emscripten.h>

#include "engine/core/Log.hpp"
#include "engine/core/Url.hpp"

namespace {

// With noopener the opened page gets no window.opener back to this one.
EM_JS(void, quivela_open_address, (const char* address),
      { window.open(UTF8ToString(address), '_blank', 'noopener'); });

EM_JS(void, quivela_share_text, (const char* shared), {
    var text = UTF8ToString(shared);
    if (navigator.share) {
        // The promise also rejects when the user closes the share sheet; the catch turns that into
        // a console warning.
        navigator.share({text : text}).catch(function(e) { console.warn('share:', e); });
    } else if (navigator.clipboard) {
        navigator.clipboard.writeText(text).catch(function(e) { console.warn('copy:', e); });
    }
});

EM_JS(void, quivela_alert, (const char* message), { window.alert(UTF8ToString(message)); });

}  // namespace

namespace engine {

WebDevice::WebDevice(Log& log) : log_(log) {
    headless = false;
}

void WebDevice::openUrl(const std::string& url) {
    Device::openUrl(url);
    // Checked after the base call, so a refused address reaches Device::openUrl too, but not the
    // browser.
    if (!isOpenableAddress(url)) {
        log_.error("refused to open \"" + url + "\": only http, https and mailto addresses open");
        return;
    }
    quivela_open_address(url.c_str());
    log_.info("opened " + url);
}

void WebDevice::share(const std::string& text) {
    Device::share(text);
    quivela_share_text(text.c_str());
    log_.info("shared: " + text);
}

void WebDevice::warn(const std::string& text) {
    Device::warn(text);
    quivela_alert(text.c_str());
}

}  // namespace engine
