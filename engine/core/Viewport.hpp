#pragma once
#include "engine/core/Math.hpp"

namespace engine {

// The canvas is 1080 units wide and never wider than 3:4: a square or landscape window shows
// the whole portrait layout in a centred band, its backdrop repeated across the sides.
constexpr float kCanvasWidth = 1080.f;
constexpr float kWidestCanvasAspect = 3.f / 4.f;

// The part of a window (pixels, y down) the canvas is drawn in: the whole window when it is
// at most 3:4 wide, else a full-height band of 3:4 in its middle, on whole pixels.
Rect canvasViewport(Vec2 window);
// Canvas size (1080 wide) for a window.
Vec2 canvasSizeFor(Vec2 window);
// A window pixel (y down) as a canvas point (y up).
Vec2 windowToCanvas(Vec2 window, Vec2 pixel);
// A canvas point (y up) as a window pixel (y down): the inverse of windowToCanvas.
Vec2 canvasToWindow(Vec2 window, Vec2 point);

}  // namespace engine
