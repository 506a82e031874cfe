/*
 * Gathers the centres of the tappable buttons in a subtree, then taps one picked by `random`
 * through hit testing, so a node lying on top can still take it.
 */
#include "tests/testkit/Player.hpp"

#include <vector>

#include "engine/ui/Button.hpp"

namespace quivela::test {

namespace {

void tappable(engine::Node& node, std::vector<engine::Vec2>& out) {
    // Returning here skips the children too, whose own activeSelf() may still be true.
    if (!node.activeSelf()) return;
    if (auto* b = node.get<engine::Button>(); b && b->interactable && b->action != "BotonPause") {
        const engine::Rect r = node.worldRect();
        out.push_back({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    for (const auto& c : node.children()) tappable(*c, out);
}

}  // namespace

bool tapRandomButton(Harness& h, engine::Node& board, engine::Random& random) {
    std::vector<engine::Vec2> at;
    tappable(board, at);
    if (at.empty()) return false;
    h.tapAt(at[random.range(0, static_cast<int>(at.size()))]);
    return true;
}

}  // namespace quivela::test
