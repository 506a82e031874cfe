#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

// Outward actions and device behaviours. The desktop build opens addresses with xdg-open and
// copies shared text to the clipboard; the headless build only records (tests read it).
class Device {
public:
    Device();
    virtual ~Device();
    // Only http, https and mailto addresses open (see isOpenableAddress); others are refused.
    virtual void openUrl(const std::string& url);
    virtual void share(const std::string& text);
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
        std::string kind;  // "url", "refused" (an address that may not open), "share"
        std::string value;
    };
    std::vector<Action> actions;  // every outward action, in order

    // What came of an outward action, for the player to hear of it. An opener may end long
    // after it started, so outcomes wait here until the app takes them at its next frame.
    struct Outcome {
        enum class Kind { Opened, NotOpened, Copied, NotCopied };
        Kind kind;
        std::string subject;  // the address, or the shared text
        std::string note;     // the log's one line about it; empty: none
        bool failed() const { return kind == Kind::NotOpened || kind == Kind::NotCopied; }
    };
    // Safe from any thread, also once the device is gone (the outcome is then dropped).
    using Reporter = std::function<void(Outcome)>;
    Reporter reporter() const;
    void report(Outcome o) const { reporter()(std::move(o)); }
    std::vector<Outcome> takeOutcomes();
    bool outcomesWaiting() const;
    // Called after each report, on the reporting thread: wakes a loop that sleeps on a still
    // screen. Empty: nothing is woken.
    void setWake(std::function<void()> wake);

private:
    struct Outcomes;
    std::shared_ptr<Outcomes> outcomes_;
};

}  // namespace engine
