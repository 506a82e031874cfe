#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, OutElastic, OutBounce };
enum class TweenProperty { Position, Scale, Rotation, Alpha, Color };

// One property tweened over [delay, delay + duration] of a clip. Position is an offset added
// to the anchored position the node had when the clip started; Scale/Rotation are absolute;
// Alpha multiplies the node's image/text alpha; Color replaces the tint.
struct Tween {
    TweenProperty property = TweenProperty::Scale;
    float delay = 0.f;
    float duration = 0.25f;
    Ease ease = Ease::OutQuad;
    std::vector<float> from, to;  // 1 value (rotation, alpha), 2 (position, scale), 4 (colour)
};

enum class ClipEnd { Hold, Reset, Loop };

struct Clip {
    std::vector<Tween> tweens;
    ClipEnd end = ClipEnd::Hold;
    float length() const;
};

// Named triggers start clips. Time advances with the app's scaled frame time.
class Animator : public Component {
public:
    std::map<std::string, Clip> clips;
    std::string idleClip;  // looped while no triggered clip plays (optional)

    void SetTrigger(const std::string& name);
    // Every trigger set on this animator, in order (tests read it).
    const std::vector<std::string>& triggerLog() const { return log_; }
    const std::string& playing() const { return current_; }
    bool isPlaying() const { return !current_.empty(); }

    void advance(float dt);  // called by the app every frame (frameStep) while shown

    bool stepsEachFrame() const override { return true; }
    void frameStep(float scaledSeconds, float realSeconds) override;
    bool moving() const override { return isPlaying() || !idleClip.empty(); }

private:
    // What a clip may change, kept when it starts so that a "reset" clip can put it back.
    struct Pose {
        Vec2 position{0, 0}, scale{1, 1};
        float rotation = 0;
        Color imageColor, textColor;
    };
    Pose capture() const;
    void restore(const Pose& p);
    void play(const std::string& name);
    void apply(const Clip& clip, float t);

    std::vector<std::string> log_;
    std::string current_;
    float t_ = 0.f;
    Pose base_;
};

}  // namespace engine
