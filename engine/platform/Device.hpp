#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

// Outward actions and device behaviours. The desktop build opens addresses with xdg-open and
// copies shared text to the clipboard; the headless build only records (tests read it).
class Device {
public:
    virtual ~Device() = default;
    // Only http, https and mailto addresses open (see isOpenableAddress); others are refused.
    virtual void openUrl(const std::string& url);
    virtual void share(const std::string& text);
    // Tells the player something they must know (the desktop shows it in a message box).
    virtual void warn(const std::string& text);
    void setBackLeavesApp(bool on) { backLeavesApp = on; }
    void setMultiTouch(bool on) { multiTouch = on; }
    void setKeepAwake(bool on) { keepAwake = on; }

    // Screen size in pixels (window size; headless: the configured size).
    Vec2 screenSize{1080, 1920};

    bool backLeavesApp = false;
    bool multiTouch = true;
    bool keepAwake = false;
    bool headless = true;

    struct Action {
        std::string kind;  // "url", "refused" (an address that may not open), "share", "warning"
        std::string value;
    };
    std::vector<Action> actions;  // every outward action, in order
};

}  // namespace engine
