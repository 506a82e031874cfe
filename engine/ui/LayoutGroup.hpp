#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

enum class LayoutKind { Grid, Row, Column };

// Places the active children of its node in creation order. Positions are applied at once
// by layout(), which the app also runs before every draw and after each child is added, so a
// child's world position is readable right after it is placed.
class LayoutGroup : public Component {
public:
    LayoutKind kind = LayoutKind::Grid;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;  // grid: fixed column count; 0: as many as fit
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    bool centerContent = true;     // grid/row/column centred in the rect
    bool controlChildSize = true;  // children take cellSize (grid) / size of the row or column

    void layout();
    void arrange() override { layout(); }
    void onAttached() override;
};

}  // namespace engine
