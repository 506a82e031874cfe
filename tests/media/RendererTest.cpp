/*
 * Draws small scenes through the MediaFixture and judges the result by reading pixels back with
 * at(), which takes canvas units whatever the window size. A test usually changes components found
 * with node(), calls drawFrame() and compares colours with near(). Others count drawn frames with
 * framesDrawn(), or compare whole frames, to check that skipping and caching never change the
 * picture. Tests that need other assets or another window size call start() first and look their
 * nodes up afterwards.
 */
#include <SDL_image.h>

#include <filesystem>

#include "MediaFixture.hpp"
#include "engine/render/EmojiTable.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/testkit/Harness.hpp"

using engine::Color8;
using mediatest::kBackground;
using mediatest::MediaFixture;

namespace {

// Compares channel by channel and leaves alpha out. The slack of 6 absorbs rounding in blending:
// 128 matches 122 to 134.
bool near(Color8 a, Color8 b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Text form for failure messages, since a raw Color8 would not say much there.
std::string show(Color8 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

}  // namespace

TEST_F(MediaFixture, ImagesShowTintFillAndRotation) {
    drawFrame();
    struct Case {
        const char* what;
        float x, y;
        Color8 expected;
    };
    // Canvas y grows upward: the fill from the top is painted at y 1240 and leaves y 1000 bare.
    // The rotated rect needs two samples, one where it now reaches and one where it no longer
    // does, because the first alone would also pass for a rect drawn too large.
    const Case cases[] = {
        {"plain rect in its tint", 270, 1560, {255, 0, 0, 255}},
        {"left half of a half horizontal fill", 700, 1560, {0, 128, 55, 255}},
        {"right half of a half horizontal fill", 920, 1560, kBackground},
        {"top quarter of a vertical fill from the top", 270, 1240, {0x3d, 0x8b, 0xfd, 255}},
        {"bottom of a vertical fill from the top", 270, 1000, kBackground},
        {"rotated wide rect, now tall", 810, 1280, {0, 0, 255, 255}},
        {"rotated wide rect, side it left", 960, 1110, kBackground},
        {"white SVG sprite tinted blue", 810, 260, {0, 0, 255, 255}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(near(at(c.x, c.y), c.expected))
            << c.what << ": got " << show(at(c.x, c.y)) << ", want " << show(c.expected);
}

// Both points are painted when the scene is left alone, as the test above shows, so finding the
// background there means the two settings really suppressed the drawing.
TEST_F(MediaFixture, FillAmountZeroAndAlphaZeroDrawNothing) {
    node("relleno").get<engine::Image>()->setFillAmount(0.f);
    node("rojo").get<engine::Image>()->color.a = 0.f;
    drawFrame();
    EXPECT_TRUE(near(at(700, 1560), kBackground));
    EXPECT_TRUE(near(at(270, 1560), kBackground));
}

TEST_F(MediaFixture, HalfAlphaBlendsWithWhatLiesUnder) {
    node("rojo").get<engine::Image>()->color = {1, 0, 0, 0.5f};
    drawFrame();
    Color8 c = at(270, 1560);
    // Red is full in both layers and stays near 255. Green is 0 in the square and 0xF4 beneath it,
    // so half of each gives 0xF4 / 2 = 122.
    EXPECT_NEAR(c.r, 255, 3);
    EXPECT_NEAR(c.g, 0xF4 / 2, 4);
}

TEST_F(MediaFixture, TextInksOnlyInsideItsRect) {
    drawFrame();
    // The label's rect: x 240..840, y 585..735 in canvas units.
    int inside = 0, outside = 0;
    for (float y = 500; y <= 820; y += 5)
        for (float x = 150; x <= 930; x += 5) {
            Color8 c = at(x, y);
            // Ink is a sample dark in all three channels. Half-blended glyph edges stay lighter
            // than this and count neither for nor against.
            bool ink = c.r < 90 && c.g < 90 && c.b < 90;
            // Ten units wider than the label on each side, so a glyph edge that touches the border
            // is not taken for a leak.
            bool in = x >= 230 && x <= 850 && y >= 575 && y <= 745;
            (in ? inside : outside) += ink;
        }
    // Without this lower bound a blank frame would pass, as it has no ink outside either.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

// Works on measured widths alone, with no frame drawn. Width has to scale with the font size: a
// text 1000 wide at 80 must measure 500 at 40, give or take 20.
TEST_F(MediaFixture, AutoSizedLabelFitsItsRect) {
    auto* text = node("etiqueta").get<engine::Text>();
    text->setText("Una frase bastante larga para este sitio");
    engine::Vec2 natural = renderer->measureText(text->shownText(), "ui", 80, false);
    EXPECT_GT(natural.x, 600.f);  // too wide at 80 for the 600-wide rect
    engine::Vec2 half = renderer->measureText(text->shownText(), "ui", 40, false);
    EXPECT_NEAR(half.x, natural.x / 2, natural.x * 0.02f);
}

TEST_F(MediaFixture, PressedButtonDrawsDarker) {
    auto& rojo = node("rojo");
    auto& button = rojo.add<engine::Button>();
    drawFrame();
    Color8 normal = at(270, 1560);
    // Set by hand instead of through a tap, and followed by a direct draw() with no app frame
    // between, so the timer still holds 0.1 when the picture is made.
    button.pressedTimer = 0.1f;
    renderer->draw(*app);
    Color8 pressed = at(270, 1560);
    // The margin of 20 is well past rounding noise, so only a real darkening passes.
    EXPECT_LT(pressed.r, normal.r - 20);
    // ... and smaller: the rect's edge pulls in.
    EXPECT_TRUE(near(at(123, 1560), kBackground)) << show(at(123, 1560));
}

// A missing sprite must not fall back to a plain tinted rect, and must not fill the log while it
// stays in the scene.
TEST_F(MediaFixture, MissingSpriteDrawsNothingAndLogsOnce) {
    node("cuadro").get<engine::Image>()->sprite = "Imagenes/noExiste";
    drawFrame();
    drawFrame();
    EXPECT_TRUE(near(at(810, 260), kBackground));
    // Matching lines are counted, since a mere search for the name would not notice a repeat from
    // the second frame.
    int lines = 0;
    for (const auto& l : app->log().lines())
        lines += l.text.find("Imagenes/noExiste") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(MediaFixture, ScreenshotWritesTheFrameAsPng) {
    drawFrame();
    auto path = std::filesystem::temp_directory_path() / "quivela-media-shot.png";
    // An assertion, because the rest reads the file this call writes.
    ASSERT_TRUE(renderer->screenshot(path.string()));
    SDL_Surface* png = IMG_Load(path.string().c_str());
    // IMG_Load returns null for a file it cannot decode, so this also proves the content is a
    // readable image before its size is looked at.
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, kW);
    EXPECT_EQ(png->h, kH);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
    // A folder that does not exist has to come back as false.
    EXPECT_FALSE(renderer->screenshot("/no/such/folder/shot.png"));
}

TEST_F(MediaFixture, EveryPictureOfTheTableIsDrawn) {
    // Switches to the game's own assets, because the table and its pictures belong to the game.
    start(mediatest::gameAssets());
    engine::EmojiTable table;
    table.load(mediatest::gameAssets() + "/pictures/emoji.json", app->log());
    table.loadFolders(mediatest::gameAssets() + "/pictures/folders", app->log());
    // A lower bound, so pictures can be added to the default folder without touching this test.
    // The animals folder below is held to exactly 20.
    ASSERT_GE(table.entries().size(), 196u + 17u);
    const std::string animales = "Imagenes/Juegos/LlevameACasa/";
    ASSERT_EQ(table.entries(animales).size(), 20u);
    auto* image = node("dibujo").get<engine::Image>();
    // Called without a folder, entries() covers only the default one, so the animals folder has to
    // be walked by name as well.
    for (const std::string& folder : {std::string(engine::EmojiTable::kFolder), animales})
        for (const auto& [name, emoji] : table.entries(folder)) {
            // A picture is asked for as a sprite path, folder plus name, just as a scene would.
            image->sprite = folder + name;
            renderer->draw(*app);
            // Samples a grid of 17 by 17 = 289 points over the node. More than 20 must differ from
            // the background by over 12 in some channel, which an undrawn or almost empty picture
            // would not reach.
            int painted = 0;
            for (float y = 180; y <= 340; y += 10)
                for (float x = 190; x <= 350; x += 10) painted += !near(at(x, y), kBackground, 12);
            EXPECT_GT(painted, 20) << "picture " << folder << name << " " << emoji;
        }
}

// A folder file adds pictures under its own folder only; a malformed one adds nothing.
TEST(EmojiTableTest, FolderFilesServeTheirOwnFolder) {
    engine::Log log;
    quivela::test::TempDir dir;
    // The one well-formed file. The next lacks its "folder" key and the third is an array where an
    // object is needed.
    dir.write("a.json", R"({"folder": "Imagenes/Granja", "pictures": {"b1": "x", "b2": "y"}})");
    dir.write("b.json", R"({"pictures": {"b3": "z"}})");
    dir.write("c.json", "[1, 2]");
    engine::EmojiTable table;
    table.loadFolders(dir.path(), log);
    EXPECT_EQ(table.emojiFor("Imagenes/Granja/b1"), "x");
    // b3 must not slip into the folder of the file loaded before it.
    EXPECT_EQ(table.emojiFor("Imagenes/Granja/b3"), std::nullopt);
    EXPECT_EQ(table.emojiFor("Imagenes/Otra/b1"), std::nullopt);
    EXPECT_EQ(table.emojiFor("b1"), std::nullopt);
    // With no argument this is the default folder, which folder files must leave untouched.
    EXPECT_TRUE(table.entries().empty());
    table.loadFolders(dir.path() + "/none", log);  // no such folder: nothing, no crash
    // The file names its folder without a closing slash and the lookup uses one; both mean the
    // same folder. Loading from the absent path has also kept the earlier pictures.
    EXPECT_EQ(table.entries("Imagenes/Granja/").size(), 2u);
}

TEST_F(MediaFixture, SlicedSpriteKeepsRoundCornersOnWideAndTallRects) {
    // A white square with fully round corners (radius 50 of 100), nine-sliced at 50, drawn
    // blue on an 800 x 200 and a 200 x 800 rect, each centred at (540, 960).
    struct Shape {
        const char* what;
        float w, h;
    };
    for (const Shape& shape : {Shape{"wide", 800, 200}, Shape{"tall", 200, 800}}) {
        auto& n = node("cuadro");
        n.rect().anchoredPosition = {0, 0};
        n.rect().sizeDelta = {shape.w, shape.h};
        auto* image = n.get<engine::Image>();
        image->sprite = "Imagenes/redondo";
        image->slice = {50, 50, 50, 50};
        drawFrame();
        // Lower-left corner of the rect, from which the cases below measure. The wide shape starts
        // at (140, 860), the tall one at (440, 560).
        const float x0 = 540 - shape.w / 2, y0 = 960 - shape.h / 2;
        const Color8 blue{0, 0, 255, 255};
        // The corner's circle has its centre 50 in from both edges. (5, 5) lies 63.6 from it,
        // outside the radius of 50, and (30, 30) lies 28.3 from it, inside. In a whole 800 x 200
        // ellipse (30, 30) would give 0.86 + 0.49 = 1.35, above 1 and so outside.
        struct Case {
            const char* what;
            float dx, dy;
            Color8 expected;
        };
        // Stretched whole, the corner would be an ellipse and (30, 30) in from it outside.
        const Case cases[] = {
            {"corner tip, bottom left", 5, 5, kBackground},
            {"corner tip, top right", shape.w - 5, shape.h - 5, kBackground},
            {"inside the bottom-left curve", 30, 30, blue},
            {"inside the top-right curve", shape.w - 30, shape.h - 30, blue},
            {"centre", shape.w / 2, shape.h / 2, blue},
        };
        for (const auto& c : cases) {
            Color8 got = at(x0 + c.dx, y0 + c.dy);
            EXPECT_TRUE(near(got, c.expected, 40)) << shape.what << ", " << c.what << ": got "
                                                   << show(got) << ", want " << show(c.expected);
        }
    }
}

TEST_F(MediaFixture, SlicedSpriteHonoursItsFill) {
    auto& n = node("cuadro");
    n.rect().anchoredPosition = {0, 0};
    n.rect().sizeDelta = {800, 200};
    auto* image = n.get<engine::Image>();
    image->sprite = "Imagenes/redondo";
    image->slice = {50, 50, 50, 50};
    image->fillMethod = engine::FillMethod::Horizontal;
    image->setFillAmount(0.5f);
    drawFrame();
    const Color8 blue{0, 0, 255, 255};
    // The rect runs from x 140 to 940, so a half fill ends at 540. One sample lies 200 to the left
    // of that edge and one 200 to the right.
    EXPECT_TRUE(near(at(340, 960), blue)) << show(at(340, 960));
    EXPECT_TRUE(near(at(740, 960), kBackground)) << show(at(740, 960));
}

TEST_F(MediaFixture, StillSceneDrawsNoFrameUntilSomethingChanges) {
    drawFrame();
    // Counted after the first frame, which has to be drawn in any case.
    const auto drawn = renderer->framesDrawn();
    app->runFrames(5, 1.f / 60.f);
    EXPECT_EQ(renderer->framesDrawn(), drawn) << "a still scene drew again";

    // Each change is drawn once, in the frame after it.
    auto& label = *node("etiqueta").get<engine::Text>();
    auto& square = node("rojo");
    // The changes run in this order on one scene and add up. Colour and size are written straight
    // to fields, with no setter to announce them, so the renderer has to notice them itself; the
    // last entry changes nothing in the scene and only asks for a redraw.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"text", [&] { label.setText("Adiós"); }},
        {"text colour",
         [&] {
             label.color = {0, 0, 1, 1};
         }},
        {"size",
         [&] {
             square.rect().sizeDelta = {200, 300};
         }},
        {"tint",
         [&] {
             square.get<engine::Image>()->color = {0, 1, 0, 1};
         }},
        {"hidden", [&] { square.setActive(false); }},
        {"window exposed", [&] { renderer->invalidate(); }},
    };
    for (const auto& [what, change] : changes) {
        auto before = renderer->framesDrawn();
        change();
        app->runFrames(3, 1.f / 60.f);
        // Of the three frames, one shows the change and the other two must be skipped. A count of
        // +0 means the change was missed, and +3 that the scene never settled.
        EXPECT_EQ(renderer->framesDrawn(), before + 1) << what;
    }
    EXPECT_TRUE(near(at(270, 1560), kBackground)) << "the hidden square is still on screen";
}

// Neighbouring pieces that round their shared edge differently leave a thin line of backdrop
// between them, or blend it in twice. This shows only at some scales and positions, hence 7
// windows x 2 sprites x 4 sizes x 5 offsets = 280 drawings.
TEST_F(MediaFixture, SlicedPiecesMeetWithoutASeamAtEveryWindowScale) {
    // The game's card and button, tinted black on the backdrop (so their opaque inside is
    // black), at the pixel scales of the window shapes the screens are drawn at and on rects
    // that put the piece edges on fractions of a pixel: the middle column and row of each rect
    // are black from border to border.
    struct Sprite {
        const char* path;
        float border;
    };
    const Sprite sprites[] = {{"Imagenes/UI/panel", 80}, {"Imagenes/UI/boton", 60}};
    const std::pair<int, int> windows[] = {{540, 960}, {720, 960},   {540, 1170}, {600, 800},
                                           {216, 384}, {1080, 1920}, {411, 731}};
    const float sizes[][2] = {{960, 1560}, {760, 130}, {1040, 170}, {333.3f, 517.7f}};
    const float offsets[] = {0.f, 0.3f, 0.5f, 1.25f, 7.7f};
    for (auto [w, h] : windows) {
        start(mediatest::gameAssets(), w, h);
        // Looked up again for each window, after start() has set the scene up anew.
        auto& n = node("cuadro");
        auto* image = n.get<engine::Image>();
        image->color = {0, 0, 0, 1};
        for (const Sprite& sprite : sprites)
            for (const auto& size : sizes)
                for (float offset : offsets) {
                    image->sprite = sprite.path;
                    image->slice = {sprite.border, sprite.border, sprite.border, sprite.border};
                    n.rect().sizeDelta = {size[0], size[1]};
                    // The factor gives x and y different fractions: an offset of 0.3 moves y by
                    // 0.51.
                    n.rect().anchoredPosition = {offset, offset * 1.7f};
                    drawFrame();
                    // Inside the shadow and the white rect's edge of the picture.
                    const float inset = std::min(sprite.border, std::min(size[0], size[1]) / 2) / 2;
                    const engine::Rect r = n.worldRect();
                    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
                    // The inset is half the border actually available. For a border of 80 on a 760
                    // x 130 rect that is min(80, 65) / 2 = 32.5, which still crosses the joints
                    // between the pieces.
                    int seams = 0;
                    // Steps by half a window pixel, 1 canvas unit in a 540-wide window, so no
                    // pixel row can fall between two samples.
                    for (float y = r.y + inset; y <= r.y + r.h - inset; y += 1080.f / w / 2)
                        seams += !near(at(cx, y), {0, 0, 0, 255}, 3);
                    for (float x = r.x + inset; x <= r.x + r.w - inset; x += 1080.f / w / 2)
                        seams += !near(at(x, cy), {0, 0, 0, 255}, 3);
                    EXPECT_EQ(seams, 0)
                        << sprite.path << " " << size[0] << "x" << size[1] << " at +" << offset
                        << " in a " << w << "x" << h << " window";
                }
    }
}

TEST_F(MediaFixture, SpritesKeptOnDiskDrawTheSamePixelsAsRasterisedOnes) {
    drawFrame();
    // The reference, taken before a cache folder is set.
    const auto rasterised = frame();
    quivela::test::TempDir dir;
    // Has to be set before start(), and stays the same for both runs so that the second finds what
    // the first wrote.
    rasterCache = dir.path() + "/sprites";
    for (const char* run : {"the run that keeps them", "a later run that reads them"}) {
        start(mediatest::testAssets());
        drawFrame();
        // Compared exactly, with no tolerance: a stored sprite must give back the very same
        // pixels.
        EXPECT_TRUE(frame() == rasterised) << run;
    }
    // Without this the test would also pass if nothing were ever stored and both runs rasterised
    // afresh.
    EXPECT_FALSE(std::filesystem::is_empty(rasterCache));
}

// Guards against a stale copy. Once a panel is kept, a change to it or to a text must replace the
// kept picture, and the outcome must equal a redraw from nothing.
TEST_F(MediaFixture, AKeptPanelIsDrawnAgainWhenItsSizeOrTextChanges) {
    auto& panel = node("cuadro");
    panel.rect().anchoredPosition = {0, 0};
    panel.rect().sizeDelta = {800, 300};
    auto* image = panel.get<engine::Image>();
    image->sprite = "Imagenes/redondo";
    image->slice = {50, 50, 50, 50};
    auto& label = *node("etiqueta").get<engine::Text>();
    app->runFrames(3, 1.f / 60.f);  // kept by now
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"panel size",
         [&] {
             panel.rect().sizeDelta = {600, 400};
         }},
        {"panel tint",
         [&] {
             image->color = {0, 0.5f, 0, 1};
         }},
        {"label text", [&] { label.setText("Otra vez"); }},
    };
    for (const auto& [what, change] : changes) {
        const auto before = renderer->framesDrawn();
        change();
        app->runFrames(3, 1.f / 60.f);
        // Exactly one drawing also means that the frame read next comes from the ordinary path,
        // not from a forced redraw.
        EXPECT_EQ(renderer->framesDrawn(), before + 1) << what;
        const auto drawn = frame();
        // Forces a full redraw of the unchanged scene, so any difference between the two frames
        // comes from what had been kept.
        renderer->invalidate();
        drawFrame();
        EXPECT_TRUE(frame() == drawn) << what << ": not what a whole redraw draws";
    }
}
