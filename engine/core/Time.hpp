#pragma once

namespace engine {

// Frame time as the behaviours see it.
struct Time {
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaxFrame = 1.f / 3.f;
    static constexpr int kMaxFixedStepsPerFrame = 5;

    float deltaTime = 0.f;          // scaled, capped frame time
    float unscaledDeltaTime = 0.f;  // capped frame time, ignoring the time scale
    float fixedDeltaTime = kFixedStep;
    float timeScale = 1.f;  // reset to 1 by every scene load
    double time = 0.0;      // scaled time since start
    double unscaledTime = 0.0;
    unsigned long long frameCount = 0;
};

}  // namespace engine
