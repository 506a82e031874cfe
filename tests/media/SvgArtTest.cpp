// The game's SVG pictures against the bundled rasteriser: only what it draws reliably, and the
// same pixels every time.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SdlPtr.hpp"
#include "engine/render/SvgSizing.hpp"
#include "tests/media/MediaFixture.hpp"

namespace {

struct Picture {
    std::string path;  // relative to the assets folder
    std::string text;
};

std::vector<Picture> gamePictures() {
    namespace fs = std::filesystem;
    const fs::path root = mediatest::gameAssets();
    std::vector<Picture> pictures;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".svg") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        pictures.push_back({fs::relative(e.path(), root).generic_string(), text.str()});
    }
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.path < b.path; });
    return pictures;
}

std::vector<char> pixels(const std::string& sizedSvg) {
    SDL_RWops* rw = SDL_RWFromConstMem(sizedSvg.data(), static_cast<int>(sizedSvg.size()));
    engine::SurfacePtr s(IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    if (!s) return {};
    const std::size_t row = static_cast<std::size_t>(s->w) * s->format->BytesPerPixel;
    std::vector<char> bytes(row * s->h);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(bytes.data() + y * row, static_cast<const char*>(s->pixels) + y * s->pitch,
                    row);
    return bytes;
}

}  // namespace

TEST(SvgArt, UsesOnlyWhatTheRasteriserDrawsReliably) {
    struct Refused {
        const char* text;
        const char* reason;
    };
    // The rasteriser leaves the last dash of a dashed outline unprepared, so it comes out as
    // stray bars and blocks that differ from one rasterisation to the next: dashes are drawn as
    // their own short sub-paths instead.
    const Refused refused[] = {
        {"stroke-dasharray", "dashed strokes rasterise differently every time"},
        {"stroke-dashoffset", "only means something on a dashed stroke"},
    };
    const auto pictures = gamePictures();
    ASSERT_FALSE(pictures.empty());
    for (const Picture& p : pictures)
        for (const Refused& r : refused)
            EXPECT_EQ(p.text.find(r.text), std::string::npos)
                << p.path << " uses " << r.text << ": " << r.reason;
}

// An attribute given twice on one element is not XML: the rasteriser quietly takes the last,
// a stricter reader refuses the file.
TEST(SvgArt, NoElementGivesAnAttributeTwice) {
    for (const Picture& p : gamePictures()) {
        std::size_t at = 0;
        while ((at = p.text.find('<', at)) != std::string::npos) {
            const std::size_t end = p.text.find('>', at);
            const std::string_view tag(p.text.data() + at,
                                       (end == std::string::npos ? p.text.size() : end) - at);
            std::vector<std::string_view> names;
            for (std::size_t eq = tag.find('='); eq != std::string_view::npos;
                 eq = tag.find('=', eq + 1)) {
                std::size_t b = eq;
                while (b > 0 && tag[b - 1] == ' ') --b;
                std::size_t a = b;
                while (a > 0 && tag[a - 1] != ' ' && tag[a - 1] != '\n') --a;
                const std::string_view name = tag.substr(a, b - a);
                EXPECT_EQ(std::count(names.begin(), names.end(), name), 0)
                    << p.path << ": an element gives " << name << " twice";
                names.push_back(name);
                // Past the quoted value, whose text may hold '='.
                const std::size_t open = tag.find('"', eq);
                eq = open == std::string_view::npos ? tag.size() - 1 : tag.find('"', open + 1);
                if (eq == std::string_view::npos) break;
            }
            at = end == std::string::npos ? p.text.size() : end;
        }
    }
}

TEST(SvgArt, EveryPictureRasterisesTheSameEveryTime) {
    struct Raster {
        std::string path, sized;
        int w, h;
        std::size_t first = 0;
        int differing = 0;
    };
    std::vector<Raster> rasters;
    for (const Picture& p : gamePictures()) {
        const auto natural = engine::sizeSvg(p.text, 1, 1);
        ASSERT_TRUE(natural) << p.path;
        for (int w : {64, 150, 272}) {
            const int h = std::max(1, static_cast<int>(std::lround(w / natural->aspect)));
            const auto sized = engine::sizeSvg(p.text, w, h);
            ASSERT_TRUE(sized) << p.path;
            rasters.push_back({p.path, sized->text, w, h});
        }
    }
    // A fault of this kind reads memory the rasteriser left from earlier work, so every round
    // rasterises every picture, in alternating order, between two rasterisations of one.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = 0; i < rasters.size(); ++i) {
            Raster& r = rasters[round % 2 ? rasters.size() - 1 - i : i];
            const auto bytes = pixels(r.sized);
            ASSERT_FALSE(bytes.empty())
                << r.path << " at " << r.w << "x" << r.h << ": " << IMG_GetError();
            const std::size_t hash = std::hash<std::string_view>{}({bytes.data(), bytes.size()});
            if (round == 0)
                r.first = hash;
            else
                r.differing += hash != r.first;
        }
    }
    for (const Raster& r : rasters)
        EXPECT_EQ(r.differing, 0) << r.path << " at " << r.w << "x" << r.h << ": " << r.differing
                                  << " of " << kRounds - 1
                                  << " later rasterisations differ from the first";
}
