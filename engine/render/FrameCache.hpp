#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace engine {

// Values by key, each stamped with the frame it was last used in; once the cache is past its
// soft limit, values unused for `keepFrames` frames are dropped at the end of a frame. With a
// budget, values not used in the frame are also dropped, least recently used first, while
// their weights add up to more than it. At the end of a new scene's first frame, values neither
// it nor the scene left used are dropped, so a scene's values stay for one more scene (the way
// back).
template <class Value>
class FrameCache {
public:
    explicit FrameCache(std::size_t softLimit = 256, unsigned long long keepFrames = 600)
        : softLimit_(softLimit), keepFrames_(keepFrames) {}

    void setBudget(std::size_t budget, std::function<std::size_t(const Value&)> weigh) {
        budget_ = budget;
        weigh_ = std::move(weigh);
    }
    void setBudget(std::size_t budget) { budget_ = budget; }
    std::size_t budget() const { return budget_; }

    // The cached value, marked used; null when missing.
    Value* find(const std::string& key) {
        auto it = items_.find(key);
        if (it == items_.end()) return nullptr;
        it->second.lastUsed = frame_;
        return &it->second.value;
    }
    // The cached value, made by make() when missing.
    template <class Make>
    Value& get(const std::string& key, Make&& make) {
        auto it = items_.find(key);
        if (it == items_.end()) {
            it = items_.emplace(key, Item{make(), frame_, 0}).first;
            if (weigh_) it->second.weight = weigh_(it->second.value);
            total_ += it->second.weight;
        }
        it->second.lastUsed = frame_;
        return it->second.value;
    }
    void endFrame() {
        if (sceneChanged_) {
            sceneChanged_ = false;
            std::erase_if(items_, [&](auto& kv) {
                const bool old = kv.second.lastUsed < leftSceneStart_;
                if (old) total_ -= kv.second.weight;
                return old;
            });
        }
        if (items_.size() > softLimit_)
            std::erase_if(items_, [&](auto& kv) {
                const bool old = frame_ - kv.second.lastUsed > keepFrames_;
                if (old) total_ -= kv.second.weight;
                return old;
            });
        while (weigh_ && total_ > budget_) {
            auto oldest = items_.end();
            for (auto it = items_.begin(); it != items_.end(); ++it)
                if (it->second.lastUsed < frame_ &&
                    (oldest == items_.end() || it->second.lastUsed < oldest->second.lastUsed))
                    oldest = it;
            if (oldest == items_.end()) break;
            total_ -= oldest->second.weight;
            items_.erase(oldest);
        }
        ++frame_;
    }
    // A new scene is drawn from this frame on.
    void sceneChanged() {
        leftSceneStart_ = sceneStart_;
        sceneStart_ = frame_;
        sceneChanged_ = true;
    }
    std::size_t size() const { return items_.size(); }
    std::size_t weight() const { return total_; }

private:
    struct Item {
        Value value;
        unsigned long long lastUsed = 0;
        std::size_t weight = 0;
    };
    std::map<std::string, Item> items_;
    std::size_t softLimit_;
    unsigned long long keepFrames_;
    unsigned long long frame_ = 0;
    unsigned long long sceneStart_ = 0;      // first frame of the scene on screen
    unsigned long long leftSceneStart_ = 0;  // first frame of the scene before it
    bool sceneChanged_ = false;              // this frame is the scene's first
    std::size_t budget_ = 0;
    std::function<std::size_t(const Value&)> weigh_;
    std::size_t total_ = 0;
};

}  // namespace engine
