#pragma once
// The standard widgets' scene-file kinds: each widget file reads its own key.

namespace engine {

class WidgetKinds;

void addImageKind(WidgetKinds& kinds);     // "image"
void addTextKind(WidgetKinds& kinds);      // "text"
void addButtonKind(WidgetKinds& kinds);    // "button"
void addLayoutKind(WidgetKinds& kinds);    // "layout"
void addAnimatorKind(WidgetKinds& kinds);  // "animator"
void addAudioKind(WidgetKinds& kinds);     // "audio"

// All of them, in the order a node's components are built.
void registerWidgets(WidgetKinds& kinds);

}  // namespace engine
