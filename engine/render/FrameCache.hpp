#pragma once
#include <map>
#include <string>

namespace engine {

// Values by key, each stamped with the frame it was last used in; once the cache is past its
// soft limit, values unused for `keepFrames` frames are dropped at the end of a frame.
template <class Value>
class FrameCache {
public:
    explicit FrameCache(std::size_t softLimit = 256, unsigned long long keepFrames = 600)
        : softLimit_(softLimit), keepFrames_(keepFrames) {}

    // The cached value, made by make() when missing.
    template <class Make>
    Value& get(const std::string& key, Make&& make) {
        auto it = items_.find(key);
        if (it == items_.end()) it = items_.emplace(key, Item{make(), frame_}).first;
        it->second.lastUsed = frame_;
        return it->second.value;
    }
    void endFrame() {
        ++frame_;
        if (items_.size() <= softLimit_) return;
        std::erase_if(items_, [&](auto& kv) { return frame_ - kv.second.lastUsed > keepFrames_; });
    }
    std::size_t size() const { return items_.size(); }

private:
    struct Item {
        Value value;
        unsigned long long lastUsed = 0;
    };
    std::map<std::string, Item> items_;
    std::size_t softLimit_;
    unsigned long long keepFrames_;
    unsigned long long frame_ = 0;
};

}  // namespace engine
