#pragma once

namespace engine {

// While it lives, the ALSA library (where the system has it) prints none of its own errors:
// without a sound card it would print a screenful while SDL looks for a device, before our one
// "no audio device" line. SDL loads the same library later and finds it silenced.
class AlsaQuiet {
public:
    AlsaQuiet();
    ~AlsaQuiet();
    AlsaQuiet(const AlsaQuiet&) = delete;
    AlsaQuiet& operator=(const AlsaQuiet&) = delete;

private:
    [[maybe_unused]] void* library_ = nullptr;  // unused where there is no ALSA
};

}  // namespace engine
