// The line under a text and the halo around it, as the rasteriser draws them.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/TextRasterizer.hpp"

namespace {

using engine::Color8;
using engine::SurfacePtr;

Uint32 Pixel(const SDL_Surface& s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x];
}

int Alpha(const SDL_Surface& s, int x, int y) {
    return static_cast<int>(Pixel(s, x, y) >> 24);
}

// Opaque pixels in the rows from `desde` down.
int OpacosDesde(const SDL_Surface& s, int desde) {
    int n = 0;
    for (int y = desde; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) n += Alpha(s, x, y) > 128;
    return n;
}

class TextStyle : public testing::Test {
protected:
    void SetUp() override {
        log.echo = false;
        if (fonts.file(engine::FontLibrary::Face::Ui).empty()) GTEST_SKIP() << "no ui font";
    }
    engine::Log log;
    engine::FontLibrary fonts{log};
    engine::TextRasterizer text{fonts};
};

// The line stands below the glyphs and spans the text's width.
TEST_F(TextStyle, UnderlineBelowTheGlyphs) {
    const Color8 tinta{10, 20, 30, 255};
    SurfacePtr liso = text.render("1", false, true, 60, engine::HAlign::Center, tinta);
    SurfacePtr subrayado = text.render("1", false, true, 60, engine::HAlign::Center, tinta, true);
    ASSERT_TRUE(liso && subrayado);
    ASSERT_EQ(liso->w, subrayado->w);
    ASSERT_EQ(liso->h, subrayado->h);
    int pie = liso->h - 1;  // the row under the glyph's lowest one
    while (pie > 0 && OpacosDesde(*liso, pie - 1) == 0) --pie;
    ASSERT_GT(pie, 0);
    ASSERT_LT(pie, liso->h);
    EXPECT_GE(OpacosDesde(*subrayado, pie), subrayado->w);
}

// The halo grows the surface by its radius on each side, keeps the glyphs' own colour where
// they are opaque and puts the ink just outside them; far corners stay clear.
TEST_F(TextStyle, HaloAroundTheGlyphs) {
    const Color8 tinta{200, 40, 40, 255};
    const Color8 halo{255, 255, 255, 255};
    SurfacePtr s = text.render("8", false, true, 60, engine::HAlign::Center, tinta);
    ASSERT_TRUE(s);
    const int r = 4;
    SurfacePtr con = engine::TextRasterizer::withOutline(*s, r, halo);
    ASSERT_TRUE(con);
    EXPECT_EQ(con->w, s->w + 2 * r);
    EXPECT_EQ(con->h, s->h + 2 * r);
    int glifo = 0, tintaFuera = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            if (Alpha(*s, x, y) == 255) {
                ++glifo;
                EXPECT_EQ(Pixel(*con, x + r, y + r), Pixel(*s, x, y));
            } else if (Alpha(*s, x, y) == 0 && Alpha(*con, x + r, y + r) == 255) {
                ++tintaFuera;
                EXPECT_EQ(Pixel(*con, x + r, y + r) & 0xFFFFFF, 0xFFFFFFu);
            }
        }
    EXPECT_GT(glifo, 0);
    EXPECT_GT(tintaFuera, glifo / 4);
    EXPECT_EQ(Alpha(*con, 0, 0), 0);
    EXPECT_EQ(Alpha(*con, con->w - 1, con->h - 1), 0);
}

}  // namespace
