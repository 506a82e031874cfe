/*
 * Turns a tap into a call: to the onClick callback if there is one, otherwise to the method named
 * by action on a behaviour looked up at the time of the press. Buttons from scene files are built
 * in two steps, because a target may be a node that is built later. The fields are read at once,
 * and the receiver and method are checked when the whole tree exists, so a wrong name is reported
 * then and not at the first tap.
 */
#include "engine/ui/Button.hpp"

#include <nlohmann/json.hpp>
#include "engine/core/Scene.hpp"
#include "engine/core/SceneReader.hpp"
#include "engine/core/WidgetKinds.hpp"
#include "engine/ui/Widgets.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Node.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {
constexpr float kPressedLook = 0.1f;
}

// Counts real time, so the pressed look ends at the same pace when the app's time is scaled.
// Reaching exactly 0 is what stops the per-frame steps.
void Button::frameStep(float, float realSeconds) {
    pressedTimer = std::max(0.f, pressedTimer - realSeconds);
}

// onClick wins over action when both are set. With action the result is whatever callMethod
// returns.
bool Button::press() {
    if (!interactable || !node().activeInHierarchy()) return false;
    if (onClick) {
        // Set before the call, since the callback may change the button; nothing here touches it
        // afterwards.
        pressedTimer = kPressedLook;
        auto fn = onClick;  // the callback may replace itself
        fn(node());
        return true;
    }
    if (action.empty()) return false;
    // Without a target the scene's controller receives the call.
    Behaviour* receiver = target.get();
    if (!receiver) {
        App* a = appOrNull();
        Scene* s = a ? a->scene() : nullptr;
        receiver = s ? s->controller() : nullptr;
    }
    if (!receiver) {
        if (App* a = appOrNull())
            a->log().error("button \"" + node().name() + "\": no receiver for \"" + action + "\"");
        return false;
    }
    pressedTimer = kPressedLook;
    return receiver->callMethod(action, MethodArgs{&node(), actionArg});
}

// ---- Scene files ----

namespace {

using json = nlohmann::json;

// Once the tree exists: the button's receiver and method, and a finger able to reach it.
void resolveTarget(Scene& scene, Button& button, const std::string& target,
                   const std::string& where, SceneReader& r) {
    if (!catchesTaps(button.node()))
        r.problem(where + " button: no finger can reach it (its image or text has raycast off)");
    Behaviour* receiver = scene.controller();
    if (!target.empty()) {
        Node* n = scene.resolve(target);
        if (!n) {
            r.problem(where + " button: no target node \"" + target + "\"");
            return;
        }
        // Kept in the button, so press() goes straight to this behaviour.
        button.target = n->getHandle<Behaviour>();
        receiver = button.target.get();
        if (!receiver) {
            r.problem(where + " button: target \"" + target + "\" has no behaviour");
            return;
        }
    }
    // No action is no error: a callback may be bound at run time.
    if (button.action.empty()) return;
    if (!receiver) {
        r.problem(where + " button: action \"" + button.action + "\" but no controller");
    } else if (!receiver->hasMethod(button.action)) {
        r.problem(where + " button: no method \"" + button.action + "\" on " +
                  (target.empty() ? std::string("the controller") : "\"" + target + "\""));
    }
}

void buildButton(const json& j, Node& n, const std::string& where, SceneReader& r) {
    r.unknownKeys(j, {"action", "arg", "target", "interactable", "pressOnDown"}, where + " button");
    auto& b = n.add<Button>();
    b.action = j.value("action", std::string());
    b.actionArg = j.value("arg", std::string());
    b.interactable = j.value("interactable", true);
    b.pressOnDown = j.value("pressOnDown", false);
    // The lambda runs after this function returns, so it holds its own copies of the strings,
    // while the reader and the button must still exist by then.
    r.afterBuild([&r, button = &b, target = j.value("target", std::string()), where](Scene& scene) {
        resolveTarget(scene, *button, target, where, r);
    });
}

}  // namespace

void addButtonKind(WidgetKinds& kinds) {
    kinds.add("button", buildButton);
}

}  // namespace engine
