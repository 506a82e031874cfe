/*
 * Hands one registry to each widget's add function; a new kind needs its call here.
 */
#include "engine/ui/Widgets.hpp"

namespace engine {

void registerWidgets(WidgetKinds& kinds) {
    addImageKind(kinds);
    addTextKind(kinds);
    addButtonKind(kinds);
    addLayoutKind(kinds);
    addAnimatorKind(kinds);
    addAudioKind(kinds);
}

}  // namespace engine
