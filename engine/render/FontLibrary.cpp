/*
 * Finds font files and opens them with SDL_ttf, remembering both steps. A request goes from get to
 * file, which looks in the fonts folder when one is set and otherwise asks fontconfig through
 * findFile. The path is kept per face and the open font per face and size, failures included.
 * Callers borrow the raw font pointers, which stay good as long as the library lives.
 */
#include "engine/render/FontLibrary.hpp"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

struct FaceSpec {
    const char* family;
    bool bold;
    const char* file;
};

FaceSpec specOf(FontLibrary::Face face) {
    switch (face) {
        case FontLibrary::Face::Ui:
            return {"Quicksand", false, "Quicksand-Regular.ttf"};
        case FontLibrary::Face::UiBold:
            return {"Quicksand", true, "Quicksand-Bold.ttf"};
        case FontLibrary::Face::Fallback:
            return {"DejaVu Sans", false, "DejaVuSans.ttf"};
        case FontLibrary::Face::FallbackBold:
            return {"DejaVu Sans", true, "DejaVuSans-Bold.ttf"};
        case FontLibrary::Face::Emoji:
            return {"Noto Color Emoji", false, "NotoColorEmoji.ttf"};
    }
    return {"DejaVu Sans", false, "DejaVuSans.ttf"};
}

}  // namespace

FontLibrary::FontLibrary(Log& log, std::string folder) : log_(log), folder_(std::move(folder)) {
#ifdef QUIVELA_FONTS_DIR
    // A folder passed by the caller wins over the built-in one. Once either is set, fontconfig is
    // not asked, even for a file the folder lacks.
    if (folder_.empty()) folder_ = QUIVELA_FONTS_DIR;
#endif
    // Counted: each library holds SDL_ttf open until it goes, so two renderers can live at once.
    if (TTF_Init() != 0) log_.error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running, so the map is emptied before the
    // library's hold on it is given up.
    open_.clear();
    TTF_Quit();
}

const char* FontLibrary::fileName(Face face) {
    return specOf(face).file;
}

std::string FontLibrary::findFile(const std::string& family, bool bold) {
#ifdef __EMSCRIPTEN__
    (void)family;
    (void)bold;
    return {};
#else
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Applies the user's fontconfig rules and then the defaults, which FcFontMatch needs done on
    // the pattern first.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    if (match) {
        FcChar8* matchedFamily = nullptr;
        FcChar8* file = nullptr;
        // fontconfig always answers something: keep it only when it is the family asked for.
        if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            family == reinterpret_cast<const char*>(matchedFamily))
            path = reinterpret_cast<const char*>(file);
        // The family and file strings belong to the match, so path has taken its own copy before
        // this frees them.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
#endif
}

const std::string& FontLibrary::file(Face face) {
    auto it = files_.find(face);
    if (it != files_.end()) return it->second;
    FaceSpec spec = specOf(face);
    std::string path;
    if (folder_.empty()) {
        path = findFile(spec.family, spec.bold);
    } else {
        std::error_code ec;
        std::string inFolder = folder_ + "/" + spec.file;
        if (std::filesystem::is_regular_file(inFolder, ec)) path = inFolder;
    }
    if (path.empty())
        log_.once(LogLevel::Warning, std::string("font:") + spec.family,
                  std::string("font not installed: ") + spec.family);
    // An empty path is stored too, so a missing font is searched for once and not at every
    // request.
    return files_[face] = path;
}

TTF_Font* FontLibrary::get(Face face, int px) {
    // Emoji requests for 24 and 60 pixels both become 109 here, before the key is made, so they
    // share one open font.
    px = face == Face::Emoji ? kEmojiStrike : std::clamp(px, 1, 1024);
    auto key = std::make_pair(face, px);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second.get();
    const std::string& path = file(face);
    FontPtr font;
    if (!path.empty()) {
        font.reset(TTF_OpenFont(path.c_str(), px));
        if (!font)
            log_.once(LogLevel::Warning, "fontopen:" + path,
                      "cannot open font " + path + ": " + TTF_GetError());
        else if (face != Face::Emoji)
            // Fractional advances keep a line's width proportional to its size.
            TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    TTF_Font* raw = font.get();
    // A null font is kept as well, so a file that failed to open is not tried again at this size.
    open_[key] = std::move(font);
    return raw;
}

}  // namespace engine
