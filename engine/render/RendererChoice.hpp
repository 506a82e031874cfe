#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What SDL (and the system) says about the machine a window opens on.
struct RendererFacts {
    std::string videoDriver;                 // SDL_GetCurrentVideoDriver()
    std::vector<std::string> renderDrivers;  // SDL_GetRenderDriverInfo names, in SDL's order
    bool gpuDevice = true;                   // a GPU device node exists (checked on Linux only)
    // GL_RENDERER of a GL context on the window; empty: GL failed; unset: not asked yet.
    std::optional<std::string> glRenderer;
};

enum class RendererKind {
    Gl,        // SDL's hardware renderer (GL, GLES, Direct3D, Metal)
    Software,  // SDL's software renderer into the window's surface
    AskGl,     // not known yet: make the GL renderer and choose again with its GL_RENDERER
};

// Software where the GL driver is itself a software rasteriser or there is no hardware
// renderer; on a Linux desktop with no GPU device Mesa can only rasterise in software, so GL
// is not even tried.
RendererKind chooseRenderer(const RendererFacts& facts);

// True for GL_RENDERER strings of software rasterisers (llvmpipe, softpipe, swrast...).
bool softwareGl(const std::string& glRenderer);

}  // namespace engine
