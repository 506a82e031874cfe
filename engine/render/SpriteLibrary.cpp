/*
 * Resolves a sprite path in two steps, each remembered in its own map. source() settles once what
 * the path stands for: an emoji, the text of an SVG, the name of a PNG, or nothing. get() then
 * asks cache_ for a texture under a key and has makeEntry() build it from that source. SVG
 * drawings take a further step through rasterise(), which asks the disk cache before SDL_image
 * draws them. Failures travel as null textures, never as exceptions thrown here.
 */
#include "engine/render/SpriteLibrary.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.hpp"
#include "engine/render/SoftwareBlend.hpp"
#include "engine/render/SvgSizing.hpp"

namespace engine {

namespace {

constexpr int kSizeStep = 8;  // SVGs are rasterised at sizes rounded up to this step
constexpr int kMaxSide = 2048;

// Rounds up, then clamps: 17 gives 24, 0 gives 8 and 3000 gives 2048. Nearby sizes thus share one
// raster.
int stepUp(int v) {
    return std::clamp((v + kSizeStep - 1) / kSizeStep * kSizeStep, kSizeStep, kMaxSide);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The disk's rasters in proportion to the screen they are drawn on.
std::uintmax_t rasterLimit(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    // Without a renderer the limit is worked out for a 0 x 0 screen.
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    return RasterCache::limitFor(w, h);
}

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::string assetsDir, Log& log,
                             TextRasterizer& text, std::filesystem::path rasterCache)
    : renderer_(renderer),
      assetsDir_(std::move(assetsDir)),
      log_(log),
      text_(text),
      rasters_(std::move(rasterCache), rasterLimit(renderer), log),
      cache_(1024, 3600) {
    // Dropped past the budget, a scene after the last that drew them, or unused for a minute
    // once many. The renderer sets the budget for its screen.
    cache_.setBudget(0, [](const Entry& e) -> std::size_t {
        int w = 0, h = 0;
        if (e.texture) SDL_QueryTexture(e.texture.get(), nullptr, nullptr, &w, &h);
        return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    });
    // Loaded before the first lookup, because source() keeps its first answer for a path.
    emoji_.load(assetsDir_ + "/pictures/emoji.json", log_);
    emoji_.loadFolders(assetsDir_ + "/pictures/folders", log_);
}

// An emoji wins over an SVG, and an SVG over a PNG. A missing path is stored too, so a file added
// later is not noticed. The reference stays valid because map nodes do not move and sources_ is
// never erased from.
const SpriteLibrary::Source& SpriteLibrary::source(const std::string& path) {
    auto it = sources_.find(path);
    if (it != sources_.end()) return it->second;
    Source src;
    std::string base = assetsDir_ + "/" + path;
    if (auto e = emoji_.emojiFor(path)) {
        src = {Source::Picture, *e, {}};
    } else if (std::filesystem::is_regular_file(base + ".svg")) {
        src = {Source::Svg, readFile(base + ".svg"), {}};
        // The 1 x 1 size is arbitrary: only the viewBox is wanted here. svgSize keeps its default
        // when the text cannot be sized.
        if (auto sized = sizeSvg(src.data, 1, 1)) src.svgSize = {sized->viewW, sized->viewH};
    } else if (std::filesystem::is_regular_file(base + ".png")) {
        src = {Source::Png, base + ".png", {}};
    } else {
        log_.once(LogLevel::Warning, "sprite:" + path, "missing sprite " + path);
    }
    return sources_[path] = std::move(src);
}

Raster SpriteLibrary::rasterise(const std::string& path, const std::string& sizedSvg) {
    const SDL_version* v = IMG_Linked_Version();
    const std::string key = "svg " + std::to_string(v->major) + "." + std::to_string(v->minor) +
                            "." + std::to_string(v->patch) + "\n" + sizedSvg;
    return rasters_.get(path, key, [&] {
        // Reads straight from sizedSvg without a copy. IMG_LoadSVG_RW leaves the stream open, so
        // it is closed here.
        SDL_RWops* rw = SDL_RWFromConstMem(sizedSvg.data(), static_cast<int>(sizedSvg.size()));
        SurfacePtr s(IMG_LoadSVG_RW(rw));
        SDL_RWclose(rw);
        return s;
    });
}

SpriteLibrary::Entry SpriteLibrary::makeEntry(const std::string& path, const Source& src, int w,
                                              int h) {
    Entry entry;
    Raster raster;
    // An alias into raster, so assigning raster in the SVG case fills surface as well.
    SurfacePtr& surface = raster.surface;
    switch (src.kind) {
        case Source::Missing:
            return entry;
        case Source::Picture:
            entry.picture = true;
            // Rendered at the strike's own size, where emojiScale() is 1.
            surface = text_.render(src.data, true, false, FontLibrary::kEmojiStrike, HAlign::Center,
                                   Color8{});
            break;
        case Source::Png:
            surface.reset(IMG_Load(src.data.c_str()));
            break;
        case Source::Svg:
            if (auto sized = sizeSvg(src.data, w, h)) {
                entry.aspect = sized->aspect;
                raster = rasterise(path, sized->text);
            }
            break;
    }
    if (!surface) {
        log_.once(LogLevel::Warning, "sprite:" + path,
                  "cannot draw sprite " + path + ": " + IMG_GetError());
        return entry;
    }
    // An SVG is stretched to the rounded size, so its surface tells nothing of its shape: a 100 x
    // 50 drawing made at 64 x 64 must keep aspect 2, which sizeSvg() supplied.
    if (src.kind != Source::Svg && surface->h > 0)
        entry.aspect = static_cast<float>(surface->w) / static_cast<float>(surface->h);
    entry.texture = readableTexture(renderer_, surface.get());
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    return entry;
}

// The returned texture is borrowed: cache_ owns it, so callers must not destroy it or hold on to
// it across frames.
SpriteLibrary::Sprite SpriteLibrary::get(const std::string& path, int pixelW, int pixelH) {
    const Source& src = source(path);
    if (src.kind == Source::Missing) return {};
    // Only SVGs depend on the drawn size; the others have one texture each.
    std::string key = path;
    // A 30 x 17 request for an SVG "a" becomes the key "a@32x24".
    int w = stepUp(pixelW), h = stepUp(pixelH);
    if (src.kind == Source::Svg) key += "@" + std::to_string(w) + "x" + std::to_string(h);
    Entry& e = cache_.get(key, [&] { return makeEntry(path, src, w, h); });
    return {e.texture.get(), e.aspect, e.picture};
}

// May read the file on the first call for a path, but rasterises nothing.
Vec2 SpriteLibrary::svgSize(const std::string& path) {
    return source(path).svgSize;
}

void SpriteLibrary::endFrame() {
    cache_.endFrame();
}

}  // namespace engine
