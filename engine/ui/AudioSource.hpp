#pragma once
#include <string>

#include "engine/core/Component.hpp"

namespace engine {

// A named sound on a node: clip by name ("sfx/acierto", "songs/Encuentrame"), rendered by the
// app's synthesiser from its note score. Silent when no audio device could be opened.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    float volume = 1.f;

    void Play();
    void Stop();
    bool isPlaying() const;
    // How many times Play was called (tests).
    int playCount() const { return plays_; }

    ~AudioSource() override;
    void onDestroyed() override;  // a source that goes stops its sound

private:
    int plays_ = 0;
    int channel_ = -1;
};

}  // namespace engine
