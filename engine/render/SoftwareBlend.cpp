/*
 * Blends a rectangle of 32-bit pixels straight into a surface's memory with integer arithmetic, in
 * place of a copy drawn by SDL. readableTexture uploads a picture so that texturePixels can later
 * hand back its pixels, and blendCopy takes such pixels, clips them and picks a row routine. A
 * copy with a modulating colour goes through blendRows, an unmodulated one through plainRows, and
 * the two round differently. Each has a one-pixel form and, with SSE2, a two-pixel form that must
 * give identical results, since one row can use both.
 */
#include "engine/render/SoftwareBlend.hpp"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// x / 255 rounded down, exact for x <= 255 * 255.
inline Uint32 div255(Uint32 x) {
    // At the top of the range 65025 + 1 + 254 = 65280, which shifts down to 255. The sum never
    // exceeds 16 bits, so the SSE2 form can do the same in 16-bit lanes.
    return (x + 1 + (x >> 8)) >> 8;
}

// Both formats hold alpha in the top byte and green in the same place; only red and blue trade
// places, so one swap flag covers the difference.
bool readable(Uint32 format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888;
}

// One pixel. What SDL does, step by step: modulate, premultiply by the source's alpha, blend.
// Left branch-free: a fully transparent source pixel leaves the colour as it is, and the
// premultiplication of an opaque one changes nothing, as in SDL.
template <bool kAlphaChannel, bool kSwapRedBlue>
inline Uint32 blendPixel(Uint32 p, Uint32 q, Color8 mod) {
    const Uint32 pr = kSwapRedBlue ? p & 0xFF : p >> 16 & 0xFF;
    const Uint32 pb = kSwapRedBlue ? p >> 16 & 0xFF : p & 0xFF;
    // With p's alpha 128 and mod.a 255, sa is 128 and keep 127. A red of 200 unmodulated over 100
    // then gives 100 + 49 = 149.
    const Uint32 sa = div255((p >> 24) * mod.a), keep = 255 - sa;
    const Uint32 sr = div255(div255(pr * mod.r) * sa), sb = div255(div255(pb * mod.b) * sa),
                 sg = div255(div255((p >> 8 & 0xFF) * mod.g) * sa);
    // The source part is at most sa and the target part at most keep, so a sum cannot pass 255 and
    // carry into the next channel.
    const Uint32 r = sr + div255(keep * (q >> 16 & 0xFF)), g = sg + div255(keep * (q >> 8 & 0xFF)),
                 b = sb + div255(keep * (q & 0xFF));
    const Uint32 a = kAlphaChannel ? sa + div255(keep * (q >> 24)) : 0;
    return a << 24 | r << 16 | g << 8 | b;
}

#if defined(__SSE2__)
// The same on 16-bit lanes, two pixels at a time as [b g r a b g r a].
inline __m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)),
                          8);
}

// Takes pixels already widened to 16-bit lanes. The source is reordered before the multiplication
// because mod's lanes are in the target's b g r a order.
template <bool kSwapRedBlue>
inline __m128i blendTwo(__m128i s, __m128i d, __m128i mod) {
    constexpr int kSwap = _MM_SHUFFLE(3, 0, 1, 2), kAlpha = _MM_SHUFFLE(3, 3, 3, 3);
    if (kSwapRedBlue) s = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, kSwap), kSwap);
    const __m128i t = div255(_mm_mullo_epi16(s, mod));  // its alpha lanes: the source's alpha
    const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, kAlpha), kAlpha);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    __m128i p = div255(_mm_mullo_epi16(t, sa));
    // The multiplication by sa also squared the alpha lanes, so the modulated alpha is put back
    // from t.
    p = _mm_or_si128(_mm_andnot_si128(alphaLanes, p), _mm_and_si128(alphaLanes, t));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), sa);
    return _mm_add_epi16(p, div255(_mm_mullo_epi16(keep, d)));
}
#endif

// Walks the rows of a copy: `four` blends four pixels at a time (with SSE2), `one` the rest.
template <class Four, class One>
void eachPixel(const Uint8* src, int srcPitch, Uint8* dst, int dstPitch, int w, int h,
               [[maybe_unused]] const Four& four, const One& one) {
    // Pitches are in bytes, hence the row pointers are computed on Uint8 before the cast. A row of
    // 10 pixels takes two calls of `four` and two of `one`; without SSE2 `four` is never called.
    for (int y = 0; y < h; ++y) {
        const Uint32* s = reinterpret_cast<const Uint32*>(src + static_cast<long>(y) * srcPitch);
        Uint32* d = reinterpret_cast<Uint32*>(dst + static_cast<long>(y) * dstPitch);
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= w; x += 4) four(s + x, d + x);
#endif
        for (; x < w; ++x) d[x] = one(s[x], d[x]);
    }
}

template <bool kAlphaChannel, bool kSwapRedBlue>
void blendRows(const Uint8* src, int srcPitch, Uint8* dst, int dstPitch, int w, int h, Color8 mod) {
#if defined(__SSE2__)
    // _mm_set_epi16 lists the highest lane first, so blue ends up in the lowest lane, as in a
    // widened pixel.
    const __m128i m = _mm_set_epi16(mod.a, mod.r, mod.g, mod.b, mod.a, mod.r, mod.g, mod.b);
    auto four = [m](const Uint32* s, Uint32* d) {
        const __m128i zero = _mm_setzero_si128(), alphaBytes = _mm_set1_epi32(0xFF000000);
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        __m128i* at = reinterpret_cast<__m128i*>(d);
        const __m128i dp = _mm_loadu_si128(at);
        // Four fully transparent pixels leave the target's colour as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, alphaBytes), zero)) == 0xFFFF) {
            // blendPixel writes 0 in the unused top byte even for a transparent source, so the
            // shortcut clears it too.
            if (!kAlphaChannel) _mm_storeu_si128(at, _mm_andnot_si128(alphaBytes, dp));
            return;
        }
        const __m128i lo =
            blendTwo<kSwapRedBlue>(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), m);
        const __m128i hi =
            blendTwo<kSwapRedBlue>(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), m);
        __m128i out = _mm_packus_epi16(lo, hi);
        if (!kAlphaChannel) out = _mm_andnot_si128(alphaBytes, out);
        _mm_storeu_si128(at, out);
    };
#else
    auto four = [](const Uint32*, Uint32*) {};
#endif
    eachPixel(src, srcPitch, dst, dstPitch, w, h, four, [mod](Uint32 p, Uint32 q) {
        return blendPixel<kAlphaChannel, kSwapRedBlue>(p, q, mod);
    });
}

// SDL's blend of an unmodulated ABGR8888 pixel onto an ARGB8888 one: each colour channel
// d + (s - d) * a / 256 rounded down, the alpha a + d * (255 - a) / 256; a fully transparent
// pixel leaves the target as it is, an opaque one replaces it.
inline Uint32 plainPixel(Uint32 p, Uint32 q) {
    const Uint32 a = p >> 24;
    // Both ends need their own case: the formulas below would turn a target alpha of 255 into 254
    // at a = 0, and an opaque 255 over 0 into 254 at a = 255.
    if (a == 0) return q;
    if (a == 255) return (p & 0xFF00FF00) | (p >> 16 & 0xFF) | (p & 0xFF) << 16;
    // The weights add up to 256, so the sum is at most 65280 and also fits the unsigned 16-bit
    // lanes of plainTwo. For a = 128, 200 over 100 gives 150.
    auto channel = [a](Uint32 s, Uint32 d) { return (d * (256 - a) + s * a) >> 8; };
    const Uint32 r = channel(p & 0xFF, q >> 16 & 0xFF), g = channel(p >> 8 & 0xFF, q >> 8 & 0xFF),
                 b = channel(p >> 16 & 0xFF, q & 0xFF);
    return (a + ((q >> 24) * (255 - a) >> 8)) << 24 | r << 16 | g << 8 | b;
}

#if defined(__SSE2__)
inline __m128i swapRedBlue(__m128i p) {
    const __m128i keep = _mm_set1_epi32(static_cast<int>(0xFF00FF00)), low = _mm_set1_epi32(0xFF);
    return _mm_or_si128(_mm_and_si128(p, keep),
                        _mm_or_si128(_mm_and_si128(_mm_srli_epi32(p, 16), low),
                                     _mm_slli_epi32(_mm_and_si128(p, low), 16)));
}

// Two pixels on 16-bit lanes [b g r a b g r a], the source's already in the target's order.
inline __m128i plainTwo(__m128i s, __m128i d) {
    constexpr int kAlpha = _MM_SHUFFLE(3, 3, 3, 3);
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, kAlpha), kAlpha);
    const __m128i opaque = _mm_set1_epi16(255);
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(256), a)),
                              _mm_mullo_epi16(s, a));
    x = _mm_srli_epi16(x, 8);
    const __m128i alpha =
        _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(opaque, a)), 8));
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    x = _mm_or_si128(_mm_andnot_si128(alphaLanes, x), _mm_and_si128(alphaLanes, alpha));
    // The alpha was spread over all four lanes of its pixel, so these masks select whole pixels,
    // matching the early returns of plainPixel.
    const __m128i clear = _mm_cmpeq_epi16(a, _mm_setzero_si128()),
                  full = _mm_cmpeq_epi16(a, opaque);
    x = _mm_or_si128(_mm_and_si128(full, s), _mm_andnot_si128(full, x));
    return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, x));
}
#endif

void plainRows(const Uint8* src, int srcPitch, Uint8* dst, int dstPitch, int w, int h) {
#if defined(__SSE2__)
    auto four = [](const Uint32* s, Uint32* d) {
        const __m128i zero = _mm_setzero_si128(), alphaBytes = _mm_set1_epi32(0xFF000000);
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        __m128i* at = reinterpret_cast<__m128i*>(d);
        const __m128i alpha = _mm_and_si128(sp, alphaBytes);
        // Groups wholly transparent or wholly opaque skip the arithmetic; a mixed group goes
        // through plainTwo, which settles such pixels one by one.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) return;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBytes)) == 0xFFFF) {
            _mm_storeu_si128(at, swapRedBlue(sp));  // opaque: the picture itself
            return;
        }
        const __m128i sw = swapRedBlue(sp), dp = _mm_loadu_si128(at);
        const __m128i lo = plainTwo(_mm_unpacklo_epi8(sw, zero), _mm_unpacklo_epi8(dp, zero));
        const __m128i hi = plainTwo(_mm_unpackhi_epi8(sw, zero), _mm_unpackhi_epi8(dp, zero));
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    };
#else
    auto four = [](const Uint32*, Uint32*) {};
#endif
    eachPixel(src, srcPitch, dst, dstPitch, w, h, four, plainPixel);
}

}  // namespace

// False means nothing was written and the caller has to draw the copy another way. True means the
// copy is dealt with, even if nothing of it was visible.
bool blendCopy(const Uint32* src, Uint32 srcFormat, int srcPitch, int w, int h, SDL_Surface* target,
               SDL_Point at, const SDL_Rect& clip, Color8 mod) {
    if (!src || !readable(srcFormat) || !target || !target->pixels) return false;
    const Uint32 format = target->format->format;
    const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    // Unmodulated copies are taken only from ABGR8888 onto ARGB8888, the one pair plainRows
    // handles. Modulated ones may come from either readable format and may also go onto RGB888,
    // which has no alpha channel.
    if (plain ? format != SDL_PIXELFORMAT_ARGB8888 || srcFormat != SDL_PIXELFORMAT_ABGR8888
              : format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888)
        return false;
    // Clipping to the surface as well as to `clip` keeps the writes inside its memory, whatever
    // rectangle is passed.
    SDL_Rect bounds{0, 0, target->w, target->h}, limit{}, part{};
    const SDL_Rect copy{at.x, at.y, w, h};
    if (!SDL_IntersectRect(&bounds, &clip, &limit) || !SDL_IntersectRect(&copy, &limit, &part))
        return true;
    if (mod.a == 0) return true;
    // The source starts at the first visible pixel: a copy at x = -3 clipped to 0 begins 3 pixels,
    // or 12 bytes, into its row.
    const Uint8* from = reinterpret_cast<const Uint8*>(src) +
                        static_cast<long>(part.y - at.y) * srcPitch + (part.x - at.x) * 4;
    Uint8* to = static_cast<Uint8*>(target->pixels) + static_cast<long>(part.y) * target->pitch +
                part.x * 4;
    if (plain) {
        plainRows(from, srcPitch, to, target->pitch, part.w, part.h);
        return true;
    }
    const bool swap = srcFormat == SDL_PIXELFORMAT_ABGR8888;
    const auto rows = format == SDL_PIXELFORMAT_ARGB8888
                          ? (swap ? blendRows<true, true> : blendRows<true, false>)
                          : (swap ? blendRows<false, true> : blendRows<false, false>);
    rows(from, srcPitch, to, target->pitch, part.w, part.h, mod);
    return true;
}

// Makes a streaming texture, the only kind texturePixels accepts, when the renderer is a software
// one and the format is readable. Otherwise, or if that fails, SDL makes an ordinary texture,
// which may be null.
TexturePtr readableTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_RendererInfo info{};
    if (!surface || !readable(surface->format->format) ||
        SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return TexturePtr(SDL_CreateTextureFromSurface(renderer, surface));
    TexturePtr out(SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STREAMING,
                                     surface->w, surface->h));
    if (!out || SDL_UpdateTexture(out.get(), nullptr, surface->pixels, surface->pitch) != 0)
        return TexturePtr(SDL_CreateTextureFromSurface(renderer, surface));
    // Set explicitly so that copies SDL itself draws from this texture are blended by alpha too.
    SDL_SetTextureBlendMode(out.get(), SDL_BLENDMODE_BLEND);
    return out;
}

// Null when the pixels cannot be read directly. `format` may already be overwritten by then, so
// use the outputs only with a non-null result. The pointer is borrowed from the texture and must
// not outlive it.
const Uint32* texturePixels(SDL_Texture* texture, Uint32& format, int& pitch) {
    int access = 0;
    if (!texture || SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || !readable(format))
        return nullptr;
    void* pixels = nullptr;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return nullptr;
    SDL_UnlockTexture(texture);  // a software texture's memory stays where it is
    return static_cast<const Uint32*>(pixels);
}

}  // namespace engine
