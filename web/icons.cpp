// The page's icons: its SVG icon drawn square at each size asked, as PNG files.
//   quivela_icons ICON.svg SIZE:OUT.png...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/render/SdlPtr.hpp"
#include "engine/render/SvgSizing.hpp"

// Arguments are handled in order and the first failure returns 1, leaving the PNGs already written
// in place.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: quivela_icons ICON.svg SIZE:OUT.png...\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "quivela_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream svg;
    svg << in.rdbuf();
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto colon = arg.find(':');
        // A missing colon gives 0, as does atoi on text without a leading number, so both fail the
        // range check below; `180:a.png` gives 180.
        const int size = colon == std::string::npos ? 0 : std::atoi(arg.substr(0, colon).c_str());
        const auto sized =
            size >= 16 && size <= 4096 ? engine::sizeSvg(svg.str(), size, size) : std::nullopt;
        if (!sized) {
            std::fprintf(stderr, "quivela_icons: bad size or picture in %s\n", arg.c_str());
            return 1;
        }
        // The stream reads the bytes of `sized` without copying them, so `sized` must outlive it.
        // IMG_LoadSVG_RW leaves it open, hence the close.
        SDL_RWops* rw =
            SDL_RWFromConstMem(sized->text.data(), static_cast<int>(sized->text.size()));
        engine::SurfacePtr picture(IMG_LoadSVG_RW(rw));
        SDL_RWclose(rw);
        // A colon surely exists by now; later ones stay in the path, as the first one splits.
        const std::string out = arg.substr(colon + 1);
        if (!picture || IMG_SavePNG(picture.get(), out.c_str()) != 0) {
            std::fprintf(stderr, "quivela_icons: cannot draw %s: %s\n", out.c_str(),
                         IMG_GetError());
            return 1;
        }
    }
    return 0;
}
