/*
 * Turns the scene tree into a flat list of texture copies and draws that list with SDL, into a
 * window or a headless surface. In each frame draw walks the nodes through drawNode, drawImage and
 * drawText, which hand quads to drawQuad, and this appends to calls_. The list is compared with
 * shown_, the frame on screen: an equal one draws nothing, and on a renderer that keeps its pixels
 * a similar one redraws just the damaged rects. Textures in the list are borrowed from the sprite,
 * text and stretch caches, whose endFrame calls come after the drawing.
 */
#include "engine/render/SdlRenderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Viewport.hpp"
#include "engine/render/CacheBudgets.hpp"
#include "engine/render/RendererChoice.hpp"
#include "engine/render/SoftwareBlend.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {

constexpr float kPressedScale = 0.94f;
constexpr float kPressedDarken = 0.8f;
const Color8 kBackground{0xFF, 0xF4, 0xE6, 0xFF};

// Clamping comes first because a tint outside 0..1 would not fit a byte; 0.5 becomes 127.5 and
// rounds to 128.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

bool gpuDeviceNode() {
#ifdef __linux__
    namespace fs = std::filesystem;
    // With an error_code, a folder that cannot be opened gives an empty iteration instead of an
    // exception, and the check goes on to the last path.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0 ||
            e.path().filename().string().rfind("card", 0) == 0)
            return true;
    return fs::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

// Leaves glRenderer unset, which stands for "not asked yet"; openWindow fills it in once a GL
// context exists.
RendererFacts machineFacts() {
    RendererFacts f;
    if (const char* video = SDL_GetCurrentVideoDriver()) f.videoDriver = video;
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name)
            f.renderDrivers.push_back(info.name);
    }
    f.gpuDevice = gpuDeviceNode();
    return f;
}

// GL_RENDERER of the GL context current on this thread (the GL renderer's); empty without one.
std::string currentGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    if (!SDL_GL_GetCurrentContext()) return "";
    // The function is looked up at run time through SDL, so the program needs no link to a GL
    // library.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

// Chooses the renderer in up to three steps: by the machine's facts, again by the GL driver's name
// if that was needed, and in software if no hardware renderer came out of it. On failure window_
// or renderer_ stays empty, which the constructor checks.
void SdlRenderer::openWindow(const RendererOptions& options) {
    RendererFacts facts = machineFacts();
    RendererKind kind = chooseRenderer(facts);
    // Hidden until its renderer is made: a GL renderer on a window made without GL would have
    // SDL replace the window, mapping a second one.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (kind != RendererKind::Software) flags |= SDL_WINDOW_OPENGL;
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.width, options.height, flags));
    if (!window_) {
        log_.error(std::string("cannot open a window: ") + SDL_GetError());
        return;
    }
    if (kind != RendererKind::Software) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (kind == RendererKind::AskGl) {
            // The empty string matters here: it records that GL was tried and failed, where an
            // unset value would mean the question is still open.
            facts.glRenderer = renderer_ ? currentGlRenderer() : "";
            kind = chooseRenderer(facts);
            // The GL renderer must be gone before the software one is made, as SDL allows one
            // renderer per window.
            if (kind == RendererKind::Software) renderer_.reset();
        }
        if (!renderer_) kind = RendererKind::Software;
    }
    if (kind == RendererKind::Software) {
        // The window's own surface, not a GL texture standing in for it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
        // Software output stays in a surface from frame to frame, which is what partial redraws
        // build on. The constructor later switches this off if the options do not ask for frames
        // to be reused.
        keepsPixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // SDL may say a software renderer waits for the display when it does not.
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !keepsPixels_;
        log_.info(
            std::string("renderer: ") + (info.name ? info.name : "?") +
            (facts.glRenderer && !facts.glRenderer->empty() ? " (" + *facts.glRenderer + ")" : "") +
            (vsync_ ? ", vsync" : ""));
    }
    SDL_ShowWindow(window_.get());
}

// The constructor cannot return a failure, so it logs and stops early; a missing renderer_ is the
// sign of it, and the destructor cleans up whatever had been made.
std::unique_ptr<SdlRenderer> SdlRenderer::create(const RendererOptions& options, Log& log) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(options, log));
    if (!r->renderer_) return nullptr;
    return r;
}

SdlRenderer::SdlRenderer(const RendererOptions& options, Log& log) : log_(log), options_(options) {
    // Set before textures are created, because SDL reads the scale quality when it creates one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    IMG_Init(IMG_INIT_PNG);
    if (options.headless) {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, options.width),
                                                      std::max(1, options.height), 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
        if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log_.error(std::string("no display: ") + SDL_GetError());
            return;
        }
        openWindow(options);
        if (!window_) {
            // Undone here because the destructor leaves the video subsystem only when there was a
            // window.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return;
        }
    }
    if (!renderer_) {
        log_.error(std::string("cannot create a renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    // One white pixel, stretched and tinted by the colour mod, draws the plain rectangles of
    // images without a sprite.
    SurfacePtr white(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(white.get(), nullptr, 0xFFFFFFFF);
    white_.reset(SDL_CreateTextureFromSurface(renderer_.get(), white.get()));
    SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
    fonts_ = std::make_unique<FontLibrary>(log_, options.fontsDir);
    text_ = std::make_unique<TextRasterizer>(*fonts_);
    sprites_ = std::make_unique<SpriteLibrary>(renderer_.get(), options.assetsDir, log_, *text_,
                                               options.rasterCache);
    stretched_ = std::make_unique<StretchCache>(renderer_.get());
    keepsPixels_ = keepsPixels_ && options.reuseFrames;
    output_ = outputSize();
    // This call installs the weighing function, at four bytes per pixel (a 200 x 40 text weighs
    // 32,000); the budget of 0 is a placeholder until fitCaches sets the real one.
    textCache_.setBudget(0, [](const TextTexture& t) {
        return static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
    });
    fitCaches();
}

// Budgets follow the output's pixel size, so this runs at construction and again whenever draw
// sees the size change. It needs output_ to be up to date.
void SdlRenderer::fitCaches() {
    const auto budgets =
        CacheBudgets::forOutput(static_cast<int>(output_.x), static_cast<int>(output_.y));
    sprites_->setBudget(budgets.sprites);
    stretched_->setBudget(budgets.stretched);
    textCache_.setBudget(budgets.text);
}

SdlRenderer::~SdlRenderer() {
    // Textures go before their renderer, the renderer before its window.
    stretched_.reset();
    sprites_.reset();
    // Assigning an empty cache destroys the text textures now, while the renderer they belong to
    // still exists.
    textCache_ = FrameCache<TextTexture>();
    white_.reset();
    renderer_.reset();
    // Noted before the reset, since the subsystem has to be left after the window is destroyed.
    bool hadWindow = window_ != nullptr;
    window_.reset();
    if (hadWindow) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlRenderer::outputSize() const {
    if (surface_) return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Pixels per window point, above 1 on high-density displays: a window 800 points wide with 1600
// pixels of output gives 2. Headless output and a window without a size count as 1.
Vec2 SdlRenderer::pixelsPerPoint() const {
    if (!window_) return {1, 1};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    Vec2 out = outputSize();
    if (w <= 0 || h <= 0) return {1, 1};
    return {out.x / static_cast<float>(w), out.y / static_cast<float>(h)};
}

Vec2 SdlRenderer::measureText(const std::string& text, const std::string& font, float size,
                              bool bold) {
    if (text.empty() || size <= 0) return {0, 0};
    // At the whole pixel size it is drawn at: hinted glyphs make a small size wider than a
    // large one scaled down.
    const float perUnit = canvasViewport(outputSize()).w / kCanvasWidth;
    if (perUnit <= 0.f) return {0, 0};
    // With 1.5 pixels per unit, size 20 is measured at 30 pixels, and a result 90 pixels wide is
    // returned as 60 units. The pixel size is part of the key, so a resize does not reuse old
    // measurements.
    const int px = std::max(1, static_cast<int>(std::lround(size * perUnit)));
    std::string key = font + (bold ? "|b|" : "|r|") + std::to_string(px) + "|" + text;
    Vec2 pixels =
        measureCache_.get(key, [&] { return text_->measure(text, font == "emoji", bold, px); });
    return pixels * (1.f / perUnit);
}

// Runs one frame: gather the calls, compare them with the last drawn ones, redraw what is needed,
// then age the caches. Nothing is drawn or presented when the list, the output size and the
// invalidated_ flag give no reason to.
void SdlRenderer::draw(App& app) {
    // Saved because gatherScene overwrites output_; the comparison is how a resize is noticed.
    Vec2 before = output_;
    const bool newScene = app.scene() != scene_;
    if (newScene) {
        // What neither this scene nor the one left draws goes at the end of this frame.
        scene_ = app.scene();
        sprites_->sceneChanged();
        stretched_->sceneChanged();
        textCache_.sceneChanged();
    }
    gatherScene(app);
    if (output_ != before) fitCaches();
    if (invalidated_ || output_ != before || calls_ != shown_) {
        // A partial redraw relies on the target still holding the last frame's pixels, so it is
        // ruled out after an invalidation, a resize, or on a renderer that does not keep them.
        // damage can still refuse, and then the whole frame is drawn.
        const bool partial = !invalidated_ && output_ == before && keepsPixels_ &&
                             damage(shown_, calls_, static_cast<int>(output_.x),
                                    static_cast<int>(output_.y), damage_, &fresh_);
        // From here shown_ is the new frame, which drawCalls reads and whose copies fresh_ is
        // indexed by. The old list stays in calls_ until the next gather clears it, so its storage
        // is used again.
        std::swap(calls_, shown_);
        drawCalls(partial ? &damage_ : nullptr);
        if (window_) SDL_RenderPresent(renderer_.get());
        ++framesDrawn_;
        invalidated_ = false;
    }
    // Run even in frames that drew nothing: gathering has looked textures up, and the caches count
    // age in frames. They come after the drawing, which needs the textures in the list.
    stretched_->endFrame();
    sprites_->endFrame();
    textCache_.endFrame();
    measureCache_.endFrame();
}

// Sets the canvas-to-pixel mapping before the walk, because drawImage, drawText and drawQuad read
// it. A pixel x is originX_ + x * unitToPixel_, where originX_ is the strip left of the canvas.
// Without a scene the list stays empty and the frame is plain background.
void SdlRenderer::gatherScene(App& app) {
    output_ = outputSize();
    const Rect viewport = canvasViewport(output_);
    unitToPixel_ = viewport.w / kCanvasWidth;
    originX_ = viewport.x;
    calls_.clear();
    if (Scene* scene = app.scene()) drawNode(scene->canvas(), Press{});
}

// The surface that software drawing ends up in, or null when pixels are not kept. The window's
// surface is asked for on each call because SDL replaces it when the window is resized.
SDL_Surface* SdlRenderer::target() {
    if (!keepsPixels_) return nullptr;
    return surface_ ? surface_.get() : SDL_GetWindowSurface(window_.get());
}

// Draws shown_, whole when rects is null and otherwise inside the given rects. In a rect, the
// copies crossing it are redrawn in list order, which is the painting order, with the clip keeping
// everything else untouched.
void SdlRenderer::drawCalls(const std::vector<SDL_Rect>* rects) {
    SDL_Renderer* r = renderer_.get();
    SDL_SetRenderDrawColor(r, kBackground.r, kBackground.g, kBackground.b, 255);
    if (!rects) {
        // After a whole redraw, later partial frames can restore just the pixels saved since.
        snapshots_.clear();
        SDL_RenderClear(r);
        const SDL_Rect whole{0, 0, static_cast<int>(output_.x), static_cast<int>(output_.y)};
        for (const DrawCall& c : shown_) drawCopy(c, whole);
        return;
    }
    std::vector<std::size_t> crossing;
    std::vector<DrawCall> below;
    for (const SDL_Rect& area : *rects) {
        SDL_RenderSetClipRect(r, &area);
        crossing.clear();
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            const SDL_Rect covered = coverage(shown_[i]);
            if (SDL_HasIntersection(&covered, &area)) crossing.push_back(i);
        }
        // The copies below the first that changed are drawn once and kept as pixels.
        below.clear();
        for (std::size_t i : crossing) {
            // If copies 2, 5, 7 and 9 cross the area and 7 is fresh, below holds 2 and 5, and the
            // last loop draws 7 and 9. Copy 9 may be unchanged, but it lies over 7 and has to be
            // drawn again.
            if (i < fresh_.size() && fresh_[i]) break;
            below.push_back(shown_[i]);
        }
        // SDL queues its drawing, while restore writes straight to the surface. Commands still
        // waiting would otherwise run later and paint over the restored pixels.
        SDL_RenderFlush(r);
        if (!snapshots_.restore(target(), area, below)) {
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            // The fill replaces what the last frame left in the area; translucent copies would
            // otherwise blend with the old picture.
            SDL_RenderFillRect(r, &area);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            for (const DrawCall& c : below) drawCopy(c, area);
            // With nothing below, the fill alone rebuilds the area, so there is nothing worth
            // keeping.
            if (!below.empty()) {
                // save reads the surface directly, so the queued copies must have reached it
                // first.
                SDL_RenderFlush(r);
                snapshots_.save(target(), area, below);
            }
        }
        for (std::size_t j = below.size(); j < crossing.size(); ++j)
            drawCopy(shown_[crossing[j]], area);
    }
    // The clip belongs to the renderer and would otherwise cut later drawing to the last rect.
    SDL_RenderSetClipRect(r, nullptr);
    snapshots_.endFrame();
}

// Tries three ways in turn: our own blend for unscaled copies, the kept stretch if there is one,
// and SDL's own copy, turned or mirrored if needed. The colour and alpha mods are set before each
// SDL copy because they stay on the texture, which other calls may share with other tints.
void SdlRenderer::drawCopy(const DrawCall& c, const SDL_Rect& clip) {
    SDL_Renderer* r = renderer_.get();
    if (blendOurselves(c, clip)) return;
    if (c.drawn) {
        // Where SDL would have put the stretch: the destination truncated to pixels.
        const SDL_Rect at = coverage(c);
        SDL_SetTextureColorMod(c.drawn, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(c.drawn, c.mod.a);
        SDL_RenderCopy(r, c.drawn, nullptr, &at);
        return;
    }
    SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(c.texture, c.mod.a);
    const SDL_Rect* src = c.fullSource ? nullptr : &c.src;
    if (c.angle == 0.0 && c.flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(r, c.texture, src, &c.dst);
    else
        SDL_RenderCopyExF(r, c.texture, src, &c.dst, c.angle, &c.center,
                          static_cast<SDL_RendererFlip>(c.flip));
}

// Blends an unturned, unscaled copy straight into the target surface. A false result makes
// drawCopy go on to SDL, which is the answer for turns, mirrors, stretches, other blend modes, and
// textures or targets whose pixels cannot be reached.
bool SdlRenderer::blendOurselves(const DrawCall& c, const SDL_Rect& clip) {
    if (c.angle != 0.0 || c.flip != SDL_FLIP_NONE) return false;
    const SDL_Rect at = coverage(c);
    SDL_Texture* texture = c.drawn ? c.drawn : c.texture;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND) return false;
    // A kept stretch already has the destination's size, so it is read from its own corner; c.src
    // refers to the original texture and would not fit it.
    const SDL_Rect src = c.drawn ? SDL_Rect{0, 0, at.w, at.h} : c.src;
    if (src.w != at.w || src.h != at.h) return false;  // a stretch: SDL's
    SDL_Surface* to = target();
    Uint32 format = 0;
    int pitch = 0;
    const Uint32* pixels = texturePixels(texture, format, pitch);
    if (!pixels || !to) return false;
    SDL_RenderFlush(renderer_.get());  // what SDL has queued lies below
    // Pitch is in bytes and the pointer steps in pixels: with a pitch of 256, source (3, 2) is 2 *
    // 64 + 3 = 131 pixels in.
    pixels += static_cast<long>(src.y) * (pitch / 4) + src.x;
    return blendCopy(pixels, format, pitch, src.w, src.h, to, {at.x, at.y}, clip, c.mod);
}

// Walks the tree parent first, so children paint over their parent and later siblings over earlier
// ones. An inactive node hides its whole subtree. Press is passed by value: a pressed button
// changes the look of its own subtree and not of its siblings.
void SdlRenderer::drawNode(Node& node, Press press) {
    if (!node.activeSelf()) return;
    if (auto* button = node.get<Button>(); button && button->showsPressed()) {
        // A pressed button and everything on it shrink about its pivot and darken.
        Vec2 pivot = node.worldTransform().apply({0, 0});
        // Inside a button that is itself pressed, the inner pivot has already moved towards the
        // outer one. Scales multiply: two nested presses give 0.94 * 0.94 = 0.8836.
        if (press.scale != 1.f) pivot = press.pivot + (pivot - press.pivot) * press.scale;
        press = {press.scale * kPressedScale, pivot, press.darken * kPressedDarken};
    }
    drawImage(node, press);
    drawText(node, press);
    for (std::size_t i = 0; i < node.childCount(); ++i)
        if (Node* c = node.child(i)) drawNode(*c, press);
}

namespace {

// Lengths of the images of the node's x and y axes on the canvas.
Vec2 axisScales(const Affine& t) {
    // The lengths lose the sign, so a mirror does not show here; drawQuad finds it from the
    // determinant.
    return {std::hypot(t.a, t.b), std::hypot(t.c, t.d)};
}

}  // namespace

// Builds the quad of a node's image in local units with the pivot at the origin. The order
// matters: the sprite and its aspect settle the rect first, then the fill cuts that rect and the
// source together. Sliced images leave early, as drawSliced handles the fill itself.
void SdlRenderer::drawImage(Node& node, const Press& press) {
    auto* image = node.get<Image>();
    if (!image || image->color.a <= 0.f) return;
    Vec2 size = node.size();
    Vec2 pivot = node.rect().pivot;
    Quad q;
    q.transform = node.worldTransform();
    q.tint = image->color;
    // A 100 x 40 node with its pivot in the centre spans -50..50 by -20..20.
    q.local = Edges::of({-pivot.x * size.x, -pivot.y * size.y, size.x, size.y});
    int texW = 1, texH = 1;
    if (image->sprite.empty()) {
        if (!image->drawPlainWhenNoSprite) return;
        q.texture = white_.get();
    } else {
        // Pixels per local unit along each axis, press included, so that the sprite is requested
        // at about the size it will cover on screen.
        Vec2 s = axisScales(q.transform) * (press.scale * unitToPixel_);
        if (image->slice.any() && !image->preserveAspect) {
            Vec2 natural = sprites_->svgSize(image->sprite);
            // Without a natural size there is nothing to scale the borders by, and the image is
            // drawn as an ordinary stretch.
            if (natural.x > 0.f && natural.y > 0.f) {
                drawSliced(*image, q, natural, s, press);
                return;
            }
        }
        auto sprite = sprites_->get(image->sprite, static_cast<int>(std::ceil(size.x * s.x)),
                                    static_cast<int>(std::ceil(size.y * s.y)));
        if (!sprite.texture) return;
        q.texture = sprite.texture;
        if ((image->preserveAspect || sprite.picture) && size.x > 0 && size.y > 0) {
            float w = size.x, h = size.y;
            // Fits the picture inside the node and centres it: in a 200 x 100 node, an aspect of
            // 1.5 gives 150 x 100 with 25 free on either side.
            if (w / h > sprite.aspect)
                w = h * sprite.aspect;
            else
                h = w / sprite.aspect;
            q.local = Edges::of(
                {q.local.x0 + (size.x - w) * 0.5f, q.local.y0 + (size.y - h) * 0.5f, w, h});
        }
        // The fill below cuts in real texture pixels, so the size is taken from the texture and
        // not from the one requested.
        SDL_QueryTexture(q.texture, nullptr, nullptr, &texW, &texH);
    }
    float fill = image->fillAmount();
    if (image->fillMethod != FillMethod::None && fill < 1.f) {
        if (fill <= 0.f) return;
        // Rect and source lose the same share, so the picture is cut and not squeezed. A quarter
        // of a 200-unit rect with an 80-pixel texture leaves 50 units and 20 pixels; kept from the
        // right, these start 150 units and 60 pixels in. At least one source pixel remains.
        q.fullSource = false;
        q.src = {0, 0, texW, texH};
        if (image->fillMethod == FillMethod::Horizontal) {
            float cut = (q.local.x1 - q.local.x0) * (1.f - fill);
            q.src.w = std::max(1, static_cast<int>(std::lround(texW * fill)));
            if (image->fillOrigin == 1) {  // kept from the right edge
                q.local.x0 += cut;
                q.src.x = texW - q.src.w;
            } else {
                q.local.x1 -= cut;
            }
        } else {
            float cut = (q.local.y1 - q.local.y0) * (1.f - fill);
            q.src.h = std::max(1, static_cast<int>(std::lround(texH * fill)));
            if (image->fillOrigin == 1) {  // kept from the top edge (texture rows start at the top)
                q.local.y0 += cut;
            } else {
                q.local.y1 -= cut;
                q.src.y = texH - q.src.h;
            }
        }
    }
    drawQuad(q, press);
    drawAcrossSides(node, q, press);
}

// Takes the quad by value, with any fill already applied, and changes its transform for each copy.
void SdlRenderer::drawAcrossSides(Node& node, Quad q, const Press& press) {
    // A backdrop (an unturned image as wide as the canvas) is repeated, mirrored, across the
    // sides a wide window leaves, so they continue it without a seam.
    if (originX_ <= 0.f) return;
    const Affine& m = q.transform;
    // Shifting and mirroring along x continues the picture only if it is neither turned, skewed
    // nor mirrored already.
    if (m.b != 0.f || m.c != 0.f || m.a <= 0.f) return;
    const Rect r = node.worldRect();
    constexpr float kSlack = 0.5f;
    // Half a unit of slack lets rounding in the layout pass; an image clearly narrower than the
    // canvas is not treated as a backdrop.
    if (r.x > kSlack || r.x + r.w < kCanvasWidth - kSlack || r.w <= 0.f) return;
    const Affine original = q.transform;
    const float left = r.x, right = r.x + r.w;
    // Strips of 300 pixels at 1.5 pixels per unit are 200 units wide, so a backdrop wider than
    // that needs one copy on each side.
    const int copies = static_cast<int>(std::ceil(originX_ / unitToPixel_ / r.w));
    for (int i = 1; i <= copies; ++i)
        for (int side : {-1, 1}) {
            const float n = static_cast<float>(i * side);
            // Odd copies mirror about the edge they share with their neighbour nearer the middle.
            q.transform = i % 2 == 0 ? Affine::translate({n * r.w, 0}) * original
                                     : Affine{-1, 0, 0, 1, left + right + n * r.w, 0} * original;
            drawQuad(q, press);
        }
}

namespace {

// The part of a rect the fill keeps.
Rect filledPart(const Image& image, Rect r) {
    // Here y points up, so raising r.y keeps the top part. A width of 80 filled to 0.25 from the
    // right loses 60 and starts 60 further along. An empty fill gives a rect without area, which
    // drawSliced skips.
    float fill = image.fillAmount();
    if (image.fillMethod == FillMethod::None || fill >= 1.f) return r;
    if (image.fillMethod == FillMethod::Horizontal) {
        float cut = r.w * (1.f - fill);
        if (image.fillOrigin == 1) r.x += cut;
        r.w -= cut;
    } else {
        float cut = r.h * (1.f - fill);
        if (image.fillOrigin == 1) r.y += cut;
        r.h -= cut;
    }
    return r;
}

}  // namespace

// Draws the image as up to nine pieces: corners keep their shape, edges stretch along one axis and
// the centre along both. The cuts are worked out twice, in local units for the destination and in
// texture pixels for the source, and each piece goes through drawQuad. composeSlices then tries to
// merge them into one call.
void SdlRenderer::drawSliced(const Image& image, Quad q, Vec2 natural, Vec2 pixelScale,
                             const Press& press) {
    const Slice& b = image.slice;
    const Rect whole = q.local.rect();
    // Borders wider than the rect shrink, all together, so the corners keep their shape.
    float shrink = 1.f;
    // Borders of 30 + 30 on a rect 40 wide give 40 / 60, about 0.67; the smaller factor of the two
    // axes applies to both.
    if (b.left + b.right > whole.w) shrink = whole.w / (b.left + b.right);
    if (b.top + b.bottom > whole.h) shrink = std::min(shrink, whole.h / (b.top + b.bottom));
    if (shrink <= 0.f) return;
    // The picture drawn at its natural size, so its corners are the border's size on screen.
    auto sprite =
        sprites_->get(image.sprite, static_cast<int>(std::ceil(natural.x * shrink * pixelScale.x)),
                      static_cast<int>(std::ceil(natural.y * shrink * pixelScale.y)));
    if (!sprite.texture) return;
    int texW = 1, texH = 1;
    SDL_QueryTexture(sprite.texture, nullptr, nullptr, &texW, &texH);
    q.texture = sprite.texture;
    q.fullSource = false;
    q.snap = true;
    // The fill clips the finished layout instead of narrowing the rect, so the borders stay where
    // they are while the visible part changes.
    Rect clip = filledPart(image, whole);
    if (clip.w <= 0.f || clip.h <= 0.f) return;
    // Columns and rows: drawn edges in local units (x right, y up), source edges in texture
    // pixels (x right, y down: row 0 is the top border).
    auto limit = [](float a, float c, float total) {
        // Borders that exceed the picture itself are scaled to meet: 60 and 40 on a width of 80
        // become 48 and 32.
        return a + c > total ? std::pair{a * total / (a + c), c * total / (a + c)}
                             : std::pair{a, c};
    };
    auto [l, r] = limit(b.left, b.right, natural.x);
    auto [t, bt] = limit(b.top, b.bottom, natural.y);
    // A rect from -100 to 100 with borders of 20 is cut at -100, -80, 80 and 100. dy runs from top
    // to bottom to match the texture's rows in sy.
    const float dx[4] = {whole.x, whole.x + l * shrink, whole.x + whole.w - r * shrink,
                         whole.x + whole.w};
    const float dy[4] = {whole.y + whole.h, whole.y + whole.h - t * shrink, whole.y + bt * shrink,
                         whole.y};
    // Natural units to texture pixels: a border of 20 on a width of 60 is cut at pixel 40 of a
    // 120-pixel texture.
    float sx[4] = {0.f, l / natural.x * texW, texW - r / natural.x * texW,
                   static_cast<float>(texW)};
    float sy[4] = {0.f, t / natural.y * texH, texH - bt / natural.y * texH,
                   static_cast<float>(texH)};
    // Whole source pixels; borders meeting in the middle leave the edges and centre one
    // source pixel to stretch.
    for (float* e : {sx, sy}) {
        e[1] = std::round(e[1]);
        e[2] = std::round(e[2]);
        // Cuts that both fall on 30 become 30 and 31.
        if (e[2] <= e[1]) {
            e[1] = std::max(0.f, std::floor((e[1] + e[2]) * 0.5f));
            e[2] = std::min(e[3], e[1] + 1.f);
        }
    }
    const std::size_t first = calls_.size();
    // Keeps drawQuad from asking the stretch cache for a copy of every piece; composeSlices deals
    // with them as a whole.
    slicing_ = true;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            float x0 = std::max(dx[col], clip.x), x1 = std::min(dx[col + 1], clip.x + clip.w);
            float top = std::min(dy[row], clip.y + clip.h), bottom = std::max(dy[row + 1], clip.y);
            // Also skips the empty column or row of a missing border, which keeps the divisions
            // below away from zero.
            if (x1 <= x0 || top <= bottom) continue;
            // The clipped part of the piece, mapped back onto its source pixels.
            float u = (sx[col + 1] - sx[col]) / (dx[col + 1] - dx[col]);
            float v = (sy[row + 1] - sy[row]) / (dy[row] - dy[row + 1]);
            // The small offsets absorb float error: an end at 40.0001 would otherwise round up to
            // 41 and take in a pixel of the neighbouring piece.
            int u0 = static_cast<int>(std::floor(sx[col] + (x0 - dx[col]) * u + 1e-3f));
            int u1 = static_cast<int>(std::ceil(sx[col] + (x1 - dx[col]) * u - 1e-3f));
            int v0 = static_cast<int>(std::floor(sy[row] + (dy[row] - top) * v + 1e-3f));
            int v1 = static_cast<int>(std::ceil(sy[row] + (dy[row] - bottom) * v - 1e-3f));
            u1 = std::max(u1, u0 + 1);
            v1 = std::max(v1, v0 + 1);
            q.src = {u0, v0, u1 - u0, v1 - v0};
            q.local = {x0, bottom, x1, top};
            drawQuad(q, press);
        }
    slicing_ = false;
    composeSlices(first);
}

// Looks at the calls from index first on. Until the composed texture is in hand, an early return
// leaves the list as it was, and the pieces are drawn one by one.
void SdlRenderer::composeSlices(std::size_t first) {
    // The pieces of one nine-slice, drawn as one copy of them kept side by side: only wholly on
    // screen and unturned, where that draws the pixels the pieces would.
    if (!keepsPixels_ || calls_.size() - first < 2) return;
    std::vector<SDL_Rect> src, at;
    SDL_Rect box{};
    for (std::size_t i = first; i < calls_.size(); ++i) {
        const DrawCall& c = calls_[i];
        if (c.angle != 0.0 || c.flip != SDL_FLIP_NONE) return;
        const SDL_Rect r = coverage(c);
        // Overlapping pieces would blend with each other on screen, which a flat composed picture
        // cannot reproduce.
        for (const SDL_Rect& other : at)
            if (SDL_HasIntersection(&r, &other)) return;
        box = at.empty() ? r : unite(box, r);
        src.push_back(c.src);
        at.push_back(r);
    }
    if (box.x < 0 || box.y < 0 || box.x + box.w > static_cast<int>(output_.x) ||
        box.y + box.h > static_cast<int>(output_.y))
        return;
    SDL_Texture* whole = stretched_->composed(calls_[first].texture, src, at, box);
    if (!whole) return;
    // The first piece supplies the tint, which the pieces share, as they come from one quad and
    // one press. Source and destination then become the whole box, so the copy is unscaled.
    DrawCall c = calls_[first];
    c.texture = whole;
    c.fullSource = true;
    c.src = {0, 0, box.w, box.h};
    c.dst = {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
             static_cast<float>(box.h)};
    calls_.resize(first);
    calls_.push_back(c);
}

// Draws a label from a cached texture holding its text, colour and outline. The texture is made in
// whole pixels, converted back to local units for alignment, and then sent through drawQuad like
// an image.
void SdlRenderer::drawText(Node& node, const Press& press) {
    auto* label = node.get<Text>();
    if (!label || label->color.a <= 0.f) return;
    std::string shown = label->shownText();
    if (shown.empty()) return;
    const RectTransform& t = node.rect();
    // A zero scale shows nothing, and the line below divides by it.
    if (t.scale.x == 0.f || t.scale.y == 0.f) return;
    // Glyphs are rasterised at the size the ancestors give the label; the label's own scale
    // (often animated) stretches the texture instead of making a new one every frame.
    Affine transform = node.worldTransform();
    // Divides the label's own scale out of the total: 3 in all with 1.5 of its own leaves 2 from
    // the ancestors.
    float inherited = axisScales(transform).y / std::abs(t.scale.y);
    float pixelsPerUnit = inherited * unitToPixel_;
    int px = static_cast<int>(std::lround(label->resolvedFontSize() * pixelsPerUnit));
    if (px <= 0) return;
    Color8 c = label->color.to8();
    const int halo =
        label->outlineWidth > 0.f
            ? std::max(1, static_cast<int>(std::lround(label->outlineWidth * pixelsPerUnit)))
            : 0;
    const Color8 ink = label->outlineColor.to8();
    // The key holds everything the texture depends on. Opacity is left out, because the text is
    // rendered opaque and faded through the tint, so a fade uses one texture throughout.
    std::string key = shown + '\x1f' + label->font + (label->bold ? "b" : "r") +
                      (label->underline ? "u" : "") + std::to_string(px) + "/" +
                      std::to_string(static_cast<int>(label->align)) + "/" + std::to_string(c.r) +
                      "," + std::to_string(c.g) + "," + std::to_string(c.b);
    if (halo > 0)
        key += "/o" + std::to_string(halo) + "," + std::to_string(ink.r) + "," +
               std::to_string(ink.g) + "," + std::to_string(ink.b);
    // A failed render is cached too, as an entry without a texture, so it is not tried again while
    // that entry lives.
    TextTexture& tt = textCache_.get(key, [&] {
        TextTexture out;
        SurfacePtr s = text_->render(shown, label->font == "emoji", label->bold, px, label->align,
                                     Color8{c.r, c.g, c.b, 255}, label->underline);
        if (s && halo > 0)
            s = TextRasterizer::withOutline(*s, halo, Color8{ink.r, ink.g, ink.b, 255});
        if (s) {
            out.texture = readableTexture(renderer_.get(), s.get());
            out.w = s->w;
            out.h = s->h;
            if (out.texture) SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
        }
        return out;
    });
    if (!tt.texture) return;
    Vec2 size = node.size();
    Rect box{-t.pivot.x * size.x + label->marginLeft, -t.pivot.y * size.y + label->marginBottom,
             size.x - label->marginLeft - label->marginRight,
             size.y - label->marginTop - label->marginBottom};
    // The halo stands outside the box the text is aligned in.
    const float haloUnits = halo / pixelsPerUnit;
    box = {box.x + haloUnits, box.y + haloUnits, box.w - 2 * haloUnits, box.h - 2 * haloUnits};
    // The texture includes the halo on both sides: 108 pixels at 2 pixels per unit with a 4-pixel
    // halo are 54 - 4 = 50 units of glyphs. These are aligned, and the quad grows back to 54, so a
    // left-aligned halo begins at the edge of the label's box.
    float w = tt.w / pixelsPerUnit - 2 * haloUnits, h = tt.h / pixelsPerUnit - 2 * haloUnits;
    float x = label->align == HAlign::Left    ? box.x
              : label->align == HAlign::Right ? box.x + box.w - w
                                              : box.x + (box.w - w) * 0.5f;
    float y = label->valign == VAlign::Bottom ? box.y
              : label->valign == VAlign::Top  ? box.y + box.h - h
                                              : box.y + (box.h - h) * 0.5f;
    Quad q;
    q.texture = tt.texture.get();
    q.local = Edges::of({x - haloUnits, y - haloUnits, w + 2 * haloUnits, h + 2 * haloUnits});
    q.transform = transform;
    // The ink is already in the texture, so the tint is white and carries just the opacity;
    // pressing still darkens it in drawQuad.
    q.tint = {1, 1, 1, label->color.a};
    drawQuad(q, press);
}

// Turns a quad into the DrawCall that SDL needs, and is the step both images and text go through.
// Local units become canvas units about the pivot, then pixels with y pointing down. Quads without
// area add no call.
void SdlRenderer::drawQuad(const Quad& q, const Press& press) {
    // The node's transform as pivot, axis scales and turn (a mirror flips the x axis), then
    // the pressed look about the button's pivot.
    const Affine& m = q.transform;
    Vec2 pivot = m.apply({0, 0});
    Vec2 s = axisScales(m);
    float det = m.a * m.d - m.b * m.c;
    if (s.x <= 0.f || s.y <= 0.f || det == 0.f) return;
    int flip = det < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // With a mirror, the turn is that of the transform with its x axis flipped back.
    float angle = (det < 0 ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a)) * 57.29578f;
    if (press.scale != 1.f) {
        pivot = press.pivot + (pivot - press.pivot) * press.scale;
        s = s * press.scale;
    }
    // The quad before its turn, in canvas units: x0..x1 left to right, y0..y1 bottom to top.
    float x0 = q.local.x0 * s.x, x1 = q.local.x1 * s.x;
    float y0 = q.local.y0 * s.y, y1 = q.local.y1 * s.y;
    if (flip) {  // mirrored: the picture's left edge lands on the right
        // Mirroring about the pivot turns the span -20..80 into -80..20; the swap keeps x0 the
        // smaller end.
        std::swap(x0, x1);
        x0 = -x0;
        x1 = -x1;
    }
    if (x1 - x0 <= 0.f || y1 - y0 <= 0.f) return;
    float k = unitToPixel_;
    // Canvas y grows upwards and pixels grow downwards, so the quad's top edge y1 gives dst.y: y
    // 100 at 2 pixels per unit on a 600-pixel output is row 400.
    SDL_FRect dst{originX_ + (pivot.x + x0) * k, output_.y - (pivot.y + y1) * k, (x1 - x0) * k,
                  (y1 - y0) * k};
    if (q.snap && angle == 0.f) {
        // Each edge rounded from its own position, so a shared edge rounds alike on both sides.
        const float left = std::round(originX_ + (pivot.x + x0) * k);
        const float right = std::round(originX_ + (pivot.x + x1) * k);
        const float top = std::round(output_.y - (pivot.y + y1) * k);
        const float bottom = std::round(output_.y - (pivot.y + y0) * k);
        dst = {left, top, right - left, bottom - top};
        // A piece thinner than a pixel can round to nothing, and is dropped.
        if (dst.w <= 0.f || dst.h <= 0.f) return;
    }
    DrawCall c;
    c.texture = q.texture;
    c.fullSource = q.fullSource;
    // The source size is filled in even for a whole texture, because the stretch test below and
    // blendOurselves compare it with the destination.
    if (q.fullSource)
        SDL_QueryTexture(q.texture, nullptr, nullptr, &c.src.w, &c.src.h);
    else
        c.src = q.src;
    c.dst = dst;
    c.flip = flip;
    if (angle != 0.f || flip != SDL_FLIP_NONE) {
        // The angle is counterclockwise with y up, while SDL turns clockwise, hence the sign. The
        // centre is the pivot measured from the top left of dst, as SDL expects.
        c.angle = -angle;
        c.center = {originX_ + pivot.x * k - dst.x, (output_.y - pivot.y * k) - dst.y};
    }
    // Pressing darkens the colours and leaves the opacity alone.
    c.mod = {channel(q.tint.r * press.darken), channel(q.tint.g * press.darken),
             channel(q.tint.b * press.darken), channel(q.tint.a)};
    if (keepsPixels_ && !slicing_ && c.angle == 0.0 && flip == SDL_FLIP_NONE) {
        // A stretch wholly on screen (SDL cuts one partly off differently) from a kept copy.
        const SDL_Rect at = coverage(c);
        if ((at.w != c.src.w || at.h != c.src.h) && at.x >= 0 && at.y >= 0 &&
            at.x + at.w <= static_cast<int>(output_.x) &&
            at.y + at.h <= static_cast<int>(output_.y))
            c.drawn = stretched_->get(c.texture, c.src, at.w, at.h);
    }
    calls_.push_back(c);
}

// Headless output is written straight from its surface. For a window, the last drawn list is drawn
// whole into the back buffer and read back before anything is presented.
bool SdlRenderer::screenshot(const std::string& pngPath) {
    SurfacePtr shot;
    SDL_Surface* source = surface_.get();
    if (!source) {
        // A window's back buffer is gone after presenting: draw the frame again and read it.
        if (framesDrawn_ == 0) {
            log_.error("screenshot before the first frame");
            return false;
        }
        drawCalls();
        Vec2 size = outputSize();
        shot.reset(SDL_CreateRGBSurfaceWithFormat(
            0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_ARGB8888));
        if (!shot || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          shot->pixels, shot->pitch) != 0) {
            log_.error(std::string("cannot read the frame: ") + SDL_GetError());
            return false;
        }
        source = shot.get();
    }
    return writePng(source, pngPath);
}

// SDL_image does not look at the closing of the file, where a full disk shows: the file is
// written through a stream of ours, and flushed and closed before it counts as written.
bool SdlRenderer::writePng(SDL_Surface* source, const std::string& pngPath) {
    std::FILE* file = std::fopen(pngPath.c_str(), "wb");
    std::string why = file ? "" : std::strerror(errno);
    if (file) {
        // SDL_FALSE leaves the file open when the stream is closed, so the flush and close below
        // stay ours to check.
        SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
        // The last argument closes the stream whether or not saving worked. The later checks fill
        // in why only if it is still empty, so the log names the first failure.
        if (!out || IMG_SavePNG_RW(source, out, 1) != 0) why = IMG_GetError();
        const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
        if (!flushed && why.empty()) why = std::strerror(errno);
        // The close comes first in the condition, so the file is closed even after an earlier
        // error.
        if (std::fclose(file) != 0 && why.empty()) why = std::strerror(errno);
    }
    if (why.empty()) return true;
    log_.error("cannot write screenshot " + pngPath + ": " + why);
    return false;
}

}  // namespace engine
