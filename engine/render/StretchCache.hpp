#pragma once
#include <SDL.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/render/FrameCache.hpp"
#include "engine/render/SdlPtr.hpp"

namespace engine {

// For SDL's software renderer: part of a texture already stretched to the whole-pixel size it
// is drawn at, so drawing it is a plain copy rather than a stretch every frame. The copy is
// stretched by SDL as a copy with blending is (into a surface of the source's format, then
// blended), so it draws the same pixels. It is made the second frame in a row it is asked
// for, so a size that animates is never kept, and dropped once unused for a while, a scene
// after the last that drew it, or when the copies pass the memory budget. A nine-sliced
// picture is kept whole, as one texture.
class StretchCache {
public:
    static constexpr unsigned long long kKeepFrames = 600;

    explicit StretchCache(SDL_Renderer* renderer);
    ~StretchCache();
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    // The stretched copy of `src` of `texture` at w x h; null while there is none.
    SDL_Texture* get(SDL_Texture* texture, const SDL_Rect& src, int w, int h);
    // Pieces of one texture stretched side by side into one texture the size of `box`, made at
    // once: each piece is the part `src[i]` of the texture stretched onto `at[i]` (in pixels
    // of the target, inside box). Null when it cannot be made.
    SDL_Texture* composed(SDL_Texture* texture, const std::vector<SDL_Rect>& src,
                          const std::vector<SDL_Rect>& at, const SDL_Rect& box);
    // Called once a frame: drops copies unused for kKeepFrames frames and, past the budget,
    // those not used in this frame, least recently used first.
    void endFrame();
    // Bytes of copies kept (those a frame draws stay even past it).
    void setBudget(std::size_t bytes) { entries_.setBudget(bytes); }
    // Called before the first frame of a new scene (FrameCache::sceneChanged).
    void sceneChanged() { entries_.sceneChanged(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        TexturePtr texture;
        std::size_t bytes = 0;
    };
    // A number for the texture that no later texture gets, even at the same address.
    unsigned long long serial(SDL_Texture* texture);
    // A texture of w x h in the source's format with the pieces stretched onto it.
    TexturePtr make(SDL_Texture* texture, const std::vector<SDL_Rect>& src,
                    const std::vector<SDL_Rect>& at, int w, int h);
    SDL_Texture* keep(const std::string& key, TexturePtr texture, int w, int h);

    SDL_Renderer* renderer_;
    FrameCache<Entry> entries_{0, kKeepFrames};
    std::map<std::string, unsigned long long> asked_;  // not kept yet: frame last asked for
    unsigned long long frame_ = 1;
    unsigned long long nextSerial_ = 1;
};

}  // namespace engine
