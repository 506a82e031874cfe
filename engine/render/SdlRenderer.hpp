#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/FrameCache.hpp"
#include "engine/render/LayerSnapshots.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SdlPtr.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/StretchCache.hpp"
#include "engine/render/TextRasterizer.hpp"

namespace engine {

class Log;
class Image;
class Node;

struct RendererOptions {
    std::string assetsDir;
    std::string fontsDir;  // empty: fonts found through fontconfig
    bool headless = true;  // software renderer into a surface; else a resizable window
    int width = 540;       // window size in points, or the surface size in pixels
    int height = 960;
    std::string title = "Quivela";
    // A software renderer draws again only what changed and keeps stretched copies; false:
    // every drawn frame is drawn whole, stretching every copy (the same pixels, slower).
    bool reuseFrames = true;
    std::filesystem::path rasterCache;  // SpriteLibrary's folder on disk; empty: none
};

// Draws the scene tree with SDL2: images (sprite, tint, fill, rotation, scale), text labels and
// the pressed look of buttons. The canvas (1080 wide, y up) is scaled to the width of its
// viewport (engine/core/Viewport.hpp) in the output.
// A frame is first gathered as a list of copies; when the list is the one last shown, nothing
// is drawn or presented. A software renderer draws again only where the lists differ.
class SdlRenderer : public Renderer {
public:
    // Null (and logged) when the window or surface cannot be made (e.g. no display).
    static std::unique_ptr<SdlRenderer> create(const RendererOptions& options, Log& log);
    ~SdlRenderer() override;

    void draw(App& app) override;
    bool screenshot(const std::string& pngPath) override;
    Vec2 measureText(const std::string& text, const std::string& font, float size,
                     bool bold) override;
    Vec2 outputSize() const override;

    bool headless() const { return window_ == nullptr; }
    bool vsync() const { return vsync_; }
    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* sdl() const { return renderer_.get(); }
    SpriteLibrary& sprites() { return *sprites_; }
    // Frames actually drawn (and, in a window, presented) so far.
    unsigned long long framesDrawn() const { return framesDrawn_; }
    // The next frame is drawn even when nothing changed (the window was exposed, say).
    void invalidate() { invalidated_ = true; }
    // Pixels per window point (high-DPI screens: more than 1).
    Vec2 pixelsPerPoint() const;

private:
    SdlRenderer(const RendererOptions& options, Log& log);
    // The window and the renderer chosen for the machine (RendererChoice.hpp); null on failure.
    void openWindow(const RendererOptions& options);
    struct Press {
        float scale = 1.f;
        Vec2 pivot{};
        float darken = 1.f;
    };
    struct Edges {
        float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;  // left, bottom, right, top
        static Edges of(Rect r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }
        Rect rect() const { return {x0, y0, x1 - x0, y1 - y0}; }
    };
    struct Quad {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        bool fullSource = true;
        // In the node's own space: origin at its pivot, before any scale. Kept as edges, so
        // pieces that share an edge land on the same pixel.
        Edges local;
        Affine transform;  // the node's own space -> canvas
        Color tint;
        bool snap = false;  // unturned: edges on whole pixels, so pieces side by side meet
    };
    void gatherScene(App& app);
    // The shown list, over the whole frame or only within `rects`.
    void drawCalls(const std::vector<SDL_Rect>* rects = nullptr);
    void drawCopy(const DrawCall& c, const SDL_Rect& clip);
    // An unturned, unstretched copy of a readable texture, blended by SoftwareBlend within
    // `clip`; false where SDL draws it.
    bool blendOurselves(const DrawCall& c, const SDL_Rect& clip);
    // The surface a software renderer draws into, which SoftwareBlend and LayerSnapshots write
    // (after SDL's queued copies are flushed); null for other renderers.
    SDL_Surface* target();
    void drawNode(Node& node, Press press);
    bool writePng(SDL_Surface* source, const std::string& pngPath);
    void drawImage(Node& node, const Press& press);
    void drawText(Node& node, const Press& press);
    // A nine-sliced SVG sprite over q.local; natural: the SVG's size, pixelScale: pixels per
    // local unit on each axis.
    void drawSliced(const Image& image, Quad q, Vec2 natural, Vec2 pixelScale, const Press& press);
    void composeSlices(std::size_t first);
    void drawQuad(const Quad& quad, const Press& press);
    void drawAcrossSides(Node& node, Quad q, const Press& press);
    // Cache budgets for the output's size (CacheBudgets.hpp).
    void fitCaches();

    Log& log_;
    RendererOptions options_;
    WindowPtr window_;
    SurfacePtr surface_;  // headless target
    SdlRendererPtr renderer_;
    TexturePtr white_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextRasterizer> text_;
    std::unique_ptr<SpriteLibrary> sprites_;
    std::unique_ptr<StretchCache> stretched_;
    struct TextTexture {
        TexturePtr texture;
        int w = 0, h = 0;
    };
    FrameCache<TextTexture> textCache_{256, 600};
    FrameCache<Vec2> measureCache_{4096, 3600};
    bool vsync_ = false;
    float unitToPixel_ = 0.5f;
    float originX_ = 0.f;  // pixels left of the canvas in a window wider than 3:4
    Vec2 output_{};
    std::vector<DrawCall> calls_;  // the frame being gathered
    std::vector<DrawCall> shown_;  // the frame on screen; its textures are alive (the caches
                                   // keep what the last frame used)
    std::vector<SDL_Rect> damage_;
    std::vector<bool> fresh_;  // for each copy of shown_: not one of the frame before
    LayerSnapshots snapshots_;
    bool keepsPixels_ = true;
    bool slicing_ = false;  // drawing the pieces of a nine-slice  // the target keeps the last
                            // frame (software renderers do)
    bool invalidated_ = true;
    const void* scene_ = nullptr;  // the scene last drawn (only ever compared)
    unsigned long long framesDrawn_ = 0;
};

}  // namespace engine
