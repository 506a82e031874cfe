#pragma once
#include <SDL.h>

#include <vector>

#include "engine/render/DrawList.hpp"

namespace engine {

// For a software renderer's damage rects: the pixels of a rect as the copies below what changed
// in it leave them (the background and the copies that stayed the same), so that a rect
// damaged frame after frame (a fade over a still board) starts from them instead of drawing
// its backdrop again. They are the target's own pixels, copied as they are.
class LayerSnapshots {
public:
    // Puts back the pixels of `rect` kept under exactly the copies `below`; false when there
    // are none (the caller draws them).
    bool restore(SDL_Surface* target, const SDL_Rect& rect, const std::vector<DrawCall>& below);
    // Keeps the target's pixels of `rect`, drawn from `below`.
    void save(SDL_Surface* target, const SDL_Rect& rect, std::vector<DrawCall> below);
    // Called after each drawn frame: forgets the rects neither saved nor put back in it (the
    // textures of what they keep may be gone by the next).
    void endFrame();
    void clear() { kept_.clear(); }
    std::size_t size() const { return kept_.size(); }

private:
    struct Kept {
        SDL_Rect rect{};
        std::vector<DrawCall> below;
        std::vector<Uint32> pixels;
        bool used = true;
    };
    Kept* find(const SDL_Rect& rect);
    std::vector<Kept> kept_;
};

}  // namespace engine
