#include "engine/ui/Button.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Node.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {
constexpr float kPressedLook = 0.1f;
}

bool catchesTaps(const Node& n) {
    const Image* img = n.get<Image>();
    const Text* txt = n.get<Text>();
    if (img && img->raycastTarget) return true;
    if (txt && txt->raycastTarget) return true;
    return !img && !txt && n.get<Button>();
}

bool Button::press() {
    if (!interactable || !node().activeInHierarchy()) return false;
    if (onClick) {
        pressedTimer = kPressedLook;
        auto fn = onClick;  // the callback may replace itself
        fn(node());
        return true;
    }
    if (action.empty()) return false;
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

}  // namespace engine
