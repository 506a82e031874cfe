// Nodes: lookup, rect transform, weak handles and deferred destruction.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.hpp"
#include "tests/engine/Probe.hpp"

using namespace enginetest;
using engine::Handle;
using engine::Node;

namespace {

// Every test starts with the "Empty" scene and one node, "root", directly under the canvas. The
// scene owns the nodes; the tests hold plain pointers and references to them.
struct NodeTest : ::testing::Test, EngineFixture {
    Node* root = nullptr;
    void SetUp() override {
        ASSERT_TRUE(h->load("Empty"));
        root = &app().scene()->canvas().createChild("root");
    }
};

// Floats near 1900 lie about 0.0001 apart, so the tolerance leaves room for a few roundings along
// the transforms.
void expectNear(engine::Vec2 v, float x, float y) {
    EXPECT_NEAR(v.x, x, 1e-3f);
    EXPECT_NEAR(v.y, y, 1e-3f);
}

}  // namespace

TEST_F(NodeTest, LookupByNamePathAndIndex) {
    Node& a = root->createChild("a");
    Node& b = a.createChild("b");
    Node& c = root->createChild("c");
    c.setActive(false);
    Node& hidden = c.createChild("deep");
    EXPECT_EQ(root->find("a/b"), &b);
    EXPECT_EQ(root->find("a/x"), nullptr);
    EXPECT_EQ(root->child(1), &c);
    // Root has two children, a and c, since b belongs to a; an index past the last gives null.
    EXPECT_EQ(root->child(2), nullptr);
    EXPECT_EQ(app().scene()->findByName("deep"), &hidden);  // inactive ones are found too
    EXPECT_EQ(app().scene()->resolve("root/a/b"), &b);
    // A path need not begin at the canvas's own child: here it starts one level deeper.
    EXPECT_EQ(app().scene()->resolve("a/b"), &b);
    EXPECT_EQ(b.siblingIndex(), 0);
    // Hidden through its parent c alone; its own flag stays on, so showing c would show it again.
    EXPECT_FALSE(hidden.activeInHierarchy());
    EXPECT_TRUE(hidden.activeSelf());
}

TEST_F(NodeTest, RectTransformPlacesNodesInCanvasUnits) {
    // Canvas 1080 x 1920 (harness screen). Root stretched, child anchored top-left.
    root->rect().anchorMin = {0, 0};
    root->rect().anchorMax = {1, 1};
    // With the anchors at opposite corners, a zero delta makes root exactly as large as the
    // canvas.
    root->rect().sizeDelta = {0, 0};
    Node& child = root->createChild("child");
    child.rect().anchorMin = child.rect().anchorMax = {0, 1};
    child.rect().pivot = {0, 1};
    child.rect().anchoredPosition = {10, -20};
    child.rect().sizeDelta = {200, 100};
    engine::Rect r = child.worldRect();
    EXPECT_NEAR(r.x, 10, 1e-3);
    // Y grows upwards and a rect's y is its bottom edge: the pivot, at the top, lies at 1900, and
    // 100 of height below it gives 1800.
    EXPECT_NEAR(r.y, 1920 - 20 - 100, 1e-3);
    EXPECT_NEAR(r.w, 200, 1e-3);
    expectNear(child.worldPosition(), 10, 1900);

    // A parent's scale shrinks its children about its pivot (the canvas centre).
    root->rect().scale = {0.5f, 0.5f};
    r = child.worldRect();
    EXPECT_NEAR(r.w, 100, 1e-3);
    // Halving the distance to the centre gives x = 540 - 265 = 275 and y = 960 + 470 = 1430.
    expectNear(child.worldPosition(), 540 + (10 - 540) * 0.5f, 960 + (1900 - 960) * 0.5f);

    // Rotation turns the hit area with it.
    root->rect().scale = {1, 1};
    Node& bar = root->createChild("bar");
    // Centred on 540, 960, it spans 340 to 740 across and 940 to 980 up. After the quarter turn it
    // spans 760 to 1160 up, so x = 690 falls outside and y = 1110 inside.
    bar.rect().sizeDelta = {400, 40};
    EXPECT_TRUE(bar.containsPoint({540 + 150, 960}));
    bar.rect().rotation = 90;
    EXPECT_FALSE(bar.containsPoint({540 + 150, 960}));
    EXPECT_TRUE(bar.containsPoint({540, 960 + 150}));
    bar.rect().scale = {0, 0};
    // Scaled to nothing, it covers no point, not even its own centre.
    EXPECT_FALSE(bar.containsPoint({540, 960}));
}

TEST_F(NodeTest, SetWorldPositionLandsThePivotThroughScaledAndRotatedParents) {
    struct Case {
        engine::Vec2 scale;
        float rotation;
    };
    // No change, uneven scale, a quarter turn, and uneven scale with a slanted turn, where each
    // world coordinate depends on both local ones.
    for (const Case& c :
         {Case{{1, 1}, 0}, Case{{0.5f, 2}, 0}, Case{{1.5f, 1.5f}, 90}, Case{{0.8f, 0.6f}, 33}}) {
        SCOPED_TRACE(testing::Message() << c.scale.x << "x" << c.scale.y << " r" << c.rotation);
        root->rect().scale = c.scale;
        root->rect().rotation = c.rotation;
        Node& dot = root->createChild("dot");
        dot.rect().anchoredPosition = {-120, 75};
        dot.setWorldPosition({300, 1400});
        expectNear(dot.worldPosition(), 300, 1400);
        // Destruction waits for the end of a frame and none runs here, so the earlier dots are
        // still under root; each round uses the reference createChild gave it.
        dot.destroy();
    }
    // A parent scaled to nothing leaves the node where it is.
    root->rect().rotation = 0;
    root->rect().scale = {0, 1};
    Node& dot = root->createChild("dot");
    dot.rect().anchoredPosition = {5, 6};
    // With an x scale of 0 no local x can reach 300. The y could still be solved, but the node
    // keeps both of its coordinates.
    dot.setWorldPosition({300, 1400});
    expectNear(dot.rect().anchoredPosition, 5, 6);
}

TEST_F(NodeTest, DestructionWaitsForTheEndOfTheFrameThenHandlesReadNull) {
    Node& piece = root->createChild("piece");
    auto& probe = piece.add<Probe>();
    auto gone = std::make_shared<bool>(false);
    probe.destroyedFlag = gone;
    Handle<Node> node = piece.handle();
    Handle<Probe> behaviour = piece.getHandle<Probe>();
    // Leaves a call pending when the piece is destroyed, so the later frames can show that it does
    // not run on a destroyed behaviour.
    probe.Invoke("A", 0.f);

    bool seenDuringFrame = false;
    controller().onUpdate = [&] {
        // The update also runs in the later frames, when the handle reads null and must not be
        // followed.
        if (!node) return;
        node->destroy();
        // Taken right after destroy: the handle still resolves, the scene still finds the node and
        // its behaviour is not yet destroyed.
        seenDuringFrame = bool(node) && app().scene()->findByName("piece") && !*gone;
    };
    h->frames(1);
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_TRUE(*gone);
    EXPECT_FALSE(node);
    EXPECT_FALSE(behaviour);
    EXPECT_EQ(node.get(), nullptr);
    EXPECT_EQ(root->childCount(), 0u);
    h->frames(2);  // its delayed call went with it
}

TEST_F(NodeTest, BehaviourLifecycleOrder) {
    Node& n = root->createChild("n");
    auto& p = n.add<Probe>();
    EXPECT_EQ(p.calls, (std::vector<std::string>{"Awake"}));  // Awake when created
    n.setActive(false);
    h->frames(2);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"Awake"}));  // no Start while hidden
    n.setActive(true);
    h->frames(1);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"Awake", "Start"}));
    // The frame that runs Start also runs the first update.
    EXPECT_EQ(p.updates, 1);
    p.enabled = false;
    h->frames(1);
    EXPECT_EQ(p.updates, 1);
}

TEST_F(NodeTest, MovingUnderAnotherParentKeepsTheTreeSound) {
    Node& a = root->createChild("a");
    Node& b = root->createChild("b");
    b.setParent(&a);
    EXPECT_EQ(b.parent(), &a);
    // Moving b took it out of root's list, which leaves only a.
    EXPECT_EQ(root->childCount(), 1u);
    a.setParent(&b);  // a cycle is refused
    EXPECT_EQ(a.parent(), root);
    // A null parent means the canvas, so the node stays in the scene.
    b.setParent(nullptr);
    EXPECT_EQ(b.parent(), &app().scene()->canvas());
}

TEST_F(NodeTest, CenterWhenRoomCentresTallParentsAndKeepsPlaceOnShortOnes) {
    // Top-anchored block 30 below the top of a parent of the given height; pivot at its top.
    struct Case {
        float parentHeight, blockScale, expectedTop;
    };
    const Case cases[] = {
        {2000, 1.f, 1000 + 500},   // room: centred
        {2000, 0.5f, 1000 + 250},  // the scaled height is centred
        {1000, 1.f, 1000 - 30},    // taller than the parent: keeps its place
        {1040, 1.f, 1040 - 30},    // centring would lift it above its place
    };
    // Centring leaves half the spare height above the block, and applies only where that is more
    // than its own 30. At 2000 the gap is 500, or 750 at half scale, for tops of 1500 and 1250; at
    // 1040 it would be 20, so the block stays at 1010.
    for (const Case& c : cases) {
        root->rect().sizeDelta = {1080, c.parentHeight};
        root->rect().anchoredPosition = {0, 0};
        // Pivot and anchor at the bottom put root's lower edge at 0, so its top is at parentHeight
        // and the expected tops can be read as plain heights.
        root->rect().pivot = {0.5f, 0};
        root->rect().anchorMin = root->rect().anchorMax = {0.5f, 0};
        Node& block = root->createChild("block");
        block.rect().anchorMin = block.rect().anchorMax = block.rect().pivot = {0.5f, 1};
        block.rect().anchoredPosition = {0, -30};
        block.rect().sizeDelta = {1000, 1000};
        block.rect().scale = {c.blockScale, c.blockScale};
        block.rect().centerWhenRoom = true;
        EXPECT_NEAR(block.worldPosition().y, c.expectedTop, 1e-3) << c.parentHeight;
        block.rect().centerWhenRoom = false;
        // Without the flag the scale does not matter: the pivot is the block's top edge, which
        // scaling leaves in place.
        EXPECT_NEAR(block.worldPosition().y, c.parentHeight - 30, 1e-3) << c.parentHeight;
    }
}

// Numbers a float holds can still overflow once multiplied together: a rect stays finite
// (and equal to itself) whatever the transforms hold.
TEST_F(NodeTest, LayoutStaysFiniteWhateverTheNumbers) {
    Node* parent = root;
    for (int depth = 0; depth < 8; ++depth) {
        parent = &parent->createChild("n" + std::to_string(depth));
        // Four levels multiply to 1e40, already past a float's largest value of about 3.4e38, and
        // the size times one scale is too. The negative y adds infinities of both signs, whose sum
        // would be NaN.
        parent->rect().scale = {1e10f, -1e10f};
        parent->rect().sizeDelta = {3e38f, 3e38f};
    }
    parent->rect().pivot = {3.4e38f, 1};
    parent->rect().anchoredPosition = {-3e38f, 3e38f};
    // Walks from the deepest node up to, but not including, root, so levels with mild and with
    // extreme products are both checked.
    for (Node* n = parent; n != root; n = n->parent()) {
        const engine::Rect r = n->worldRect();
        for (float v : {r.x, r.y, r.w, r.h}) EXPECT_TRUE(std::isfinite(v)) << n->name();
        const engine::Affine t = n->worldTransform();
        for (float v : {t.a, t.b, t.c, t.d, t.tx, t.ty}) EXPECT_TRUE(std::isfinite(v)) << n->name();
        const engine::Vec2 s = n->size();
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << n->name();
    }
}
