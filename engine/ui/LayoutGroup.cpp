/*
 * Arranges the active children of a node as a grid, a row or a column inside its padded rect.
 * layout() gathers the children, works out the extent of the whole block to find its starting
 * edge, then gives each child a centre and a size, which place() turns into rect values. Space is
 * measured from the rect's bottom-left corner with y growing upwards, so rows and columns are
 * filled from the top by subtracting.
 */
#include "engine/ui/LayoutGroup.hpp"

#include <nlohmann/json.hpp>
#include "engine/core/SceneReader.hpp"
#include "engine/core/WidgetKinds.hpp"
#include "engine/ui/Widgets.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Node.hpp"

namespace engine {

namespace {

// Puts a child's pivot at `center` of a cell (layout-node space from its bottom-left corner).
void place(Node& child, Vec2 center, Vec2 childSize) {
    RectTransform& r = child.rect();
    // With both anchors on the corner, sizeDelta is the child's whole size and anchoredPosition
    // counts from that corner.
    r.anchorMin = r.anchorMax = {0, 0};
    r.sizeDelta = childSize;
    // Shifts from centre to pivot, so the child's box is centred whatever its pivot. Centre (50,
    // 50), size 100 x 40 and pivot (0, 1) give (0, 70), the box's top-left corner.
    r.anchoredPosition = {center.x + (r.pivot.x - 0.5f) * childSize.x,
                          center.y + (r.pivot.y - 0.5f) * childSize.y};
}

}  // namespace

void LayoutGroup::layout() {
    Node* owner = &node();
    std::vector<Node*> items;
    for (std::size_t i = 0; i < owner->childCount(); ++i)
        if (owner->child(i)->activeSelf()) items.push_back(owner->child(i));
    if (items.empty()) return;

    const Vec2 box = owner->size();
    const float innerW = box.x - paddingLeft - paddingRight;
    const float innerH = box.y - paddingTop - paddingBottom;
    const float left = paddingLeft, top = box.y - paddingTop;
    const int n = int(items.size());

    if (kind == LayoutKind::Grid) {
        int cols = columns;
        if (cols <= 0) {
            const float step = cellSize.x + spacing.x;
            // One spacing is added because n columns have n - 1 gaps: width 320, cells of 100 and
            // gaps of 10 give 330 / 110 = 3 columns.
            const float fit = step > 0 ? std::floor((innerW + spacing.x) / step) : 1.f;
            // Capped by the child count while still a float, as a huge quotient would not fit an
            // int.
            cols = fit >= 1.f ? int(std::min(fit, float(n))) : 1;
        }
        // Never more columns than children, so two children in a five-column grid are centred as a
        // pair.
        cols = std::max(1, std::min(cols, n));
        const int rows = (n + cols - 1) / cols;
        const float contentW = cols * cellSize.x + (cols - 1) * spacing.x;
        const float contentH = rows * cellSize.y + (rows - 1) * spacing.y;
        // Content larger than the rect makes this shift negative, and it then sticks out equally
        // on both sides.
        const float x0 = left + (centerContent ? (innerW - contentW) * 0.5f : 0.f);
        const float y0 = top - (centerContent ? (innerH - contentH) * 0.5f : 0.f);
        for (int i = 0; i < n; ++i) {
            const int col = i % cols, row = i / cols;
            const Vec2 center{x0 + col * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                              y0 - row * (cellSize.y + spacing.y) - cellSize.y * 0.5f};
            // A child that keeps its own size is centred in its cell and doesn't change the step
            // between cells.
            place(*items[i], center, controlChildSize ? cellSize : items[i]->size());
        }
        return;
    }

    const bool row = kind == LayoutKind::Row;
    std::vector<Vec2> sizes;
    float total = 0;
    for (Node* c : items) {
        Vec2 s = c->size();
        // Only the size across the direction of the row or column is set; along it each child
        // keeps its own.
        if (controlChildSize) (row ? s.y : s.x) = row ? innerH : innerW;
        sizes.push_back(s);
        total += row ? s.x : s.y;
    }
    total += (n - 1) * (row ? spacing.x : spacing.y);
    // The cursor is the leading edge of the next child: left for a row, top for a column. Three
    // children of 100 with gaps of 10 take 320, so in a width of 400 they start 40 in.
    float cursor = row ? left + (centerContent ? (innerW - total) * 0.5f : 0.f)
                       : top - (centerContent ? (innerH - total) * 0.5f : 0.f);
    for (int i = 0; i < n; ++i) {
        const Vec2 s = sizes[std::size_t(i)];
        Vec2 center;
        if (row) {
            // Across the row children are centred even when centerContent is off; a column does
            // the same.
            center = {cursor + s.x * 0.5f, paddingBottom + innerH * 0.5f};
            cursor += s.x + spacing.x;
        } else {
            center = {left + innerW * 0.5f, cursor - s.y * 0.5f};
            cursor -= s.y + spacing.y;
        }
        place(*items[std::size_t(i)], center, s);
    }
}

void LayoutGroup::onAttached() {
    layout();
}

// ---- Scene files ----

namespace {

using json = nlohmann::json;

void buildLayout(const json& j, Node& n, const std::string& where, SceneReader& r) {
    r.unknownKeys(j, {"kind", "cell", "spacing", "columns", "padding", "center", "controlSize"},
                  where + " layout");
    auto& lg = n.add<LayoutGroup>();
    r.choose<LayoutKind>(
        j, "kind",
        {{"grid", LayoutKind::Grid}, {"row", LayoutKind::Row}, {"column", LayoutKind::Column}},
        lg.kind, where + " layout");
    if (j.contains("cell"))
        lg.cellSize = r.vec2(j["cell"], where, "cell", SceneReader::kMaxLength, lg.cellSize);
    if (j.contains("spacing"))
        lg.spacing = r.vec2(j["spacing"], where, "spacing", SceneReader::kMaxLength, lg.spacing);
    // Zero or less means as many columns as fit.
    lg.columns = j.value("columns", 0);
    r.sides(j, "padding", {&lg.paddingLeft, &lg.paddingRight, &lg.paddingTop, &lg.paddingBottom},
            where + " layout");
    lg.centerContent = j.value("center", true);
    lg.controlChildSize = j.value("controlSize", true);
    // Run again here because the settings were read after the component was added.
    lg.layout();
}

}  // namespace

void addLayoutKind(WidgetKinds& kinds) {
    kinds.add("layout", buildLayout);
}

}  // namespace engine
