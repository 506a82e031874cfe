// Widgets: taps and what blocks them, layout groups, animators, texts, images, audio.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.hpp"
#include "engine/core/SceneReader.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toast.hpp"
#include "tests/engine/Probe.hpp"

using namespace enginetest;
using engine::Node;
using engine::Vec2;

namespace {

// Cards at the canvas centre (540, 960); each case adds something over or inside them.
const char* kBoard = R"({
  "controller": "Probe",
  "nodes": [
    {"name": "card", "size": [300, 300], "image": {"color": [1, 1, 1, 1]},
     "button": {"action": "A"},
     "children": [
       {"name": "picture", "stretch": true, "image": {"sprite": "Imagenes/x", "raycast": false}},
       {"name": "label", "stretch": true, "text": {"text": "hola"}}
     ]},
    {"name": "ghost", "size": [300, 300], "image": {"color": [1, 1, 1, 0]}, "active": false},
    {"name": "piece", "pos": [350, 0], "size": [150, 150], "image": {},
     "button": {"action": "C", "pressOnDown": true}},
    {"name": "locked", "pos": [0, 600], "size": [200, 200], "image": {},
     "button": {"action": "B", "interactable": false}},
    {"name": "grid", "size": [600, 400], "pos": [0, -600],
     "layout": {"kind": "grid", "cell": [100, 100], "spacing": [20, 20], "columns": 3},
     "children": [{"name": "g0"}, {"name": "g1"}, {"name": "g2", "active": false}, {"name": "g3"}]},
    {"name": "pop", "text": {"text": "0"},
     "animator": {"clips": {
       "Sube": {"end": "reset", "tweens": [{"prop": "scale", "from": [1, 1], "to": [2, 2], "duration": 0.2, "ease": "linear"}]},
       "Queda": {"tweens": [{"prop": "position", "from": [0, 0], "to": [0, 100], "duration": 0.2},
                            {"prop": "alpha", "from": 1, "to": 0, "duration": 0.1, "delay": 0.1}]},
       "Gira": {"end": "loop", "tweens": [{"prop": "rotation", "from": 0, "to": 360, "duration": 1, "ease": "linear"}]}}}}
  ]})";

// gtest builds a new fixture for each test, so a node hidden, a time scale changed or a window
// resized in one test does not reach the next. p points into the loaded scene and goes stale when
// a test loads the board again.
struct WidgetTest : ::testing::Test, EngineFixture {
    Probe* p = nullptr;
    void SetUp() override {
        scene("Board", kBoard);
        ASSERT_TRUE(h->load("Board"));
        p = &controller();
        // Cleared after the load, because the tests compare the whole list of calls and anything
        // recorded while the scene started would be counted as a tap.
        p->calls.clear();
    }
};

// In canvas units with y up: half of the 1080 x 1920 canvas that the harness window gives. The
// card covers x 390 to 690 and y 810 to 1110 around it.
const Vec2 kCentre{540, 960};

}  // namespace

TEST_F(WidgetTest, TapGoesToTheHitNodesOwnButtonThroughPicturesWithRaycastOff) {
    EXPECT_EQ(h->tapAt(kCentre).get(), h->node("card"));
    EXPECT_EQ(p->calls, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(h->tap("card"));
    EXPECT_EQ(h->tapAt({10, 10}).get(), nullptr);  // nothing there
}

// A tap whose button destroys its own node: the handle returned reads as empty once the
// frame has destroyed it, never as freed memory.
TEST_F(WidgetTest, TheNodeATapDestroyedReadsAsGone) {
    h->get<engine::Button>("card")->onClick = [](engine::Node& n) { n.destroy(); };
    const engine::Handle<engine::Node> taken = h->tapAt(kCentre);
    EXPECT_EQ(taken.get(), h->node("card")) << "still there until the end of the frame";
    h->frames(1);
    EXPECT_EQ(taken.get(), nullptr);
}

TEST_F(WidgetTest, ImageWithoutButtonOnTopBlocksEvenWhenTransparent) {
    h->node("ghost")->setActive(true);
    EXPECT_EQ(h->tapAt(kCentre).get(), h->node("ghost"));
    EXPECT_FALSE(h->tap("card"));
    EXPECT_TRUE(p->calls.empty());
    h->node("ghost")->setActive(false);  // hidden nodes take no taps
    EXPECT_TRUE(h->tap("card"));
}

TEST_F(WidgetTest, TextThatCatchesTapsBlocksItsCard) {
    h->get<engine::Text>("label")->raycastTarget = true;
    EXPECT_EQ(h->tapAt(kCentre).get(), h->node("label"));
    EXPECT_TRUE(p->calls.empty());
}

TEST_F(WidgetTest, NonInteractableButtonSwallowsTheTapWithoutCalling) {
    EXPECT_EQ(h->tapAt({540, 1560}).get(), h->node("locked"));
    EXPECT_FALSE(h->press("locked"));
    EXPECT_TRUE(p->calls.empty());
}

TEST_F(WidgetTest, ScreenPixelsMapToCanvasUnitsYUp) {
    // Harness screen 1080 x 1920 pixels: a pixel near the top is near the canvas top.
    EXPECT_EQ(app().tapScreen({540, 960}).get(), h->node("card"));
    EXPECT_EQ(app().tapScreen({540, 1920 - 1560}).get(), h->node("locked"));
}

// A button acts when the finger lifts on it; a piece that presses on touch-down acts at once
// and not again. (Harness window: 1080 x 1920 pixels, the canvas itself.)
TEST_F(WidgetTest, AButtonActsWhenTheFingerLiftsOnIt) {
    const Vec2 onCard{540, 960}, offCard{100, 960}, onPiece{890, 960};
    struct Step {
        char kind;  // 'd' down, 'm' move, 'u' up
        Vec2 at;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"down and up on the card", {{'d', onCard}, {'u', onCard}}, {"A"}},
        {"held down: nothing yet", {{'d', onCard}}, {}},
        {"slid off, lifted outside", {{'d', onCard}, {'m', offCard}, {'u', offCard}}, {}},
        {"lifted outside without a move", {{'d', onCard}, {'u', offCard}}, {}},
        {"slid off and back", {{'d', onCard}, {'m', offCard}, {'m', onCard}, {'u', onCard}}, {"A"}},
        {"down outside, lifted on the card", {{'d', offCard}, {'m', onCard}, {'u', onCard}}, {}},
        {"went down on the card, lifted on the piece", {{'d', onCard}, {'u', onPiece}}, {}},
        {"a piece acts on the way down", {{'d', onPiece}}, {"C"}},
        {"and not again when it lifts", {{'d', onPiece}, {'m', offCard}, {'u', onPiece}}, {"C"}},
        {"a locked button does nothing", {{'d', {540, 360}}, {'u', {540, 360}}}, {}},
    };
    for (const Case& c : cases) {
        p->calls.clear();
        for (const Step& s : c.steps) {
            if (s.kind == 'd') app().pointerDown(s.at);
            if (s.kind == 'm') app().pointerMove(s.at);
            if (s.kind == 'u') app().pointerUp(s.at);
        }
        EXPECT_EQ(p->calls, c.calls) << c.what;
        app().pointerCancel();
    }
}

TEST_F(WidgetTest, AButtonLooksPressedWhileTheFingerIsOnIt) {
    auto* b = h->get<engine::Button>("card");
    EXPECT_EQ(app().pointerDown({540, 960}).get(), h->node("card"));
    h->advance(1.f);
    EXPECT_TRUE(b->showsPressed()) << "still down after a second";
    app().pointerMove({100, 960});
    EXPECT_FALSE(b->showsPressed()) << "slid off";
    app().pointerMove({560, 980});
    EXPECT_TRUE(b->showsPressed()) << "back on it";
    app().pointerUp({560, 980});
    EXPECT_FALSE(b->held);
    h->advance(0.5f);
    EXPECT_FALSE(b->showsPressed());
    // A tap (down and up at once) shows the look only briefly; a finger down on nothing holds
    // nothing.
    app().tapScreen({540, 960});
    EXPECT_TRUE(b->showsPressed());
    h->advance(0.5f);
    EXPECT_FALSE(b->showsPressed());
    EXPECT_EQ(app().pointerDown({5, 5}).get(), nullptr);
    app().pointerUp({5, 5});
}

TEST_F(WidgetTest, WideWindowsShowTheCanvasInACentredThreeByFourBand) {
    struct Case {
        Vec2 window, canvas;
        float bandLeft, bandWidth;  // pixels
    };
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}, 0, 1080},  // portrait: the whole window
        {{900, 1200}, {1080, 1440}, 0, 900},    // exactly 3:4
        {{1024, 1024}, {1080, 1440}, 128, 768}, {{1920, 1080}, {1080, 1440}, 555, 810},
        {{900, 600}, {1080, 1440}, 225, 450},
    };
    for (const auto& c : cases) {
        app().device().screenSize = c.window;
        EXPECT_EQ(app().canvasSize(), c.canvas) << c.window.x << "x" << c.window.y;
        // The card sits at the canvas centre, in the middle of the band.
        EXPECT_EQ(app().tapScreen({c.bandLeft + c.bandWidth / 2, c.window.y / 2}).get(),
                  h->node("card"));
        // A node off the centre, through the same transform.
        const float k = c.bandWidth / 1080.f;
        const Vec2 locked = h->node("locked")->worldRect().center();
        EXPECT_EQ(app().tapScreen({c.bandLeft + locked.x * k, c.window.y - locked.y * k}).get(),
                  h->node("locked"));
        if (c.bandLeft > 0) {  // the sides show the backdrop and take no taps
            EXPECT_EQ(app().tapScreen({c.bandLeft / 2, c.window.y / 2}).get(), nullptr);
        }
    }
}

// No frame runs between a change and the reading of a rectangle here: creating, showing or hiding
// a child must be reflected in the very next worldRect call.
TEST_F(WidgetTest, GridPlacesActiveChildrenInOrderAtOnce) {
    Node& grid = *h->node("grid");
    auto centre = [&](const char* n) { return h->node(n)->worldRect().center(); };
    // g2 is hidden: g0, g1, g3 fill the first row of 3 columns (100 + 20 spacing), centred.
    EXPECT_NEAR(centre("g0").x, 540 - 120, 1e-3);
    EXPECT_NEAR(centre("g1").x, 540, 1e-3);
    EXPECT_NEAR(centre("g3").x, 540 + 120, 1e-3);
    EXPECT_NEAR(centre("g3").y, centre("g0").y, 1e-3);

    // With g2 hidden this is the fourth active child, so it opens the second row under g0, one
    // step of 100 + 20 lower. It is given no size: the width of 100 comes from the grid's cell.
    Node& added = grid.createChild("g4");  // readable right after creation: second row
    EXPECT_NEAR(added.worldRect().center().x, centre("g0").x, 1e-3);
    EXPECT_NEAR(centre("g0").y - added.worldRect().center().y, 120, 1e-3);
    EXPECT_NEAR(added.worldRect().w, 100, 1e-3);

    // The order is now g0, g1, g2 in the first row and g3, g4 in the second. Showing g2 pushes the
    // later children one cell on instead of adding it at the end.
    h->node("g2")->setActive(true);  // takes its place in creation order
    EXPECT_NEAR(centre("g2").x, 540 + 120, 1e-3);
    EXPECT_NEAR(centre("g3").x, 540 - 120, 1e-3);
    EXPECT_NEAR(centre("g4").x, 540, 1e-3);
    EXPECT_NEAR(centre("g0").y - centre("g3").y, 120, 1e-3);
}

TEST_F(WidgetTest, RowAndColumnStackTheirChildren) {
    Node& row = app().scene()->canvas().createChild("row");
    row.rect().sizeDelta = {500, 100};
    auto& lg = row.add<engine::LayoutGroup>();
    lg.kind = engine::LayoutKind::Row;
    lg.spacing = {10, 0};
    // Both children ask for 100 x 50. The row keeps their widths, so r1 starts 100 + 10 spacing
    // after r0, but replaces the height of 50 with its own 100.
    for (const char* n : {"r0", "r1"}) row.createChild(n).rect().sizeDelta = {100, 50};
    EXPECT_NEAR(h->node("r1")->worldRect().x - h->node("r0")->worldRect().x, 110, 1e-3);
    EXPECT_NEAR(h->node("r0")->worldRect().h, 100, 1e-3);  // takes the row's height
    lg.kind = engine::LayoutKind::Column;
    lg.controlChildSize = false;
    // Applies the new kind before the rectangles are read. Canvas y grows upwards, so the first
    // child of a column has the greater y.
    lg.layout();
    EXPECT_GT(h->node("r0")->worldRect().y, h->node("r1")->worldRect().y);  // top to bottom
}

TEST_F(WidgetTest, AnimatorClipsFollowScaledTimeAndEndAsDeclared) {
    auto* anim = h->get<engine::Animator>("pop");
    Node& pop = *h->node("pop");
    // Sube scales from 1 to 2 in 0.2 s, linearly, so one frame of 0.1 s leaves it at 1.5.
    anim->SetTrigger("Sube");
    h->frames(1, 0.1f);
    EXPECT_NEAR(pop.rect().scale.x, 1.5f, 1e-3);
    // Half a second of real time goes by with the scale at 0 and the clip must stay where it was.
    // The two frames after that take it past its 0.2 s end.
    app().time().timeScale = 0.f;
    h->frames(5, 0.1f);
    EXPECT_NEAR(pop.rect().scale.x, 1.5f, 1e-3);
    app().time().timeScale = 1.f;
    h->frames(2, 0.1f);
    EXPECT_EQ(pop.rect().scale, (Vec2{1, 1}));  // reset at the end
    EXPECT_FALSE(anim->isPlaying());

    // Queda declares no end, so its last values stay. The move lasts 0.2 s, and the fade starts
    // after 0.1 s and lasts 0.1 s, so both are over well before 0.5 s.
    anim->SetTrigger("Queda");
    h->advance(0.5f);
    EXPECT_NEAR(pop.rect().anchoredPosition.y, 100, 1e-3);  // held
    EXPECT_NEAR(h->get<engine::Text>("pop")->color.a, 0, 1e-3);

    anim->SetTrigger("Gira");
    h->frames(1, 0.25f);
    // Six frames of 0.25 s make 1.5 s: one full turn and half of the next, which is 180 degrees
    // and not 540.
    h->frames(5, 0.25f);  // 1.5 s of a 1 s loop
    EXPECT_NEAR(pop.rect().rotation, 180, 1e-2);
    EXPECT_TRUE(anim->isPlaying());

    // A trigger with no clip of that name is accepted and still recorded, so the log shows what
    // was asked for, in order, and not only what was played.
    anim->SetTrigger("SinClip");
    EXPECT_EQ(h->triggers("pop"), (std::vector<std::string>{"Sube", "Queda", "Gira", "SinClip"}));
}

TEST_F(WidgetTest, FillAmountStaysWithinZeroAndOne) {
    engine::Image img;
    // NaN needs its own case: its comparisons are all false, so a plain clamp would hand it back
    // unchanged. Here it must become 0.
    for (auto [in, out] : {std::pair{-0.5f, 0.f}, {0.25f, 0.25f}, {1.7f, 1.f}, {NAN, 0.f}}) {
        img.setFillAmount(in);
        EXPECT_EQ(img.fillAmount(), out);
    }
}

TEST_F(WidgetTest, TextShowsPhrasesAndShrinksToFit) {
    auto* t = h->get<engine::Text>("label");
    t->setPhraseKey("saludo");
    EXPECT_EQ(t->shownText(), "Hola");
    // The text holds a key and not a fixed phrase, so the next reading follows the new language
    // without setting the key again.
    app().phrases().setLanguage("en");
    EXPECT_EQ(t->shownText(), "Hello");
    t->setPhraseKey("falta.clave");
    EXPECT_EQ(t->shownText(), "falta.clave");
    // A second reading of the missing key, which makes the count below meaningful: the key is
    // shown as it is each time but logged once.
    t->shownText();
    int lines = 0;
    for (auto& l : app().log().lines()) lines += l.text.find("falta.clave") != std::string::npos;
    EXPECT_EQ(lines, 1);  // logged once
    // A literal text drops the key; otherwise the phrase would go on replacing what was set.
    t->setText("1234");
    EXPECT_TRUE(t->phraseKey().empty());

    t->autoSize = true;
    t->minSize = 10;
    t->maxSize = 80;
    // Four characters at 80 take 4 x 0.55 x 80 = 176, which fits in 300, so maxSize is the limit
    // and the text does not grow further.
    EXPECT_EQ(t->resolvedFontSize(), 80);  // short text in a 300 x 300 card
    t->setText(std::string(30, 'x'));
    const float s = t->resolvedFontSize();
    // At 19 the line would be 30 x 0.55 x 19 = 313.5 wide, over the card's 300, so 18 is the
    // largest whole size that fits.
    EXPECT_EQ(s, 18);  // 0.55 em a character: 30 x 0.55 x 18 = 297
    EXPECT_LE(engine::estimateTextSize(t->text(), s).x, 300);
}

// Does not load the board: the test brings a scene of its own in which the labels differ only in
// text and group.
struct SizeGroupTest : ::testing::Test, EngineFixture {};

TEST_F(SizeGroupTest, LabelsOfASizeGroupShareTheSizeOfTheLongest) {
    scene("Grupo", R"({"nodes": [
      {"name": "a", "size": [300, 100], "text": {"text": "ab", "autoSize": [10, 80], "sizeGroup": "g"}},
      {"name": "b", "size": [300, 100], "text": {"text": "abcdefghijklmnop", "autoSize": [10, 80], "sizeGroup": "g"}},
      {"name": "c", "size": [300, 100], "text": {"text": "abcd", "autoSize": [10, 80], "sizeGroup": "h"}},
      {"name": "d", "size": [300, 100], "text": {"text": "abcd", "autoSize": [10, 80]}}
    ]})");
    ASSERT_TRUE(h->load("Grupo"));
    auto size = [&](const char* n) { return h->get<engine::Text>(n)->resolvedFontSize(); };
    // The size b would take on its own, without the group. Its 16 letters need 8.8 units of width
    // per unit of size, so 300 allows about 34, while the two letters of a would fit at 80.
    const float longest = h->get<engine::Text>("b")->ownFittedSize();
    EXPECT_LT(longest, 80);
    EXPECT_EQ(size("a"), longest);
    EXPECT_EQ(size("b"), longest);
    EXPECT_EQ(size("c"), 80);  // another group
    EXPECT_EQ(size("d"), 80);  // no group
    // A change of text is measured again, for the whole group.
    h->get<engine::Text>("b")->setText("abc");
    // Only b was changed, but a is the one asked: three letters at 80 take 132, so the whole group
    // is free to go back to the maximum.
    EXPECT_EQ(size("a"), 80);
}

// The environment belongs to the whole process, so the three variables are saved, cleared and put
// back. The checks are EXPECT and not ASSERT, because an early return would skip the restoring and
// leave later tests with another locale.
TEST(PhrasesTest, LanguageComesFromTheLocaleSpanishByDefault) {
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(vars[i]);
        // An unset variable and an empty one are different states, and the saved string alone
        // could not tell them apart. The value is copied because changing the environment can
        // invalidate the pointer from getenv.
        had[i] = v;
        saved[i] = v ? v : "";
        unsetenv(vars[i]);
    }
    EXPECT_EQ(engine::Phrases::languageFromLocale(), "es");
    setenv("LANG", "en_GB.UTF-8", 1);
    EXPECT_EQ(engine::Phrases::languageFromLocale(), "en");
    // LC_MESSAGES wins over the English LANG still set, and French is not among the languages
    // offered, so the answer is Spanish and not the next variable's English. LC_ALL then wins over
    // both.
    setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    EXPECT_EQ(engine::Phrases::languageFromLocale(), "es");
    setenv("LC_ALL", "en_US.UTF-8", 1);
    EXPECT_EQ(engine::Phrases::languageFromLocale(), "en");
    for (int i = 0; i < 3; ++i)
        if (had[i])
            setenv(vars[i], saved[i].c_str(), 1);
        else
            unsetenv(vars[i]);
}

namespace {

// Plays no sound: it writes down the clips started and the channels stopped. A channel counts as
// playing until it is stopped, even a number that was never handed out, so sounds here never end
// by themselves.
class FakeAudio : public engine::Audio {
public:
    int play(const std::string& clip, bool loop, float) override {
        played.push_back(clip + (loop ? " loop" : ""));
        return next++;
    }
    void stop(int channel) override { stopped.push_back(channel); }
    bool isPlaying(int channel) const override {
        return std::find(stopped.begin(), stopped.end(), channel) == stopped.end();
    }
    void setVolume(int, float) override {}
    std::vector<std::string> played;
    std::vector<int> stopped;
    // Channels are numbered from 1 in the order of the plays, so the first sound of a test is
    // channel 1.
    int next = 1;
};

}  // namespace

TEST_F(WidgetTest, AudioSourceCountsPlaysWithoutAudioAndStopsWithItsScene) {
    Node& n = app().scene()->canvas().createChild("sound");
    auto& src = n.add<engine::AudioSource>();
    src.clip = "songs/Encuentrame";
    // There is no audio to play through yet. The play is counted all the same, which lets other
    // tests check sounds by their count, but nothing is reported as playing.
    src.Play();
    EXPECT_EQ(src.playCount(), 1);
    EXPECT_FALSE(src.isPlaying());

    auto audio = std::make_unique<FakeAudio>();
    // Taken before the move, since the app owns the object from then on. The pointer stays good
    // only while the app keeps this audio.
    FakeAudio* fake = audio.get();
    app().setAudio(std::move(audio));
    src.loop = true;
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    // One entry only: the play made before the audio existed is not caught up later.
    EXPECT_EQ(fake->played, (std::vector<std::string>{"songs/Encuentrame loop"}));
    // Loading again removes the node created above, so n and src must not be used from here on.
    ASSERT_TRUE(h->load("Board"));
    EXPECT_EQ(fake->stopped, (std::vector<int>{1}));  // a source that goes stops its sound
}

TEST_F(WidgetTest, DeviceRecordsOutwardActions) {
    app().device().openUrl("https://example.org/terminos");
    app().device().share("texto");
    // ASSERT and not EXPECT, because the next line indexes the list. Actions are kept in order:
    // the address at 0, the share at 1.
    ASSERT_EQ(app().device().actions.size(), 2u);
    EXPECT_EQ(app().device().actions[1].kind, "share");
}

// A toast shows its node for its seconds of real time, fading in and out from the alphas it
// was shown with, then hides it with them back.
TEST_F(WidgetTest, AToastFadesInAndOutInRealTime) {
    Node& card = *h->node("card");
    auto& toast = card.add<engine::Toast>();
    card.setActive(false);
    auto* image = card.get<engine::Image>();
    auto* label = h->get<engine::Text>("label");
    image->color.a = 0.8f;
    toast.show(2.f);
    EXPECT_TRUE(card.activeSelf());
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    app().time().timeScale = 0.f;  // a paused game does not hold it
    h->advance(0.1f, 0.05f);
    EXPECT_NEAR(image->color.a, 0.4f, 1e-4);
    EXPECT_NEAR(label->color.a, 0.5f, 1e-4);
    h->advance(1.f, 0.05f);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    EXPECT_TRUE(toast.moving());
    h->advance(0.8f, 0.05f);
    EXPECT_NEAR(label->color.a, 0.5f, 1e-4) << "fading out";
    toast.show(1.f);  // shown again while it shows: from its own alphas
    h->advance(1.05f, 0.05f);
    EXPECT_FALSE(card.activeSelf());
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    EXPECT_FLOAT_EQ(label->color.a, 1.f);
    EXPECT_FALSE(toast.stepsEachFrame());
}

// What came of an outward action reaches the app at the start of the next frame, from any
// thread: the note goes to the log, the listener hears it, and a sleeping loop is woken.
TEST_F(WidgetTest, OutcomesOfOutwardActionsComeAtTheNextFrame) {
    using Kind = engine::Device::Outcome::Kind;
    std::vector<std::string> heard;
    app().onOutcome([&](const engine::Device::Outcome& o) { heard.push_back(o.subject); });
    int woken = 0;
    app().device().setWake([&] { ++woken; });
    auto report = app().device().reporter();
    const engine::Device::Outcome outcome{Kind::NotOpened, "https://a.example", "no browser"};
#ifdef __EMSCRIPTEN__
    report(outcome);  // wasm runs no threads
#else
    std::thread([&] { report(outcome); }).join();
#endif
    EXPECT_EQ(woken, 1);
    EXPECT_TRUE(heard.empty()) << "not before the frame";
    EXPECT_TRUE(app().device().outcomesWaiting());
    h->frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"https://a.example"}));
    ASSERT_FALSE(app().log().lines().empty());
    EXPECT_EQ(app().log().lines().back().level, engine::LogLevel::Warning);
    EXPECT_EQ(app().log().lines().back().text, "no browser");
    h->frames(1);
    EXPECT_EQ(heard.size(), 1u) << "heard once";
    // A reporter outliving its device drops what it is told.
    auto late = app().device().reporter();
    app().setDevice(std::make_unique<engine::Device>());
    late({Kind::Copied, "texto", ""});
    h->frames(1);
    EXPECT_EQ(heard.size(), 1u);
}

namespace {

// A widget the core knows nothing of: its scene key, its per-frame work and its press.
class Spinner : public engine::Component {
public:
    float speed = 0.f, turned = 0.f;
    int presses = 0;
    // A spinner with speed 0 asks for no frames, so it costs nothing while it stands still.
    bool stepsEachFrame() const override { return speed != 0.f; }
    void frameStep(float scaled, float) override { turned += speed * scaled; }
    bool moving() const override { return speed != 0.f; }
    // Counts and answers in one expression: the count is at least 1 after the increment, so the
    // press is reported as handled.
    bool onPress() override { return ++presses > 0; }
    // The node in the scene below has neither image nor button, so this role is what makes it a
    // target for taps.
    TapRole tapRole() const override { return TapRole::Handler; }
};

}  // namespace

TEST(WidgetKindsTest, AWidgetOfItsOwnBuildsStepsAndTakesPresses) {
    EngineFixture f;
    f.app().widgets().add("spinner", [](const nlohmann::json& j, Node& n, const std::string& where,
                                        engine::SceneReader& r) {
        r.unknownKeys(j, {"speed"}, where + " spinner");
        n.add<Spinner>().speed = j.value("speed", 0.f);
    });
    f.scene("Spin", R"({"controller": "Probe", "nodes": [
        {"name": "s", "size": [200, 200], "spinner": {"speed": 90}},
        {"name": "bad", "pos": [0, 600], "spinner": {"sped": 1}}]})");
    ASSERT_TRUE(f.h->load("Spin"));
    auto* s = f.h->node("s")->get<Spinner>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(f.app().secondsUntilDue(), 0.0);
    f.h->advance(0.5f, 0.1f);
    EXPECT_NEAR(s->turned, 45.f, 1e-3f);
    EXPECT_EQ(f.h->tapAt({540, 960}).get(), f.h->node("s"));
    EXPECT_EQ(s->presses, 1);
    EXPECT_TRUE(f.app().log().contains("unknown key \"sped\""));
}

// Near 1e20 floats are far more than one apart: the bisection's midpoint can round onto an
// end and stop moving. The fit ends anyway, with a size that fits.
TEST_F(WidgetTest, AutoSizeEndsWhateverTheNumbers) {
    auto* t = h->get<engine::Text>("label");
    t->setText("Hola");
    t->autoSize = true;
    t->minSize = 1;
    t->maxSize = 3e38f;
    Node* card = h->node("card");
    for (float side : {1e20f, 7e33f, 3e38f}) {
        card->rect().sizeDelta = {side, side};
        const float s = t->resolvedFontSize();
        EXPECT_TRUE(std::isfinite(s) && s >= 1) << side;
        EXPECT_LE(engine::estimateTextSize("Hola", s).x, card->size().x) << side;
    }
}
