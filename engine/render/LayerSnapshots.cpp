/*
 * Keeps copies of target pixels by rect, each stored with the list of draw calls that produced
 * them. A restore needs the same rect and an equal list, and then copies the pixels back; a save
 * overwrites the entry of its rect or adds one. Both mark the entry used, and endFrame drops the
 * unmarked ones, so it has to run after the frame's restores and saves.
 */
#include "engine/render/LayerSnapshots.hpp"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// The rect lies in a 32-bit target.
bool fits(const SDL_Surface* target, const SDL_Rect& r) {
    return target && target->pixels && target->format->BytesPerPixel == 4 && r.x >= 0 && r.y >= 0 &&
           r.w > 0 && r.h > 0 && r.x + r.w <= target->w && r.y + r.h <= target->h;
}

// Pitch counts bytes and can exceed w * 4, so callers copy row by row instead of the rect as one
// block.
Uint8* row(SDL_Surface* target, const SDL_Rect& r, int y) {
    return static_cast<Uint8*>(target->pixels) + static_cast<long>(r.y + y) * target->pitch +
           r.x * 4;
}

}  // namespace

LayerSnapshots::Kept* LayerSnapshots::find(const SDL_Rect& rect) {
    for (Kept& k : kept_)
        if (k.rect.x == rect.x && k.rect.y == rect.y && k.rect.w == rect.w && k.rect.h == rect.h)
            return &k;
    return nullptr;
}

bool LayerSnapshots::restore(SDL_Surface* target, const SDL_Rect& rect,
                             const std::vector<DrawCall>& below) {
    Kept* k = find(rect);
    if (!k || k->below != below || !fits(target, rect)) return false;
    const std::size_t bytes = static_cast<std::size_t>(rect.w) * 4;
    for (int y = 0; y < rect.h; ++y)
        std::memcpy(row(target, rect, y), k->pixels.data() + static_cast<long>(y) * rect.w, bytes);
    k->used = true;
    return true;
}

void LayerSnapshots::save(SDL_Surface* target, const SDL_Rect& rect, std::vector<DrawCall> below) {
    if (!fits(target, rect)) return;
    Kept* k = find(rect);
    if (!k) k = &kept_.emplace_back();
    k->rect = rect;
    k->below = std::move(below);
    k->pixels.resize(static_cast<std::size_t>(rect.w) * rect.h);
    const std::size_t bytes = static_cast<std::size_t>(rect.w) * 4;
    for (int y = 0; y < rect.h; ++y)
        std::memcpy(k->pixels.data() + static_cast<long>(y) * rect.w, row(target, rect, y), bytes);
    k->used = true;
}

void LayerSnapshots::endFrame() {
    std::erase_if(kept_, [](const Kept& k) { return !k.used; });
    // Clearing the mark makes an entry prove itself again in the next frame.
    for (Kept& k : kept_) k.used = false;
}

}  // namespace engine
