#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {

class Image;
class Text;

// Shows its node for a while, fading in and out, then hides it. Counts real time, so a
// paused game (time scale 0) does not hold it. It takes no taps of its own.
class Toast : public Component {
public:
    static constexpr float kFade = 0.2f;  // seconds of each fade

    // Shows the node now for `seconds`, fades included; the images and texts below it fade
    // from and back to the alpha they have when it is called.
    void show(float seconds);
    float secondsLeft() const { return left_; }

    bool stepsEachFrame() const override { return left_ > 0.f; }
    void frameStep(float, float realSeconds) override;
    bool moving() const override { return left_ > 0.f; }

private:
    void fade(float k);

    float total_ = 0.f, left_ = 0.f;
    std::vector<std::pair<Handle<Image>, float>> images_;
    std::vector<std::pair<Handle<Text>, float>> texts_;
};

}  // namespace engine
