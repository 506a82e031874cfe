/*
 * Checks chooseRenderer, a plain decision from facts to a renderer kind, with one table of cases:
 * driver name, the renderers on offer, whether a GPU device exists, and what GL said about itself.
 * No window or GL context is opened, so the phone and Windows rows run on any machine.
 */
#include <gtest/gtest.h>

#include "engine/render/RendererChoice.hpp"

using engine::chooseRenderer;
using engine::RendererFacts;
using engine::RendererKind;

TEST(RendererChoice, FollowsWhatSdlReports) {
    const std::vector<std::string> gl = {"opengl", "opengles2", "software"};
    const std::vector<std::string> softOnly = {"software"};
    struct Case {
        const char* what;
        RendererFacts facts;
        RendererKind expected;
    };
    // The last fact has two empty states that must stay apart. With the same x11 facts, {} (GL not
    // asked yet) gives AskGl, while "" (asked, and it failed) gives Software.
    const Case cases[] = {
        {"Linux with a GPU: ask GL what it is", {"x11", gl, true, {}}, RendererKind::AskGl},
        {"Linux with no GPU device: Mesa would rasterise in software",
         {"x11", gl, false, {}},
         RendererKind::Software},
        {"Wayland with no GPU device", {"wayland", gl, false, {}}, RendererKind::Software},
        {"GL on a GPU", {"x11", gl, true, "Mesa Intel(R) UHD Graphics 620"}, RendererKind::Gl},
        {"llvmpipe", {"x11", gl, true, "llvmpipe (LLVM 15.0.6, 256 bits)"}, RendererKind::Software},
        {"softpipe", {"x11", gl, true, "softpipe"}, RendererKind::Software},
        {"swrast", {"x11", gl, true, "Mesa X11 swrast"}, RendererKind::Software},
        {"GL failed", {"x11", gl, true, ""}, RendererKind::Software},
        {"no hardware renderer at all", {"x11", softOnly, true, {}}, RendererKind::Software},
        {"a phone", {"Android", {"opengles2", "software"}, true, {}}, RendererKind::Gl},
        {"a phone whose GL is software",
         {"Android", gl, true, "SwiftShader"},
         RendererKind::Software},
        {"Windows", {"windows", {"direct3d11", "opengl", "software"}, true, {}}, RendererKind::Gl},
    };
    for (const auto& c : cases) EXPECT_EQ(chooseRenderer(c.facts), c.expected) << c.what;
}
