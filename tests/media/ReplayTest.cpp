/*
 * Tests replay scripts in two stages: parseReplay turns text into steps or stops with a message,
 * and runReplay carries the steps out on an app. The parser tests need no app, while the others
 * run on the fixture's app and its small software surface. Those judge a run by what it leaves
 * behind, such as the number of failed steps, the button presses, the app's clock and the drawn
 * pixels.
 */
#include <filesystem>

#include "MediaFixture.hpp"
#include "engine/desktop/ReplayScript.hpp"
#include "engine/ui/Button.hpp"

using engine::ReplayStep;
using mediatest::MediaFixture;

TEST(ReplayScript, ParsesEveryKindOfStep) {
    std::string error;
    auto steps = engine::parseReplay(
        "# a session\n"
        "tap botonJugar\n"
        "tap PanelesJuego/panelInicio/Jugar   # by path\n"
        "tap 540 960\n"
        "\n"
        "wait 2.5\n"
        "screenshot out/final shot.png\n",
        error);
    ASSERT_EQ(error, "");
    // Seven lines give five steps: the comment line and the blank one make none, and a remark
    // after a step is cut off together with the blanks before it.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].kind, ReplayStep::Kind::TapNode);
    EXPECT_EQ(steps[0].text, "botonJugar");
    EXPECT_EQ(steps[1].text, "PanelesJuego/panelInicio/Jugar");
    EXPECT_EQ(steps[2].kind, ReplayStep::Kind::TapPoint);
    EXPECT_EQ(steps[2].point, (engine::Vec2{540, 960}));
    EXPECT_EQ(steps[3].kind, ReplayStep::Kind::Wait);
    EXPECT_FLOAT_EQ(steps[3].seconds, 2.5f);
    EXPECT_EQ(steps[4].kind, ReplayStep::Kind::Screenshot);
    // A path runs to the end of its line, so a blank inside it is kept.
    EXPECT_EQ(steps[4].text, "out/final shot.png");
    EXPECT_EQ(steps[4].line, 7);
}

TEST(ReplayScript, BadLinesStopTheParseWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
        std::size_t stepsBefore;
    };
    const Case cases[] = {
        {"wait 1\njump 3", "line 2: unknown step 'jump'", 1},
        {"wait", "line 1: 'wait' needs an argument", 0},
        {"wait soon", "line 1: bad number of seconds 'soon' (from 0 to 10000000)", 0},
        {"wait -1", "line 1: bad number of seconds '-1' (from 0 to 10000000)", 0},
        {"wait 1e9", "line 1: bad number of seconds '1e9' (from 0 to 10000000)", 0},
        {"wait 0x10", "line 1: bad number of seconds '0x10' (from 0 to 10000000)", 0},
        {"wait nan", "line 1: bad number of seconds 'nan' (from 0 to 10000000)", 0},
        {"\xEF\xBB\xBFwait 1\nwait x", "line 2: bad number of seconds 'x' (from 0 to 10000000)", 1},
        {"tap", "line 1: 'tap' needs an argument", 0},
        {"screenshot   ", "line 1: 'screenshot' needs an argument", 0},
    };
    for (const auto& c : cases) {
        std::string error;
        auto steps = engine::parseReplay(c.text, error);
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(steps.size(), c.stepsBefore) << c.text;
    }
}

TEST_F(MediaFixture, ReplayTapsWaitsAndTakesScreenshots) {
    int pressed = 0;
    node("rojo").add<engine::Button>().onClick = [&](engine::Node&) { ++pressed; };
    auto shot = std::filesystem::temp_directory_path() / "quivela-replay.png";
    // A file left by an earlier run would make the check that it exists pass for nothing.
    std::filesystem::remove(shot);
    std::string error;
    auto steps = engine::parseReplay(
        "tap rojo\ntap 270 1560\nwait 0.5\ntap noExiste\nscreenshot " + shot.string(), error);
    ASSERT_EQ(error, "");
    double before = app->time().time;
    EXPECT_EQ(engine::runReplay(*app, steps).failedSteps, 1);  // the missing node
    // The tap by name and the tap by point both land on the same button. The failed step comes
    // after them and does not end the run, as the screenshot that follows it is still written.
    EXPECT_EQ(pressed, 2);
    // Only the wait may move the clock noticeably: the tolerance is little more than one frame of
    // 1/60 s, about 0.017.
    EXPECT_NEAR(app->time().time - before, 0.5, 0.02);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(app->log().contains("noExiste"));
    std::filesystem::remove(shot);
}

TEST_F(MediaFixture, ReplayScreenshotShowsWhatTheLastStepChanged) {
    node("rojo").add<engine::Button>().onClick = [](engine::Node& n) { n.setActive(false); };
    // Puts the red node on the surface first, so that the background found later can only come
    // from a new drawing.
    drawFrame();
    // Canvas point 270,1560 is pixel 54,71 here: 270 x 0.2 = 54, and 384 - 1 - 312 = 71 as rows
    // count downwards.
    ASSERT_EQ(at(270, 1560), (engine::Color8{255, 0, 0, 255}));
    auto shot = std::filesystem::temp_directory_path() / "quivela-replay-now.png";
    std::string error;
    auto steps = engine::parseReplay("tap rojo\nscreenshot " + shot.string(), error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(engine::runReplay(*app, steps).failedSteps, 0);
    EXPECT_EQ(at(270, 1560), mediatest::kBackground);  // no frame ran between the tap and the shot
    std::filesystem::remove(shot);
}
