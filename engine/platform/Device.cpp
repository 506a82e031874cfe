/*
 * Records each outward action in call order and performs none; the desktop device calls these
 * before it acts.
 */
#include "engine/platform/Device.hpp"

#include "engine/core/Url.hpp"

namespace engine {

void Device::openUrl(const std::string& url) {
    actions.push_back({isOpenableAddress(url) ? "url" : "refused", url});
}

void Device::share(const std::string& text) {
    actions.push_back({"share", text});
}

void Device::warn(const std::string& text) {
    actions.push_back({"warning", text});
}

}  // namespace engine
