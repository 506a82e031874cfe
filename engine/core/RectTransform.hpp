#pragma once
#include "engine/core/Math.hpp"

namespace engine {

class Node;

// Layout of a node inside its parent's rect. Canvas units, y up (pivot (0.5, 1) is the
// middle of the top edge). Anchors are fractions of the parent rect; when anchorMin ==
// anchorMax the node has a fixed size and sits at anchoredPosition from the anchor point.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.f, 0.f};
    Vec2 sizeDelta{100.f, 100.f};  // size when anchors meet; else added to the anchored span
    Vec2 scale{1.f, 1.f};
    float rotation = 0.f;  // degrees, counter-clockwise, about the pivot
    // Moves the node down to the vertical centre of its parent (by its scaled height) when
    // that is lower than its own place: top-anchored content centres on tall parents and
    // stays where it is on short ones.
    bool centerWhenRoom = false;
};

}  // namespace engine
