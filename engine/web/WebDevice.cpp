#include "engine/web/WebDevice.hpp"

#include <emscripten.h>

#include "engine/core/Log.hpp"
#include "engine/core/Url.hpp"

namespace {

// 0 when the browser kept the new tab from opening ("noopener" would hide that: window.open
// then answers null either way, so the new tab is cut off from the page by hand).
EM_JS(int, quivela_open_address, (const char* address), {
    var tab = window.open(UTF8ToString(address), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});

// The share sheet; where there is none or it refuses the text, the clipboard. What came of it
// goes back to the device (quivela_shared) unless the player closed the sheet.
EM_JS(void, quivela_share_text, (const char* shared), {
    var text = UTF8ToString(shared);
    function answer(copied) {
        if (Module.quivelaDevice) Module._quivela_shared(Module.quivelaDevice, copied ? 1 : 0);
    }
    function copy() {
        if (!navigator.clipboard) return answer(false);
        navigator.clipboard.writeText(text).then(
            function() { answer(true); },
            function(e) {
                console.warn('copy:', e);
                answer(false);
            });
    }
    if (!navigator.share) return copy();
    navigator.share({text : text}).catch(function(e) {
        if (e.name != 'AbortError') copy();
    });
});

}  // namespace

namespace engine {

WebDevice::WebDevice(Log& log) : log_(log) {
    headless = false;
    EM_ASM({ Module.quivelaDevice = $0; }, this);
}

WebDevice::~WebDevice() {
    EM_ASM({ Module.quivelaDevice = 0; });
}

void WebDevice::openUrl(const std::string& url) {
    using Kind = Outcome::Kind;
    Device::openUrl(url);
    if (!isOpenableAddress(url)) {
        log_.error("refused to open \"" + url + "\": only http, https and mailto addresses open");
        return;
    }
    if (quivela_open_address(url.c_str()))
        report({Kind::Opened, url, "opened " + url});
    else
        report(
            {Kind::NotOpened, url, "could not open " + url + ": the browser kept it from opening"});
}

void WebDevice::share(const std::string& text) {
    Device::share(text);
    shared_ = text;
    quivela_share_text(text.c_str());
}

void WebDevice::shared(bool copied) {
    using Kind = Outcome::Kind;
    if (copied)
        report({Kind::Copied, shared_, "shared (copied to the clipboard): " + shared_});
    else
        report({Kind::NotCopied, shared_, "could not share nor copy: " + shared_});
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void quivela_shared(engine::WebDevice* device, int copied) {
    device->shared(copied != 0);
}
