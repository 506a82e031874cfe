#pragma once
#include "engine/platform/Device.hpp"

namespace engine {

class Log;

// The page's outward actions: web and "mailto:" addresses open in a new tab (others are
// refused, as on the desktop), shared text goes to the browser's share sheet, or to the
// clipboard where there is none or it refuses; each tells what came of it (Device::Outcome),
// but a share sheet, which answers for itself. Every action is also recorded, like the
// headless device does.
class WebDevice : public Device {
public:
    explicit WebDevice(Log& log);
    ~WebDevice() override;
    void openUrl(const std::string& url) override;
    void share(const std::string& text) override;
    // The page's answer to the last share: copied to the clipboard or not.
    void shared(bool copied);

private:
    Log& log_;
    std::string shared_;  // the text of the last share
};

}  // namespace engine
