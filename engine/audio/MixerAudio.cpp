/*
 * Plays score-based clips through SDL_mixer, rendering them on a worker thread. A play whose clip
 * has no samples yet is parked in pending_ and its name queued; the worker renders with the mutex
 * released, stores the samples and starts the parked plays. Play ids are separate from mixer
 * channels: channelOf_ and channelOwner_ map between them in both directions and must change
 * together. The private helpers that touch clips expect the caller to hold mutex_. A play counter,
 * not a clock, orders clips by age when samples are dropped.
 */
#include "engine/audio/MixerAudio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/audio/Score.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace {

constexpr int kChannels = 32;

// find appends the name to the sounds folder, so an empty name, a leading '/' or ".." anywhere
// (even in "a..b") is refused; the clip is then reported as unknown.
bool safeClipName(const std::string& clip) {
    return !clip.empty() && clip.find("..") == std::string::npos && clip.front() != '/';
}

int mixerVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}

std::size_t bytesOf(const std::vector<std::int16_t>& v) {
    return v.size() * sizeof(std::int16_t);
}

}  // namespace

MixerAudio::MixerAudio(std::string soundsDir, Log& log, bool openDevice,
                       std::filesystem::path cacheDir)
    : soundsDir_(std::move(soundsDir)), log_(log), cache_(std::move(cacheDir)) {
    if (!openDevice) return;
    alsaQuiet_.emplace();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.once(LogLevel::Info, "audio:none",
                  std::string("no audio device, playing silence: ") + SDL_GetError());
        return;
    }
    // allowed_changes 0: SDL converts our 16-bit mono to whatever the device wants.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        log_.once(LogLevel::Info, "audio:none",
                  std::string("no audio device, playing silence: ") + Mix_GetError());
        // Undone here because the destructor quits the subsystem only when device_ is set.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device_ = true;
    Mix_AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, 0);
}

// The order matters. The worker is joined first, since it uses clips_ and may start a play after
// finishing a render; then the channels are halted, the chunks they read are freed, and the device
// is closed last.
MixerAudio::~MixerAudio() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    if (device_) Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_)
        if (clip->chunk) Mix_FreeChunk(clip->chunk);
    if (device_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// A failure is remembered in unplayable_, so a bad clip's file is not opened again. A good clip is
// kept as text, not yet rendered.
MixerAudio::Clip* MixerAudio::find(const std::string& clip) {
    if (auto it = clips_.find(clip); it != clips_.end()) return it->second.get();
    auto bad = unplayable_.find(clip);
    if (bad == unplayable_.end()) {
        std::string path = soundsDir_ + "/" + clip + ".txt";
        std::ifstream in;
        if (safeClipName(clip)) in.open(path);
        std::string why;
        std::ostringstream text;
        if (!in.is_open()) {
            why = "unknown sound clip " + clip;
        } else {
            text << in.rdbuf();
            std::string error;
            parseScore(text.str(), error);
            if (!error.empty()) why = "bad score " + path + ", " + error;
        }
        if (why.empty()) {
            auto c = std::make_unique<Clip>();
            c->score = text.str();
            return clips_.emplace(clip, std::move(c)).first->second.get();
        }
        bad = unplayable_.emplace(clip, why).first;
    }
    log_.once(LogLevel::Warning, "clip:" + clip, bad->second);
    return nullptr;
}

// Touches nothing that mutex_ guards, which lets work and samples call it unlocked while other
// calls go on.
std::vector<std::int16_t> MixerAudio::render(const std::string& score) const {
    if (auto kept = cache_.load(score, kSampleRate)) return std::move(*kept);
    std::string error;
    std::vector<std::int16_t> mono = renderScore(parseScore(score, error), kSampleRate);
    cache_.store(score, kSampleRate, mono);
    return mono;
}

// The first result wins: samples and the worker may render the same clip at once, and the later
// one is discarded. The chunk points into c.mono without copying, so the vector must be in its
// final place before the chunk is made and stay unchanged while the chunk exists.
void MixerAudio::setSamples(Clip& c, std::vector<std::int16_t> mono) {
    if (c.ready) return;
    c.ready = true;
    c.lastPlayed = ++plays_;  // newest: never the one dropped to make room for itself
    c.mono = std::move(mono);
    if (device_ && !c.mono.empty())
        c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.mono.data()),
                                    static_cast<Uint32>(bytesOf(c.mono)));
    dropUnused();
}

// Each pass picks the least recently played clip that has samples and is on no channel. With the
// default 0 only the budget counts, as a ready clip's lastPlayed is at least 1.
void MixerAudio::dropUnused(unsigned long long before) {
    std::size_t total = 0;
    for (const auto& [name, c] : clips_) total += bytesOf(c->mono);
    for (;;) {
        Clip* oldest = nullptr;
        for (auto& [name, c] : clips_) {
            if (!c->ready || c->mono.empty()) continue;
            bool playing = false;
            for (int ch = 0; ch < kChannels && c->chunk && !playing; ++ch)
                playing = Mix_Playing(ch) && Mix_GetChunk(ch) == c->chunk;
            if (!playing && (!oldest || c->lastPlayed < oldest->lastPlayed)) oldest = c.get();
        }
        if (!oldest || (oldest->lastPlayed > before && total <= kBudgetBytes)) return;
        total -= bytesOf(oldest->mono);
        if (oldest->chunk) Mix_FreeChunk(oldest->chunk);
        // The text survives the reset, so the next play renders again without reading the file.
        // The chunk has to go first, as it points into the samples being released.
        std::string score = std::move(oldest->score);
        *oldest = Clip{};
        oldest->score = std::move(score);
    }
}

// Say plays_ was 10 when scene A loaded and is 25 now that B loads: clips last played at 10 or
// earlier are dropped, those A played (11 to 25) stay, and 25 becomes the limit for the next load.
void MixerAudio::sceneLoaded() {
    std::lock_guard lock(mutex_);
    dropUnused(scenePlays_);
    scenePlays_ = plays_;
}

const std::vector<std::int16_t>* MixerAudio::samples(const std::string& clip) {
    std::string score;
    {
        std::lock_guard lock(mutex_);
        Clip* c = find(clip);
        if (!c) return nullptr;
        if (!c->ready) score = c->score;
    }
    auto rendered = score.empty() ? std::vector<std::int16_t>{} : render(score);
    std::lock_guard lock(mutex_);
    Clip& c = *clips_.at(clip);
    if (!c.ready) {
        setSamples(c, std::move(rendered));
        // Plays parked for this clip start now; the worker later finds it ready and has nothing
        // left to start.
        startPending(clip);
    }
    return &c.mono;
}

void MixerAudio::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::string name = std::move(queue_.front());
        queue_.pop_front();
        ++working_;
        // The reference stays good while the lock is released below: entries are not removed from
        // clips_, and dropUnused skips clips that are not ready.
        Clip& c = *clips_.at(name);
        if (!c.ready) {
            std::string score = c.score;
            lock.unlock();
            auto mono = render(score);
            lock.lock();
            setSamples(c, std::move(mono));
        }
        startPending(name);
        --working_;
        idle_.notify_all();
    }
}

void MixerAudio::finishPending() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return stopping_ || (queue_.empty() && working_ == 0); });
}

void MixerAudio::startPending(const std::string& clip) {
    Clip& c = *clips_.at(clip);
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->second.clip != clip) {
            ++it;
            continue;
        }
        startOn(it->first, c, it->second.loop, it->second.volume);
        it = pending_.erase(it);
    }
}

// Without a chunk or a free channel the id gets no entry in channelOf_, which play reads as
// failure.
void MixerAudio::startOn(int id, Clip& c, bool loop, float volume) {
    c.lastPlayed = ++plays_;
    if (!c.chunk) return;
    int channel = Mix_PlayChannel(-1, c.chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) return;
    // A channel keeps the volume of its previous play, so it is set for each new one. The previous
    // owner's id is then unmapped, or its isPlaying would report this sound.
    Mix_Volume(channel, mixerVolume(volume));
    channelOf_.erase(channelOwner_[channel]);
    channelOwner_[channel] = id;
    channelOf_[id] = channel;
}

int MixerAudio::play(const std::string& clip, bool loop, float volume) {
    std::lock_guard lock(mutex_);
    Clip* c = find(clip);
    if (!device_ || !c) return -1;
    int id = nextId_++;
#ifdef __EMSCRIPTEN__
    // The page runs no threads (they would need cross-origin isolation): a clip is rendered
    // here, on its first play.
    if (!c->ready) setSamples(*c, render(c->score));
#endif
    if (c->ready) {
        startOn(id, *c, loop, volume);
        return channelOf_.count(id) ? id : -1;
    }
    // One queue entry serves all plays waiting for a clip: two quick plays give two pending_
    // entries and a single render.
    const bool queued = std::any_of(pending_.begin(), pending_.end(),
                                    [&](const auto& p) { return p.second.clip == clip; });
    pending_[id] = {clip, loop, volume};
    if (!queued) {
        queue_.push_back(clip);
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
        wake_.notify_one();
    }
    return id;
}

// A parked play is simply forgotten; its clip is still rendered. For a sounding one the owner goes
// back to 0, which is no play's id because ids start at 1.
void MixerAudio::stop(int id) {
    std::lock_guard lock(mutex_);
    if (pending_.erase(id)) return;
    auto it = channelOf_.find(id);
    if (it == channelOf_.end()) return;
    Mix_HaltChannel(it->second);
    channelOwner_[it->second] = 0;
    channelOf_.erase(it);
}

bool MixerAudio::isPlaying(int id) const {
    std::lock_guard lock(mutex_);
    if (pending_.count(id)) return true;
    auto it = channelOf_.find(id);
    return it != channelOf_.end() && Mix_Playing(it->second) != 0;
}

void MixerAudio::setVolume(int id, float volume) {
    std::lock_guard lock(mutex_);
    if (auto p = pending_.find(id); p != pending_.end()) p->second.volume = volume;
    auto it = channelOf_.find(id);
    if (it != channelOf_.end()) Mix_Volume(it->second, mixerVolume(volume));
}

}  // namespace engine
