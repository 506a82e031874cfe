#pragma once
#include <SDL_mixer.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AlsaQuiet.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/SampleCache.hpp"

namespace engine {

class Log;

// Audio on SDL_mixer. Clips are note scores: clip "sfx/acierto" is <soundsDir>/sfx/acierto.txt,
// "songs/Encuentrame" is <soundsDir>/songs/Encuentrame.txt. Nothing is rendered at start-up:
// the first play of a clip reads and checks its score, and a worker thread renders it (or reads
// it from the sample cache) and starts it; until then the play counts as playing. A clip not
// playing is dropped when neither the scene on screen nor the one before it played it, and,
// least recently played first, once the clips pass the memory budget. Clips are mono (SDL
// spreads them over the device's channels). Without an audio device everything is silent
// (logged once).
class MixerAudio : public Audio {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr std::size_t kBudgetBytes = 16u << 20;

    // openDevice false: never touch the audio device (silent, scores still render).
    // cacheDir: where rendered scores are kept between runs; empty: nowhere.
    MixerAudio(std::string soundsDir, Log& log, bool openDevice = true,
               std::filesystem::path cacheDir = {});
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    int play(const std::string& clip, bool loop, float volume) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void setVolume(int channel, float volume) override;
    void sceneLoaded() override;

    bool hasDevice() const { return device_; }
    // Mono samples of a clip at kSampleRate, rendered now if they are not there; null when the
    // clip is unknown or its score is unreadable (logged once). Valid until the next play.
    const std::vector<std::int16_t>* samples(const std::string& clip);
    // Blocks until every clip asked for has been rendered and started (tests, benchmarks).
    void finishPending();

private:
    struct Clip {
        std::string score;  // the score's text
        bool ready = false;
        std::vector<std::int16_t> mono;  // what the chunk points into
        Mix_Chunk* chunk = nullptr;
        unsigned long long lastPlayed = 0;
    };
    struct Pending {
        std::string clip;
        bool loop = false;
        float volume = 1.f;
    };
    // The clip with its score read and parsed; null (logged once) when it cannot play.
    Clip* find(const std::string& clip);
    std::vector<std::int16_t> render(const std::string& score) const;
    void setSamples(Clip& c, std::vector<std::int16_t> mono);
    void startPending(const std::string& clip);
    void startOn(int id, Clip& c, bool loop, float volume);
    // Drops clips not playing: those last played at play number `before` or earlier, then, past the
    // budget, the least recently played.
    void dropUnused(unsigned long long before = 0);
    void work();

    std::string soundsDir_;
    Log& log_;
    SampleCache cache_;
    bool device_ = false;
    std::optional<AlsaQuiet> alsaQuiet_;  // while a device is looked for and open
    mutable std::mutex mutex_;            // guards everything below (the worker starts plays too)
    std::condition_variable wake_;
    std::map<std::string, std::unique_ptr<Clip>> clips_;
    std::map<std::string, std::string> unplayable_;  // clip -> why
    std::deque<std::string> queue_;                  // clips for the worker
    std::size_t working_ = 0;                        // clips the worker holds
    std::condition_variable idle_;
    std::thread worker_;
    bool stopping_ = false;
    std::map<int, Pending> pending_;  // plays waiting for their clip
    std::vector<int> channelOwner_;   // play id holding each mixer channel
    int nextId_ = 1;
    unsigned long long plays_ = 0;
    unsigned long long scenePlays_ = 0;  // plays_ when the scene on screen was loaded
    std::map<int, int> channelOf_;       // play id -> mixer channel
};

}  // namespace engine
