#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.hpp"

namespace engine {

class Log;

// Audio on SDL_mixer. Clips are note scores: clip "sfx/acierto" is <soundsDir>/sfx/acierto.txt,
// "songs/Encuentrame" is <soundsDir>/songs/Encuentrame.txt; each is synthesised the first time
// it is asked for and kept; with a device, every score under soundsDir is also synthesised in
// the background at start-up so that a song starts without a stall. Without an audio device
// everything is silent (logged once).
class MixerAudio : public Audio {
public:
    static constexpr int kSampleRate = 44100;

    // openDevice false: never touch the audio device (silent, scores still render).
    MixerAudio(std::string soundsDir, Log& log, bool openDevice = true);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    int play(const std::string& clip, bool loop, float volume) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void setVolume(int channel, float volume) override;

    bool hasDevice() const { return device_; }
    // Mono samples of a clip at kSampleRate, synthesised on first use; null when the clip is
    // unknown or its score is unreadable (logged once).
    const std::vector<std::int16_t>* samples(const std::string& clip);

private:
    struct Clip {
        std::vector<std::int16_t> stereo;  // interleaved, what the chunk points into
        std::vector<std::int16_t> mono;
        Mix_Chunk* chunk = nullptr;
        std::string error;  // why the clip cannot play (logged on first use)
    };
    Clip* load(const std::string& clip);
    std::unique_ptr<Clip> synthesise(const std::string& clip) const;
    void preloadAll();

    std::string soundsDir_;
    Log& log_;
    bool device_ = false;
    mutable std::mutex mutex_;  // guards clips_ (the preloader fills it too)
    std::map<std::string, std::unique_ptr<Clip>> clips_;
    std::thread preloader_;
    bool stopping_ = false;
    std::vector<int> channelOwner_;  // play id holding each mixer channel
    int nextId_ = 1;
    std::map<int, int> channelOf_;  // play id -> mixer channel
};

}  // namespace engine
