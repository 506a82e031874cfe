/*
 * Keeps stretched copies of textures under text keys built from the source's serial, the size and
 * the rectangles. get() hands out a copy only after requests in two consecutive frames, tracked in
 * asked_ against frame_, while composed() builds at once. Both go through make(), which draws into
 * a target texture and reads the result back, and keep(), which stores it. endFrame() must run
 * once at the end of each frame, since the frame counter moves only there.
 */
#include "engine/render/StretchCache.hpp"

#include <cstdint>
#include <vector>

#include "engine/render/SoftwareBlend.hpp"

namespace engine {

namespace {

// Parts {0, 5, 64, 32} with the rectangle (0, 0, 16, 16) give "0,5,64,32,0,0,16,16;". The first
// part is 0 from get() and 1 from composed(), so their keys never meet.
std::string keyOf(std::initializer_list<long long> parts, const std::vector<SDL_Rect>& rects = {}) {
    std::string key;
    for (long long p : parts) key += std::to_string(p) + ",";
    for (const SDL_Rect& r : rects)
        key += std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," +
               std::to_string(r.h) + ";";
    return key;
}

}  // namespace

StretchCache::StretchCache(SDL_Renderer* renderer) : renderer_(renderer) {
    entries_.setBudget(0, [](const Entry& e) { return e.bytes; });  // set by the renderer
}

StretchCache::~StretchCache() = default;

// The serial is stored in the texture's user data as a pointer value that is never dereferenced,
// so that field must not be used for anything else. Counting starts at 1 because 0 means not
// numbered yet.
unsigned long long StretchCache::serial(SDL_Texture* texture) {
    // A new texture's user data is null; ours is its serial.
    auto n = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
    if (n == 0) {
        n = static_cast<std::uintptr_t>(nextSerial_++);
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(n));
    }
    return n;
}

// Borrows the source's blend mode and modulation and the renderer's target while drawing, and puts
// them back before reporting success or failure. src and at must be equally long.
TexturePtr StretchCache::make(SDL_Texture* texture, const std::vector<SDL_Rect>& src,
                              const std::vector<SDL_Rect>& at, int w, int h) {
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    TexturePtr out(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!out) return nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    TexturePtr readable;
    bool ok = SDL_SetRenderTarget(renderer_, out.get()) == 0;
    if (ok) {
        // Clears to transparent, so gaps between the pieces do not show undefined pixels.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // The source's pixels as they are, only stretched.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        for (std::size_t i = 0; ok && i < src.size(); ++i)
            ok = SDL_RenderCopy(renderer_, texture, &src[i], &at[i]) == 0;
        // Carries out the batched copies before the pixels are read and the target is switched
        // back.
        SDL_RenderFlush(renderer_);
        // Kept as a texture whose pixels SoftwareBlend reads.
        SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
        if (ok && pixels &&
            SDL_RenderReadPixels(renderer_, nullptr, format, pixels->pixels, pixels->pitch) == 0)
            readable = readableTexture(renderer_, pixels.get());
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    if (!ok) return nullptr;
    // If the pixels could not be read back, the target texture itself is the copy.
    if (readable) out = std::move(readable);
    // Only the blend mode is passed on. The copy's pixels carry no tint or fade, so the caller has
    // to set those on the copy when drawing it.
    SDL_SetTextureBlendMode(out.get(), blend);
    return out;
}

SDL_Texture* StretchCache::keep(const std::string& key, TexturePtr texture, int w, int h) {
    return entries_
        .get(key,
             [&] {
                 return Entry{std::move(texture),
                              static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4};
             })
        .texture.get();
}

// First asked for in frame 10, a copy is refused then, however often it is asked for, and made in
// frame 11. If the next request comes in frame 12 instead, the wait starts again from 12.
SDL_Texture* StretchCache::get(SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
    if (!texture || w <= 0 || h <= 0) return nullptr;
    const std::string key = keyOf({0, static_cast<long long>(serial(texture)), w, h}, {src});
    if (Entry* e = entries_.find(key)) return e->texture.get();
    // An existing key keeps its older frame number, which the tests below compare with the current
    // one.
    auto [asked, first] = asked_.try_emplace(key, frame_);
    if (first || asked->second == frame_) return nullptr;
    if (asked->second + 1 < frame_) {  // not in a row
        asked->second = frame_;
        return nullptr;
    }
    // The wait is over; should the copy be dropped later, two frames in a row are needed again.
    asked_.erase(asked);
    return keep(key, make(texture, {src}, {SDL_Rect{0, 0, w, h}}, w, h), w, h);
}

SDL_Texture* StretchCache::composed(SDL_Texture* texture, const std::vector<SDL_Rect>& src,
                                    const std::vector<SDL_Rect>& at, const SDL_Rect& box) {
    if (!texture || box.w <= 0 || box.h <= 0 || src.size() != at.size()) return nullptr;
    std::vector<SDL_Rect> inBox;
    // Positions relative to the box, so a picture that only moves keeps its key: a piece at (110,
    // 50) in a box at (100, 40) is stored as (10, 10).
    for (const SDL_Rect& r : at) inBox.push_back({r.x - box.x, r.y - box.y, r.w, r.h});
    std::vector<SDL_Rect> both = src;
    both.insert(both.end(), inBox.begin(), inBox.end());
    const std::string key = keyOf({1, static_cast<long long>(serial(texture)), box.w, box.h}, both);
    if (Entry* e = entries_.find(key)) return e->texture.get();
    return keep(key, make(texture, src, inBox, box.w, box.h), box.w, box.h);
}

void StretchCache::endFrame() {
    // Forgets requests that were not followed up, so sizes that animate do not pile up: one from
    // frame 10 goes at the end of frame 12.
    std::erase_if(asked_, [&](const auto& kv) { return kv.second + 1 < frame_; });
    entries_.endFrame();
    ++frame_;
}

}  // namespace engine
