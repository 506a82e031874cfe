/*
 * Serves rasters from a disk cache, making them when the disk has none that can be read back. A
 * stored entry is a header (pixel format, width, height) followed by tightly packed 32-bit rows:
 * bytesOf writes that layout, and rasterOf checks it and lays a surface straight over it.
 */
#include "engine/render/RasterCache.hpp"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

// Two screens of raw pixels hold, compressed, many screens' worth of pictures.
constexpr std::uintmax_t kScreens = 2;
constexpr std::uintmax_t kFloor = 8u << 20;
constexpr std::uintmax_t kHardCap = 32u << 20;

struct RasterHeader {
    Uint32 format;
    int w, h;
};

std::string bytesOf(const SDL_Surface& s) {
    const RasterHeader h{s.format->format, s.w, s.h};
    const std::size_t row = static_cast<std::size_t>(s.w) * 4;
    std::string bytes(sizeof h + row * s.h, '\0');
    std::memcpy(bytes.data(), &h, sizeof h);
    for (int y = 0; y < s.h; ++y)
        std::memcpy(bytes.data() + sizeof h + y * row,
                    static_cast<const char*>(s.pixels) + y * s.pitch, row);
    return bytes;
}

// A surface over the pixels of `bytes`, which it needs as long as it lives.
Raster rasterOf(std::string bytes) {
    // The string lives on the heap, so moving the Raster leaves the address its surface points at
    // unchanged.
    Raster r{std::make_unique<std::string>(std::move(bytes)), nullptr};
    const std::string& b = *r.bytes;
    if (b.size() < sizeof(RasterHeader)) return {};
    RasterHeader h{};
    std::memcpy(&h, b.data(), sizeof h);
    const std::size_t row = static_cast<std::size_t>(std::max(h.w, 0)) * 4;
    // The length must match exactly: a 10 x 5 raster takes 12 + 200 = 212 bytes. Otherwise the
    // empty result makes get rasterise the picture again.
    if (h.w <= 0 || h.h <= 0 || b.size() != sizeof h + row * h.h) return {};
    static_assert(sizeof(RasterHeader) % 4 == 0, "pixels stay aligned");
    r.surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(r.bytes->data() + sizeof h, h.w, h.h, 32,
                                                       static_cast<int>(row), h.format));
    if (!r.surface || r.surface->format->BytesPerPixel != 4) return {};
    return r;
}

}  // namespace

std::uintmax_t RasterCache::limitFor(int screenW, int screenH) {
    const std::uintmax_t pixels = static_cast<std::uintmax_t>(std::max(screenW, 0)) *
                                  static_cast<std::uintmax_t>(std::max(screenH, 0));
    // A 1920 x 1080 screen gives 16,588,800 bytes, between the two bounds; 800 x 600 gives
    // 3,840,000 and is raised to kFloor.
    return std::clamp(pixels * 4 * kScreens, kFloor, kHardCap);
}

Raster RasterCache::get(const std::string& picture, const std::string& key,
                        const std::function<SurfacePtr()>& make) {
    if (auto kept = disk_.load(key))
        if (Raster r = rasterOf(std::move(*kept))) return r;
    Raster r{nullptr, make()};
    const SurfacePtr& s = r.surface;
    // bytesOf copies four bytes per pixel, so a raster of another depth is returned without being
    // stored.
    if (!s || !disk_.enabled() || s->format->BytesPerPixel != 4) return r;
    const std::string bytes = bytesOf(*s);
    // The rasteriser has had faults that read memory left from earlier work.
    SurfacePtr again = make();
    if (again && again->format->format == s->format->format && bytesOf(*again) == bytes)
        disk_.store(key, bytes);
    else
        log_.once(LogLevel::Warning, "raster:" + picture,
                  picture + " rasterises differently each time: not kept on disk");
    return r;
}

}  // namespace engine
