#pragma once
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

// One texture copy, as SDL is asked for it.
struct DrawCall {
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};  // the whole texture when fullSource
    bool fullSource = true;
    SDL_FRect dst{};
    double angle = 0;  // clockwise degrees about center
    SDL_FPoint center{};
    int flip = SDL_FLIP_NONE;
    Color8 mod;
    // The same copy already stretched to the destination's whole-pixel size (StretchCache),
    // drawn instead when set; left out of comparisons, as it draws the same pixels.
    SDL_Texture* drawn = nullptr;
    bool operator==(const DrawCall& o) const;
};

struct DrawCallHash {
    std::size_t operator()(const DrawCall& c) const;
};

// The pixels SDL's software renderer covers with the call (it truncates the destination to
// whole pixels), with a margin for a turned copy.
SDL_Rect coverage(const DrawCall& c);
// The smallest rect holding both.
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b);

// Where the frame `next` differs from `shown`, already on screen: disjoint pixel rects that,
// redrawn with everything crossing them, turn the one into the other with exactly the pixels
// a whole redraw gives. A stretched, unturned copy is never cut by a rect (SDL samples a cut
// stretch differently), so rects grow to hold such copies whole. False when the whole frame
// is better drawn again: copies that stay changed order, or the rects cover most of it.
// `fresh`, when given, tells for each copy of `next` whether it is not one of `shown`.
bool damage(const std::vector<DrawCall>& shown, const std::vector<DrawCall>& next, int width,
            int height, std::vector<SDL_Rect>& out, std::vector<bool>* fresh = nullptr);

}  // namespace engine
