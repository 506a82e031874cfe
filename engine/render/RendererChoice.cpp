/*
 * Decides between SDL's hardware and software renderers from facts gathered elsewhere, touching no
 * device itself. The choice can take two passes: when the answer is AskGl, the caller fills in
 * glRenderer and calls again, and with that field set the answer is final.
 */
#include "engine/render/RendererChoice.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool hardwareDriver(const std::string& name) {
    static const char* const kHardware[] = {"opengl",     "opengles2",  "opengles", "direct3d",
                                            "direct3d11", "direct3d12", "metal"};
    return std::find(std::begin(kHardware), std::end(kHardware), lower(name)) !=
           std::end(kHardware);
}

}  // namespace

bool softwareGl(const std::string& glRenderer) {
    const std::string r = lower(glRenderer);
    // Matched anywhere in the text, since drivers add details around the name, as in "llvmpipe
    // (LLVM ...)".
    for (const char* soft :
         {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
        if (r.find(soft) != std::string::npos) return true;
    return false;
}

RendererKind chooseRenderer(const RendererFacts& facts) {
    if (std::none_of(facts.renderDrivers.begin(), facts.renderDrivers.end(), hardwareDriver))
        return RendererKind::Software;
    if (facts.glRenderer)
        return facts.glRenderer->empty() || softwareGl(*facts.glRenderer) ? RendererKind::Software
                                                                          : RendererKind::Gl;
    // On these three drivers GL may turn out to be software, so its name is wanted first; other
    // drivers go straight to GL.
    const std::string video = lower(facts.videoDriver);
    if (video == "x11" || video == "wayland" || video == "kmsdrm")
        return facts.gpuDevice ? RendererKind::AskGl : RendererKind::Software;
    return RendererKind::Gl;
}

}  // namespace engine
