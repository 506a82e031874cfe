#pragma once
#include "engine/platform/Device.hpp"

namespace engine {

class Log;

// The page's outward actions: web and "mailto:" addresses open in a new tab (others are
// refused, as on the desktop), shared text goes to the browser's share sheet, or to the clipboard
// where there is none; a warning is the browser's alert. Every action is also recorded, like the
// headless device does.
class WebDevice : public Device {
public:
    explicit WebDevice(Log& log);
    void openUrl(const std::string& url) override;
    void share(const std::string& text) override;
    void warn(const std::string& text) override;

private:
    Log& log_;
};

}  // namespace engine
