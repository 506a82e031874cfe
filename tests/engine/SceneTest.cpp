// Scene files: loading, includes, field binding, deferred loads, what lives on, the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/SceneCheck.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/Probe.hpp"

using namespace enginetest;
using engine::Handle;
using engine::Node;

namespace {

// Runs scene files through the whole loading path: JSON text registered with scene() is loaded
// through the harness or app().loadScene(), and the tests then look at the nodes, bound handles,
// log and current scene name. SetUp gives each test the Menu class, a shared include and two
// scenes, so a test adds just the files it needs. Menu is both controller and recorder: pressed
// buttons reach its methods by name, and its members hold what arrived. checkScene() is tested
// beside loading and returns its findings as strings. Node pointers and controller references
// belong to the loaded scene, so they must be fetched again after a load, while handles turn
// empty.
class Menu : public engine::Behaviour {
public:
    Menu() {
        // The string is the name a scene file uses. Menu's "fields" entry sends panelInicio to the
        // node "panel"; titulo and botones have no entry and are found through nodes that bear the
        // field's own name.
        field("panelInicio", panelInicio);
        field("titulo", titulo);
        // The third argument makes the field optional. No node in the Menu scene is called
        // "opcional", yet the scene loads and checks without complaint and the handle stays empty.
        field("opcional", opcional, true);
        // A list field takes the children of the matching node in file order, so botones[0] is
        // "uno" and botones[1] is "dos".
        fieldList("botones", botones);
        method("Jugar", [this] { ++jugar; });
        method("Elegir", [this](const engine::MethodArgs& a) {
            // Joins the button's "arg" with the name of the node that was pressed: pressing "dos"
            // gives "2@dos". Without a sender the part after the @ stays empty.
            elegido = a.text + "@" + (a.sender ? a.sender->name() : "");
        });
        method("Salir", [this] {
            app().loadScene("Other");
            ++jugar;  // still alive: the load waits until this method returns
        });
    }
    Handle<Node> panelInicio;
    Handle<engine::Text> titulo;
    Handle<engine::Image> opcional;
    std::vector<Handle<Node>> botones;
    int jugar = 0;
    std::string elegido;
};

// Meant to be included, so it names no controller; "Jugar" is looked up on the controller of the
// scene that includes it. The empty "image" on botonJugar matters: a button whose only graphic is
// a text gets no taps, which the check reports as "no finger".
const char* kPanels = R"({"nodes": [
  {"name": "panel", "stretch": true, "image": {"color": "#FF8A3D80", "slice": [10, 20, 30, 0]},
   "children": [
     {"name": "titulo", "text": {"text": "base", "color": [0.2, 0.2, 0.2, 1]}},
     {"name": "botonJugar", "size": [200, 120], "image": {}, "button": {"action": "Jugar"}}
   ]}
]})";

// Shows the two ways to alter an include: "set" overrides keys of a node found by name, and
// "append" adds children to one. Here titulo's "base" text is replaced and panel gains "extra"
// beside its own two children.
const char* kMenu = R"({
  "controller": "Menu",
  "fields": {"panelInicio": "panel"},
  "nodes": [
    {"include": "comun/Paneles",
     "set": {"titulo": {"text": {"text": "set by the scene"}}},
     "append": {"panel": [{"name": "extra"}]}},
    {"name": "botones", "children": [
      {"name": "uno", "button": {"action": "Elegir", "arg": "1"}},
      {"name": "dos", "button": {"action": "Elegir", "arg": "2"}}
    ]}
  ]
})";

struct SceneTest : ::testing::Test, EngineFixture {
    void SetUp() override {
        app().registry().add<Menu>("Menu");
        scene("comun/Paneles", kPanels);
        scene("Menu", kMenu);
        scene("Other", R"({"controller": "Probe", "nodes": [{"name": "otro"}]})");
    }
    // The cast is unchecked, so call this only while a scene with the Menu controller is loaded;
    // under "Other" the controller is a Probe. The reference ends with that scene.
    Menu& menu() { return *static_cast<Menu*>(app().scene()->controller()); }
};

}  // namespace

TEST_F(SceneTest, LoadBuildsTreeIncludesAndBindsFields) {
    ASSERT_TRUE(h->load("Menu"));
    // Other log lines are tolerated; one that mentions "scene Menu" means the loader complained
    // about this file.
    EXPECT_TRUE(app().log().lines().empty() || !app().log().contains("scene Menu"));
    Menu& m = menu();
    EXPECT_EQ(m.panelInicio.get(), h->node("panel"));
    ASSERT_TRUE(m.titulo);
    EXPECT_EQ(m.titulo->text(), "set by the scene");
    EXPECT_FALSE(m.opcional);
    ASSERT_EQ(m.botones.size(), 2u);
    EXPECT_EQ(m.botones[1]->name(), "dos");
    EXPECT_NE(h->node("panel/extra"), nullptr);
    auto* img = h->get<engine::Image>("panel");
    // The hex colour is read as RGBA: FF, 8A, 3D, 80 become 255, 138, 61, 128.
    EXPECT_EQ(img->color.to8(), (engine::Color8{255, 138, 61, 128}));
    // Pins the order of the four "slice" numbers as left, right, top, bottom, which differs from
    // the clockwise order CSS uses.
    EXPECT_EQ((std::array{img->slice.left, img->slice.right, img->slice.top, img->slice.bottom}),
              (std::array{10.f, 20.f, 30.f, 0.f}));
    // The panel gives no size; "stretch" makes it take its parent's width.
    EXPECT_NEAR(h->node("panel")->worldRect().w, 1080, 1e-3);
    EXPECT_EQ(app().sceneName(), "Menu");
}

TEST_F(SceneTest, ButtonsCallControllerMethodsWithSenderAndText) {
    ASSERT_TRUE(h->load("Menu"));
    EXPECT_TRUE(h->press("botonJugar"));
    EXPECT_EQ(menu().jugar, 1);
    EXPECT_TRUE(h->press("botones/dos"));
    EXPECT_EQ(menu().elegido, "2@dos");
    // A disabled button must make press() return false and leave the controller alone, hence the
    // count still at 1 at the end.
    h->get<engine::Button>("botonJugar")->interactable = false;
    EXPECT_FALSE(h->press("botonJugar"));
    EXPECT_FALSE(h->press("nadie"));
    EXPECT_EQ(menu().jugar, 1);
}

TEST_F(SceneTest, LoadAskedDuringAFrameHappensAtItsEndAndKeepsWhatLivesOn) {
    ASSERT_TRUE(h->load("Menu"));
    // Built at run time under the canvas, so it would go with the scene if it were not kept.
    Node& keeper = app().scene()->canvas().createChild("keeper");
    auto& kept = keeper.createChild("inner").add<Probe>();
    app().keepAcrossLoads(*keeper.child(0));         // keeps its root, "keeper"
    app().keepAcrossLoads(app().scene()->canvas());  // refused: the canvas is the scene
    EXPECT_TRUE(app().log().contains("keepAcrossLoads"));
    // A handle rather than a pointer, so that the test can ask after the load whether the node is
    // gone.
    Handle<Node> panel = h->node("panel")->handle();

    std::string sceneDuringUpdate;
    kept.onUpdate = [&] {
        // Asks for the load once. The kept Probe goes on updating in the new scene, and without
        // this guard its next update would load "Other" again.
        if (sceneDuringUpdate.empty()) {
            app().loadScene("Other");
            // Read straight after the request, which proves that the scene does not change in the
            // middle of an update.
            sceneDuringUpdate = app().sceneName();
        }
    };
    h->frames(1);
    EXPECT_EQ(sceneDuringUpdate, "Menu");
    EXPECT_EQ(app().sceneName(), "Other");
    EXPECT_FALSE(panel);
    // The same address, so the kept node was carried over and not rebuilt.
    EXPECT_EQ(h->node("keeper"), &keeper);
    EXPECT_EQ(kept.count("OnDestroy"), 0);
    EXPECT_NE(h->node("otro"), nullptr);
    const int before = kept.updates;
    h->frames(1);
    // Exactly one more update per frame: a kept behaviour is neither dropped from the update list
    // nor entered twice.
    EXPECT_EQ(kept.updates, before + 1);
}

// Salir writes to its own controller after asking for the load. If the load ran at once, that
// write would land in a destroyed object.
TEST_F(SceneTest, ButtonThatLoadsASceneFinishesItsCallFirst) {
    ASSERT_TRUE(h->load("Menu"));
    auto& salir = h->node("panel")->createChild("salir").add<engine::Button>();
    salir.action = "Salir";
    EXPECT_TRUE(h->press("panel/salir"));
    EXPECT_EQ(app().sceneName(), "Other");
    // The first press left the Menu scene, so it is loaded again before the method is called by
    // name, this time without a button.
    ASSERT_TRUE(h->load("Menu"));
    EXPECT_TRUE(h->call("Salir"));
    EXPECT_EQ(app().sceneName(), "Other");
    EXPECT_FALSE(h->call("Salir"));  // Other's controller has no such method
}

TEST_F(SceneTest, UnknownOrBrokenSceneKeepsTheCurrentOne) {
    ASSERT_TRUE(h->load("Menu"));
    Handle<Node> panel = h->node("panel")->handle();
    EXPECT_FALSE(h->load("NoSuchScene"));
    EXPECT_TRUE(app().log().contains("NoSuchScene"));
    scene("Broken", "{ not json");
    EXPECT_FALSE(h->load("Broken"));
    // "Menu" exists, but a name that climbs out of the scene folder is refused all the same.
    EXPECT_FALSE(h->load("../Menu"));
    EXPECT_EQ(app().sceneName(), "Menu");
    EXPECT_TRUE(panel);
    // Loads can wait for the end of a frame, so one frame is run to show that no failed request
    // was left pending.
    h->frames(1);
    EXPECT_TRUE(panel);
}

TEST_F(SceneTest, CheckReportsEveryFaultOfASceneFile) {
    ASSERT_TRUE(h->load("Empty"));
    // The baseline: a sound scene gives an empty list, so the findings below come from the faults
    // in the file.
    EXPECT_EQ(engine::checkScene(app(), "Menu"), std::vector<std::string>{});
    // Node "c" is the control among the faults: its action "A" is not on Menu but on the Probe of
    // its target "holder", and must not be reported.
    scene("Faulty", R"({
      "controller": "Menu",
      "fields": {"panelInicio": "nowhere", "sinCampo": "panel"},
      "nodes": [
        {"name": "titulo", "image": {"colour": [1, 1, 1, 1]}},
        {"name": "b", "button": {"action": "NoExiste"}},
        {"name": "c", "button": {"action": "A", "target": "holder"}},
        {"name": "holder", "behaviours": [{"class": "Probe"}, {"class": "Ghost"}]},
        {"name": "typo", "positon": [0, 0]},
        {"name": "mudo", "text": {"text": "Jugar"}, "button": {"action": "Jugar"}},
        {"include": "comun/Missing"}
      ]})");
    const auto problems = engine::checkScene(app(), "Faulty");
    // Looks for a fragment in any of the messages, so neither their order nor their full wording
    // is pinned. The quotes in fragments such as "\"A\"" keep a short name from matching inside
    // other words.
    auto has = [&](const std::string& fragment) {
        for (auto& p : problems)
            if (p.find(fragment) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("\"panelInicio\"")) << "field with a path to nowhere";
    EXPECT_TRUE(has("\"titulo\"")) << "node without the Text the field needs";
    EXPECT_TRUE(has("sinCampo")) << "binding for an undeclared field";
    EXPECT_TRUE(has("\"colour\"")) << "unknown key in a component";
    EXPECT_TRUE(has("NoExiste")) << "button action missing on the controller";
    EXPECT_FALSE(has("\"A\"")) << "target with the method is fine";
    EXPECT_TRUE(has("Ghost")) << "unknown behaviour class";
    EXPECT_TRUE(has("\"positon\"")) << "typo in a node key";
    EXPECT_TRUE(has("comun/Missing")) << "missing include";
    EXPECT_TRUE(has("\"mudo\" button: no finger")) << "button whose only text lets taps pass";
    // Checking runs nothing and leaves the running scene alone.
    EXPECT_EQ(app().scene()->name(), "Empty");
}

TEST_F(SceneTest, RunTimePiecesWithCallbacks) {
    ASSERT_TRUE(h->load("Menu"));
    Node& board = *h->node("panel");
    std::vector<std::string> pressed;
    for (const char* name : {"p1", "p2"}) {
        Node& piece = board.createChild(name);
        piece.add<engine::Image>().sprite = std::string("Imagenes/Juegos/COMUN/") + name;
        // The callback gets the pressed node as its argument, so both pieces can share one body.
        // It holds `pressed` by reference, which must outlive any press.
        piece.add<engine::Button>().onClick = [&](Node& n) { pressed.push_back(n.name()); };
    }
    EXPECT_TRUE(h->press("panel/p2"));
    EXPECT_EQ(pressed, (std::vector<std::string>{"p2"}));
    // spriteName() gives the last part of the path: "Imagenes/Juegos/COMUN/p1" reads as "p1".
    EXPECT_EQ(h->get<engine::Image>("p1")->spriteName(), "p1");
}

namespace {

// Records whether its claim to the shared place succeeded; a claim fails while an earlier instance
// is alive.
class Unico : public engine::Behaviour {
public:
    void Awake() override { claimed = app().claimShared(*this); }
    bool claimed = false;
};

}  // namespace

TEST_F(SceneTest, SharedInstanceIsWeakAndFreedWithItsScene) {
    app().registry().add<Unico>("Unico");
    scene("ConUnico", R"({"controller": "Unico", "nodes": [{"name": "otro",
                          "behaviours": [{"class": "Unico"}]}]})");
    ASSERT_TRUE(h->load("ConUnico"));
    auto first = app().shared<Unico>();
    ASSERT_TRUE(first);
    // The scene holds two Unico, and the controller wins the place, so it must wake before the
    // behaviours on nodes.
    EXPECT_EQ(first.get(), app().scene()->controller());
    EXPECT_FALSE(h->get<Unico>("otro")->claimed);  // the first one is still alive
    ASSERT_TRUE(h->load("ConUnico"));              // same scene again: a fresh controller
    // The old controller is gone and the new one holds the place, so the first must have given it
    // up before the second woke.
    EXPECT_FALSE(first);
    EXPECT_EQ(app().shared<Unico>().get(), app().scene()->controller());
    ASSERT_TRUE(h->load("Other"));
    EXPECT_FALSE(app().shared<Unico>());
}

// A value past what a float holds would read as infinity and never let the auto size settle.
TEST_F(SceneTest, NumbersBeyondAFloatAreRefusedWithTheirNode) {
    // The largest float is about 3.4e38, so 1e39 is a valid JSON number that no float can hold.
    scene("Huge", R"({"nodes": [
      {"name": "titulo", "size": [400, 100], "text": {"text": "Hola", "autoSize": [10, 1e39]}},
      {"name": "grande", "text": {"text": "x", "size": 1e39}},
      {"name": "lejos", "pos": [1e39, 0]}
    ]})");
    const auto problems = engine::checkScene(app(), "Huge");
    const char* expected[] = {"node \"titulo\" text: \"autoSize\" must be",
                              "node \"grande\" text: \"size\" must be",
                              "node \"lejos\": \"pos\" must be"};
    for (const char* fragment : expected)
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            // Position 0, not merely found: the message has to open with the node it is about.
            return p.find(fragment) == 0;
        })) << fragment;
    // Refused values do not stop the load. The scene comes up without them, and the log repeats
    // the finding with the scene's name in front.
    ASSERT_TRUE(h->load("Huge"));
    EXPECT_TRUE(app().log().contains("scene Huge: node \"titulo\""));
    for (const char* name : {"titulo", "grande"})
        EXPECT_TRUE(std::isfinite(h->get<engine::Text>(name)->resolvedFontSize())) << name;
}

TEST_F(SceneTest, MalformedFilesGiveClearErrorsNeverACrash) {
    ASSERT_TRUE(h->load("Menu"));
    // Nearly all of these parse as JSON but have the wrong type, length or word somewhere; the
    // include cases also cover a file that includes itself.
    const char* cases[] = {
        R"({"nodes": [{"name": 5}]})",
        R"({"nodes": [{"name": "a", "children": {"b": 1}}]})",
        R"({"nodes": [{"name": "a", "pos": "left", "size": [1], "rotation": "x"}]})",
        R"({"nodes": [{"name": "a", "image": {"color": "#12"}, "text": {"size": "big"}}]})",
        R"({"nodes": [{"name": "a", "image": {"slice": [1, 2]}}]})",
        R"({"nodes": [{"name": "a", "image": {"slice": -3}}]})",
        R"({"nodes": [{"name": "a", "behaviours": {"class": "Probe"}}]})",
        R"({"nodes": [{"name": "a", "behaviours": [{"class": 3}]}]})",
        R"({"controller": "Menu", "fields": "panel", "nodes": []})",
        R"({"controller": 7, "nodes": [5, "x", null]})",
        R"({"nodes": [{"include": "comun/Paneles", "set": {"panel": 3}, "append": {"panel": {}}}]})",
        R"({"nodes": [{"include": "Loop"}]})",
        R"({"nodes": [{"name": "a", "animator": {"clips": {"c": {"tweens": [{"prop": "scale", "from": 1}]}}}}]})",
        R"({"nodes": [{"name": "a", "layout": {"kind": "spiral", "padding": 3}}]})",
        R"([1, 2, 3])",
    };
    // Must be registered before the cases run, or the one that includes "Loop" would merely test a
    // missing file.
    scene("Loop", R"({"nodes": [{"include": "Loop"}]})");
    int i = 0;
    for (const char* text : cases) {
        const std::string name = "Bad" + std::to_string(i++);
        scene(name, text);
        EXPECT_FALSE(engine::checkScene(app(), name).empty()) << text;
        app().loadScene(name);  // loads what it can, or stays; never crashes
        h->frames(1);
        // Goes back to a good scene each time, which also shows that the bad file left the
        // application able to load.
        ASSERT_TRUE(h->load("Menu"));
    }
}

// Numbers a float holds but whose layout leaves the finite range (a pivot of 3.4e38 times a
// width is infinite, and infinity minus infinity is NaN) are refused with their node, and
// the node keeps the default in their place.
TEST_F(SceneTest, NumbersBeyondTheLayoutBoundsAreRefusedWithTheirNode) {
    // Each pair is a piece of node JSON and the words its report must contain. Apart from the two
    // 1e39 values, these numbers fit in a float, so it is the property's own range that refuses
    // them.
    const std::pair<const char*, const char*> cases[] = {
        {R"("pivot": [3.4e38, 1])", "\"pivot\" must be"},
        {R"("anchorMin": [0, -1e18])", "\"anchorMin\" must be"},
        {R"("anchorMax": [1e6, 1])", "\"anchorMax\" must be"},
        {R"("pos": [0, 1e18])", "\"pos\" must be"},
        {R"("size": [3.4e38, 10])", "\"size\" must be"},
        {R"("scale": [1e6, 1])", "\"scale\" must be"},
        {R"("rotation": 1e39)", "\"rotation\" must be"},
        {R"("text": {"text": "a", "autoSize": [1, 1e18]})", "\"autoSize\" must be"},
        {R"("text": {"text": "a", "size": 1e6})", "\"size\" must be"},
        {R"("text": {"text": "a", "margin": [0, 0, 0, 1e30]})", "\"margin\" must be"},
        {R"("layout": {"kind": "grid", "cell": [1e30, 1]})", "\"cell\" must be"},
        {R"("layout": {"kind": "row", "padding": [1e30, 0, 0, 0]})", "\"padding\" must be"},
        {R"("animator": {"clips": {"c": {"tweens": [{"prop": "scale", "from": [1, 1],
             "to": [1e18, 1]}]}}})",
         "tween values must be"},
        {R"("animator": {"clips": {"c": {"tweens": [{"prop": "position", "from": [0, 0],
             "to": [0, 1], "duration": 1e39}]}}})",
         "\"duration\" must be"},
    };
    int i = 0;
    for (const auto& c : cases) {
        // Named copies: clang 14 (the browser build's) cannot capture a structured binding.
        const std::string part = c.first, fragment = c.second;
        const std::string name = "Lejos" + std::to_string(i++);
        // The piece is spliced in as further keys of the node, giving for example {"nodes":
        // [{"name": "raro", "pos": [0, 1e18]}]}, so it must not bring braces of its own around it.
        scene(name, std::string(R"({"nodes": [{"name": "raro", )") + part + "}]}");
        const auto problems = engine::checkScene(app(), name);
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            // Both conditions apply to the same message, so a report that names the node but
            // another key does not count.
            return p.find("node \"raro\"") == 0 && p.find(fragment) != std::string::npos;
        })) << part;
        ASSERT_TRUE(h->load(name)) << part;
        // One bad input can spoil position and size separately, so all four numbers are tested.
        const engine::Rect r = h->node("raro")->worldRect();
        EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) &&
                    std::isfinite(r.h))
            << part;
    }
}

// A node tree deeper than the loader allows is refused with its file, before it is built.
TEST_F(SceneTest, ASceneNestedTooDeepIsRefusedWithItsFile) {
    // Builds nodes nested one inside the other by writing all openings and then as many closings;
    // chain(1) is a single node with an empty child list.
    const auto chain = [](int depth) {
        std::string text = R"({"nodes": [)";
        for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
        for (int i = 0; i < depth; ++i) text += "]}";
        return text + "]}";
    };
    ASSERT_TRUE(h->load("Menu"));
    scene("Hondo", chain(1000));
    const auto problems = engine::checkScene(app(), "Hondo");
    // One report for the whole file, not one per level; the assertion also guards the index below.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Hondo.json is nested deeper than 64 nodes"), std::string::npos)
        << problems[0];
    app().loadScene("Hondo");
    EXPECT_EQ(app().sceneName(), "Menu");

    // Within the text's bound but past the node limit (an include can add its own depth):
    // the deeper nodes are left out, with their place named.
    scene("AlLimite", chain(70));
    // Six levels lie past the limit of 64, yet a single report covers them, since the cut is made
    // once at the top of what is left out.
    const auto cut = engine::checkScene(app(), "AlLimite");
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_NE(cut[0].find("nested deeper than 64 nodes; left out"), std::string::npos) << cut[0];
}
