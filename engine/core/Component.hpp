#pragma once
#include <memory>

namespace engine {

class Node;
class App;

// Something attached to a node: an image, a label, a button, a behaviour...
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    Node& node() const { return *node_; }
    App& app() const;  // the app of the node's scene
    // Null when not attached to a node of a scene.
    App* appOrNull() const;

    // Internal: set once when attached.
    void setNodeInternal(Node* n) { node_ = n; }
    virtual void onAttached() {}
    // Called by the app when the node goes (end of frame, scene unload), before it is freed.
    virtual void onDestroyed() {}

    // Per-frame work of a widget. A component that stepsEachFrame() when a frame starts (on a
    // hidden node too) gets frameStep after the frame's routines and LateUpdate, with the
    // frame's scaled and real seconds.
    virtual bool stepsEachFrame() const { return false; }
    virtual void frameStep(float /*scaledSeconds*/, float /*realSeconds*/) {}
    // True while it changes what is drawn in frames to come (asked on shown nodes; a still
    // screen waits for events otherwise).
    virtual bool moving() const { return false; }
    // Lays out the node's children (when they change and before drawing).
    virtual void arrange() {}
    // A finger or the mouse is down on its node (true), or lifted or slid off it (false).
    virtual void onHeld(bool /*down*/) {}
    // True when its node is pressed as the finger goes down rather than when it lifts.
    virtual bool pressesOnDown() const { return false; }
    // A press of its node (a tap that stopped there, or a test's press): true when it acted.
    virtual bool onPress() { return false; }

    // How taps treat the component (engine/core/Taps.hpp).
    enum class TapRole {
        None,
        Graphic,          // drawn; lets taps through
        CatchingGraphic,  // drawn; stops taps (raycast on)
        Handler,          // acts on a press; stops taps on a node with no graphic
    };
    virtual TapRole tapRole() const { return TapRole::None; }

private:
    Node* node_ = nullptr;
};

}  // namespace engine
