// Rewriting an SVG's root tag so it rasterises at the drawn size.
#include <gtest/gtest.h>

#include "engine/render/SvgSizing.hpp"

TEST(SvgSizing, RootTagGetsTheDrawnSizeAndKeepsItsPicture) {
    struct Case {
        const char* svg;
        const char* text;  // expected document; "" when it cannot be sized
        float viewW, viewH;
    };
    const Case cases[] = {
        {"<svg viewBox=\"0 0 100 50\" width=\"10\" height='5'><rect/></svg>",
         "<svg viewBox=\"0 0 100 50\" width=\"40\" height=\"20\" preserveAspectRatio=\"none\">"
         "<rect/></svg>",
         100, 50},
        // No viewBox: made from width and height; stroke-width is not the width.
        {"<svg\n  width = \"64\" height=\"32\" stroke-width=\"3\"/>",
         "<svg stroke-width=\"3\" viewBox=\"0 0 64.000000 32.000000\" width=\"40\" height=\"20\" "
         "preserveAspectRatio=\"none\"/>",
         64, 32},
        {"<svg viewBox=\"0,0,8,8\" preserveAspectRatio=\"xMidYMid\"></svg>",
         "<svg viewBox=\"0,0,8,8\" width=\"40\" height=\"20\" preserveAspectRatio=\"none\"></svg>",
         8, 8},
        {"<svg width=\"10\"></svg>", "", 0, 0},         // no height, no viewBox
        {"<svg viewBox=\"0 0 0 5\"></svg>", "", 0, 0},  // empty picture
        {"<rect/>", "", 0, 0},
        {"<svg viewBox=\"0 0 1 1\"", "", 0, 0},  // tag never closed
    };
    for (const auto& c : cases) {
        auto sized = engine::sizeSvg(c.svg, 40, 20);
        if (!*c.text) {
            EXPECT_FALSE(sized) << c.svg;
            continue;
        }
        ASSERT_TRUE(sized) << c.svg;
        EXPECT_EQ(sized->text, c.text);
        EXPECT_FLOAT_EQ(sized->viewW, c.viewW) << c.svg;
        EXPECT_FLOAT_EQ(sized->viewH, c.viewH) << c.svg;
    }
}
