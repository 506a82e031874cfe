#pragma once
#include <string>

namespace engine {

// Plays clips by name. A backend without a device plays nothing and reports nothing playing.
class Audio {
public:
    virtual ~Audio() = default;
    // Returns a channel id, or -1 when nothing plays (no device, unknown clip).
    virtual int play(const std::string& clip, bool loop, float volume) = 0;
    virtual void stop(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;
    virtual void setVolume(int channel, float volume) = 0;
    // A scene was loaded: what only scenes before the one left played may be let go.
    virtual void sceneLoaded() {}
};

}  // namespace engine
