/*
 * Plays one clip through the app's Audio and remembers the channel, so that a later call can stop
 * or query it. A negative channel_ means nothing to stop, and without an app or its audio no sound
 * is made.
 */
#include "engine/ui/AudioSource.hpp"

#include <nlohmann/json.hpp>
#include "engine/core/Node.hpp"
#include "engine/core/SceneReader.hpp"
#include "engine/core/WidgetKinds.hpp"
#include "engine/ui/Widgets.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/core/App.hpp"

namespace engine {

AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    // Counted before audio is looked up, so plays are counted without it too.
    ++plays_;
    App* a = appOrNull();
    Audio* audio = a ? a->audio() : nullptr;
    if (!audio) return;
    // Playing again restarts the sound instead of layering a second one.
    if (channel_ >= 0) audio->stop(channel_);
    channel_ = audio->play(clip, loop, volume);
}

void AudioSource::Stop() {
    App* a = appOrNull();
    Audio* audio = a ? a->audio() : nullptr;
    if (audio && channel_ >= 0) audio->stop(channel_);
    // Forgotten even when there is no audio to stop.
    channel_ = -1;
}

bool AudioSource::isPlaying() const {
    App* a = appOrNull();
    Audio* audio = a ? a->audio() : nullptr;
    return audio && channel_ >= 0 && audio->isPlaying(channel_);
}

void AudioSource::onDestroyed() {
    // Otherwise a looping clip could outlast its source, with its channel number lost.
    Stop();
}

// ---- Scene files ----

namespace {

using json = nlohmann::json;

void buildAudio(const json& j, Node& n, const std::string& where, SceneReader& r) {
    r.unknownKeys(j, {"clip", "loop", "volume"}, where + " audio");
    auto& a = n.add<AudioSource>();
    a.clip = j.value("clip", std::string());
    a.loop = j.value("loop", false);
    a.volume = j.value("volume", 1.f);
}

}  // namespace

void addAudioKind(WidgetKinds& kinds) {
    kinds.add("audio", buildAudio);
}

}  // namespace engine
