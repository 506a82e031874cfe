/*
 * Records outward actions and queues their outcomes between threads. The queue sits in a shared
 * block that reporters hold only weakly, so a report arriving after the device is gone finds
 * nothing and is dropped.
 */
#include "engine/platform/Device.hpp"

#include <mutex>
#include <utility>

#include "engine/core/Url.hpp"

namespace engine {

struct Device::Outcomes {
    std::mutex mutex;
    std::vector<Outcome> waiting;
    std::function<void()> wake;
};

Device::Device() : outcomes_(std::make_shared<Outcomes>()) {}

Device::~Device() = default;

void Device::openUrl(const std::string& url) {
    actions.push_back({isOpenableAddress(url) ? "url" : "refused", url});
}

void Device::share(const std::string& text) {
    actions.push_back({"share", text});
}

Device::Reporter Device::reporter() const {
    return [weak = std::weak_ptr<Outcomes>(outcomes_)](Outcome o) {
        auto queue = weak.lock();
        if (!queue) return;
        std::lock_guard lock(queue->mutex);
        queue->waiting.push_back(std::move(o));
        // Called with the mutex held, so a wake must not call back into this device's queue. In
        // exchange, once setWake returns, the old wake is no longer running.
        if (queue->wake) queue->wake();
    };
}

std::vector<Device::Outcome> Device::takeOutcomes() {
    std::lock_guard lock(outcomes_->mutex);
    return std::exchange(outcomes_->waiting, {});
}

bool Device::outcomesWaiting() const {
    std::lock_guard lock(outcomes_->mutex);
    return !outcomes_->waiting.empty();
}

void Device::setWake(std::function<void()> wake) {
    std::lock_guard lock(outcomes_->mutex);
    outcomes_->wake = std::move(wake);
}

}  // namespace engine
