#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/render/EmojiTable.hpp"
#include "engine/render/FrameCache.hpp"
#include "engine/render/RasterCache.hpp"
#include "engine/render/SdlPtr.hpp"
#include "engine/render/TextRasterizer.hpp"

namespace engine {

class Log;

// Sprites by resource path: assets/<path>.svg rasterised at the size drawn (in steps of a few
// pixels), assets/<path>.png, or a picture of the shared set drawn from the emoji table.
// Textures are cached within a memory budget (least recently drawn go first) and kept for one
// scene after the last that drew them. Rasterised SVGs are also kept on disk (RasterCache), by
// the sized SVG's text and the rasteriser's version, within a limit in proportion to the
// renderer's output.
class SpriteLibrary {
public:
    struct Sprite {
        SDL_Texture* texture = nullptr;  // null: nothing to draw
        float aspect = 1.f;              // natural width / height
        bool picture = false;            // an emoji picture: drawn fitted, never stretched
    };

    // rasterCache: where rasterised SVGs are kept between runs; empty: nowhere.
    SpriteLibrary(SDL_Renderer* renderer, std::string assetsDir, Log& log, TextRasterizer& text,
                  std::filesystem::path rasterCache = {});

    // A missing or unreadable sprite gives a null texture and is logged once.
    Sprite get(const std::string& path, int pixelW, int pixelH);
    // An SVG sprite's viewBox size; (0, 0) for other sprites and missing ones.
    Vec2 svgSize(const std::string& path);
    // Called once a frame: forgets textures unused for many frames, and past the budget.
    void endFrame();
    // Bytes of texture kept (the textures a frame draws stay even past it).
    void setBudget(std::size_t bytes) { cache_.setBudget(bytes); }
    // Called before the first frame of a new scene (FrameCache::sceneChanged).
    void sceneChanged() { cache_.sceneChanged(); }

    EmojiTable& emoji() { return emoji_; }

private:
    struct Entry {
        TexturePtr texture;
        float aspect = 1.f;
        bool picture = false;
    };
    struct Source {
        enum Kind { Missing, Svg, Png, Picture } kind = Missing;
        std::string data;  // SVG text, PNG path or emoji
        Vec2 svgSize;      // viewBox size of an SVG
    };
    const Source& source(const std::string& path);
    Entry makeEntry(const std::string& path, const Source& src, int w, int h);
    Raster rasterise(const std::string& path, const std::string& sizedSvg);

    SDL_Renderer* renderer_;
    std::string assetsDir_;
    Log& log_;
    TextRasterizer& text_;
    RasterCache rasters_;
    EmojiTable emoji_;
    std::map<std::string, Source> sources_;
    FrameCache<Entry> cache_;
};

}  // namespace engine
