#pragma once
#include "engine/platform/Device.hpp"

namespace engine {

class Log;

// The desktop's outward actions: addresses (web and "mailto:") open with xdg-open, shared text
// goes to the clipboard; each tells what came of it (Device::Outcome). Every action is also
// recorded, like the headless device does.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(Log& log);
    void openUrl(const std::string& url) override;
    void share(const std::string& text) override;

private:
    Log& log_;
};

}  // namespace engine
