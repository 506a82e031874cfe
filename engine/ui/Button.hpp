#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Taps.hpp"

namespace engine {

class Node;
class Behaviour;

// Calls a method of a behaviour by name (scene files) or a callback (pieces made at run time)
// when its node is tapped. Needs an Image or Text that takes taps on the same node, or its
// own rect when it has neither.
class Button : public Component {
public:
    bool interactable = true;
    // Pressed as the finger goes down (pieces of a board in play), not when it lifts.
    bool pressOnDown = false;

    // Scene-file binding: method on target (default: the scene's controller) with an arg text.
    std::string action;
    std::string actionArg;
    Handle<Behaviour> target;

    // Run-time binding: receives the pressed node.
    std::function<void(Node&)> onClick;

    // Performs the press (also used by tests and the replay script). False when not
    // interactable or nothing is bound.
    bool press();

    // Pressed look (drawn darker and smaller): seconds left of the press animation, and
    // while a finger or the mouse is down on it.
    float pressedTimer = 0.f;
    bool held = false;
    bool showsPressed() const { return held || pressedTimer > 0.f; }

    bool onPress() override { return press(); }
    void onHeld(bool down) override { held = down; }
    bool pressesOnDown() const override { return pressOnDown; }
    TapRole tapRole() const override { return TapRole::Handler; }
    bool stepsEachFrame() const override { return pressedTimer > 0.f; }
    void frameStep(float, float realSeconds) override;
    bool moving() const override { return pressedTimer > 0.f; }
};

}  // namespace engine
