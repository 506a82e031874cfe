#pragma once
#include <SDL.h>

#include "engine/core/Math.hpp"
#include "engine/render/SdlPtr.hpp"

namespace engine {

// For SDL's software renderer: an unscaled copy of ARGB8888 or ABGR8888 pixels blended onto a
// 32-bit surface with the very arithmetic of SDL's own blitter for it, at a fraction of its
// cost (four pixels at a time, fully transparent and fully opaque runs skipped or copied). It
// draws a copy with a colour or alpha modulation (a tint, a fade) onto ARGB8888 or RGB888, and
// an unmodulated ABGR8888 copy (a picture) onto ARGB8888.
//
// `src` points at the first pixel of the copy (w x h, `srcPitch` bytes a row), drawn with its
// top-left corner at `at` and clipped to `clip` and the target. False (nothing drawn) for any
// other copy: SDL draws it.
bool blendCopy(const Uint32* src, Uint32 srcFormat, int srcPitch, int w, int h, SDL_Surface* target,
               SDL_Point at, const SDL_Rect& clip, Color8 mod);

// A texture of the surface's pixels; on a software renderer, for an ARGB8888 or ABGR8888
// surface, one whose pixels texturePixels() reads (a streaming texture, which SDL's software
// renderer keeps as plain memory).
TexturePtr readableTexture(SDL_Renderer* renderer, SDL_Surface* surface);
// The pixels (and their format) of a texture made by readableTexture on a software renderer,
// valid while the texture lives; null for any other texture.
const Uint32* texturePixels(SDL_Texture* texture, Uint32& format, int& pitch);

}  // namespace engine
