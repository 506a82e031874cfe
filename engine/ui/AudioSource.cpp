#include "engine/ui/AudioSource.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/core/App.hpp"

namespace engine {

AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    ++plays_;
    App* a = appOrNull();
    Audio* audio = a ? a->audio() : nullptr;
    if (!audio) return;
    if (channel_ >= 0) audio->stop(channel_);
    channel_ = audio->play(clip, loop, volume);
}

void AudioSource::Stop() {
    App* a = appOrNull();
    Audio* audio = a ? a->audio() : nullptr;
    if (audio && channel_ >= 0) audio->stop(channel_);
    channel_ = -1;
}

bool AudioSource::isPlaying() const {
    App* a = appOrNull();
    Audio* audio = a ? a->audio() : nullptr;
    return audio && channel_ >= 0 && audio->isPlaying(channel_);
}

void AudioSource::onDestroyed() {
    Stop();
}

}  // namespace engine
