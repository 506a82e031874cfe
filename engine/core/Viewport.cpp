/*
 * Fits the canvas into a window and maps points between the two. The mappings start from the same
 * band, so taps and drawing agree for one window size.
 */
#include "engine/core/Viewport.hpp"

#include <cmath>

namespace engine {

Rect canvasViewport(Vec2 window) {
    // Written with "!" so that a NaN size lands here too, not just zero or negative ones.
    if (!(window.x > 0.f) || !(window.y > 0.f)) return {0, 0, kCanvasWidth, 1920.f};
    if (window.x <= window.y * kWidestCanvasAspect) return {0, 0, window.x, window.y};
    // A 1920 x 1080 window gives a band 810 wide with its left edge at 555.
    const float w = std::round(window.y * kWidestCanvasAspect);
    return {std::floor((window.x - w) * 0.5f), 0, w, window.y};
}

Vec2 canvasSizeFor(Vec2 window) {
    const Rect v = canvasViewport(window);
    return {kCanvasWidth, kCanvasWidth * v.h / v.w};
}

Vec2 windowToCanvas(Vec2 window, Vec2 pixel) {
    const Rect v = canvasViewport(window);
    const float k = kCanvasWidth / v.w;
    return {(pixel.x - v.x) * k, (v.y + v.h - pixel.y) * k};
}

Vec2 canvasToWindow(Vec2 window, Vec2 point) {
    const Rect v = canvasViewport(window);
    const float k = v.w / kCanvasWidth;
    return {v.x + point.x * k, v.y + v.h - point.y * k};
}

}  // namespace engine
