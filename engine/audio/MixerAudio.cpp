#include "engine/audio/MixerAudio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/Score.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace {

constexpr int kChannels = 32;

bool safeClipName(const std::string& clip) {
    return !clip.empty() && clip.find("..") == std::string::npos && clip.front() != '/';
}

int mixerVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(std::string soundsDir, Log& log, bool openDevice)
    : soundsDir_(std::move(soundsDir)), log_(log) {
    if (!openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.once(LogLevel::Info, "audio:none",
                  std::string("no audio device, playing silence: ") + SDL_GetError());
        return;
    }
    // allowed_changes 0: SDL converts our 16-bit stereo to whatever the device wants.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        log_.once(LogLevel::Info, "audio:none",
                  std::string("no audio device, playing silence: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device_ = true;
    Mix_AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, 0);
    preloader_ = std::thread([this] { preloadAll(); });
}

MixerAudio::~MixerAudio() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (preloader_.joinable()) preloader_.join();
    if (device_) Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_)
        if (clip->chunk) Mix_FreeChunk(clip->chunk);
    if (device_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<MixerAudio::Clip> MixerAudio::synthesise(const std::string& clip) const {
    auto loaded = std::make_unique<Clip>();
    std::string path = soundsDir_ + "/" + clip + ".txt";
    std::ifstream in;
    if (safeClipName(clip)) in.open(path);
    if (!in) {
        loaded->error = "unknown sound clip " + clip;
        return loaded;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    Score score = parseScore(text.str(), error);
    if (!error.empty()) {
        loaded->error = "bad score " + path + ", " + error;
        return loaded;
    }
    loaded->mono = renderScore(score, kSampleRate);
    if (device_ && !loaded->mono.empty()) {
        loaded->stereo.resize(loaded->mono.size() * 2);
        for (std::size_t i = 0; i < loaded->mono.size(); ++i)
            loaded->stereo[2 * i] = loaded->stereo[2 * i + 1] = loaded->mono[i];
    }
    return loaded;
}

MixerAudio::Clip* MixerAudio::load(const std::string& clip) {
    bool cached = false;
    {
        std::lock_guard lock(mutex_);
        cached = clips_.count(clip) > 0;
    }
    std::unique_ptr<Clip> made = cached ? nullptr : synthesise(clip);
    std::lock_guard lock(mutex_);
    Clip* c = clips_.emplace(clip, std::move(made)).first->second.get();
    if (!c->error.empty()) {
        log_.once(LogLevel::Warning, "clip:" + clip, c->error);
        return nullptr;
    }
    // The chunk is made here, on the caller's thread, never by the preloader.
    if (device_ && !c->chunk && !c->stereo.empty())
        c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->stereo.data()),
                                     static_cast<Uint32>(c->stereo.size() * sizeof(std::int16_t)));
    return c;
}

void MixerAudio::preloadAll() {
    std::vector<std::string> names;
    for (const char* folder : {"sfx", "songs"}) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(soundsDir_ + "/" + folder, ec))
            if (entry.path().extension() == ".txt")
                names.push_back(std::string(folder) + "/" + entry.path().stem().string());
    }
    for (const auto& name : names) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            if (clips_.count(name)) continue;
        }
        auto loaded = synthesise(name);
        std::lock_guard lock(mutex_);
        clips_.emplace(name, std::move(loaded));
    }
}

const std::vector<std::int16_t>* MixerAudio::samples(const std::string& clip) {
    Clip* c = load(clip);
    return c ? &c->mono : nullptr;
}

int MixerAudio::play(const std::string& clip, bool loop, float volume) {
    Clip* c = load(clip);
    if (!device_ || !c || !c->chunk) return -1;
    int channel = Mix_PlayChannel(-1, c->chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) return -1;
    Mix_Volume(channel, mixerVolume(volume));
    int id = nextId_++;
    channelOf_.erase(channelOwner_[channel]);
    channelOwner_[channel] = id;
    channelOf_[id] = channel;
    return id;
}

void MixerAudio::stop(int id) {
    auto it = channelOf_.find(id);
    if (it == channelOf_.end()) return;
    Mix_HaltChannel(it->second);
    channelOwner_[it->second] = 0;
    channelOf_.erase(it);
}

bool MixerAudio::isPlaying(int id) const {
    auto it = channelOf_.find(id);
    return it != channelOf_.end() && Mix_Playing(it->second) != 0;
}

void MixerAudio::setVolume(int id, float volume) {
    auto it = channelOf_.find(id);
    if (it != channelOf_.end()) Mix_Volume(it->second, mixerVolume(volume));
}

}  // namespace engine
