#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/DiskCache.hpp"
#include "engine/render/SdlPtr.hpp"

namespace engine {

class Log;

// A raster: one made afresh, or one read from disk whose surface lies over the bytes read
// (no second copy of a screen of pixels).
struct Raster {
    std::unique_ptr<std::string> bytes;  // under `surface` when read from disk
    SurfacePtr surface;

    SDL_Surface* get() const { return surface.get(); }
    SDL_Surface* operator->() const { return surface.get(); }
    explicit operator bool() const { return surface != nullptr; }
};

// Rasterised pictures kept on disk between runs (DiskCache), by the text they were made from.
// A raster is kept only when making it a second time gives the same pixels: one that differs
// is used for this run only, and its picture is named in a warning once.
class RasterCache {
public:
    // Within a limit in proportion to the screen's pixels, and never past a hard cap.
    static std::uintmax_t limitFor(int screenW, int screenH);

    RasterCache(std::filesystem::path dir, std::uintmax_t limitBytes, Log& log)
        : disk_(std::move(dir), limitBytes), log_(log) {}

    // The raster kept for `key`, else what `make` returns (made twice when kept on disk).
    Raster get(const std::string& picture, const std::string& key,
               const std::function<SurfacePtr()>& make);

    const DiskCache& disk() const { return disk_; }

private:
    DiskCache disk_;
    Log& log_;
};

}  // namespace engine
