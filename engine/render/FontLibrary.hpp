#pragma once
#include <map>
#include <string>
#include <tuple>

#include "engine/render/SdlPtr.hpp"

namespace engine {

class Log;

// The game's fonts, opened on demand by pixel size: "ui" (Quicksand, regular and bold), the
// colour emoji font and a fallback (DejaVu Sans). They are found through fontconfig, or in a
// fonts folder under the files' own names (fileName); the web build has no fontconfig and
// always uses a folder.
class FontLibrary {
public:
    enum class Face { Ui, UiBold, Fallback, FallbackBold, Emoji };
    // The colour emoji font is a bitmap font: it opens only at its strike size.
    static constexpr int kEmojiStrike = 109;

    // folder: where the font files are; empty: fontconfig (on the web, the built-in folder).
    explicit FontLibrary(Log& log, std::string folder = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when the face's file could not be found or opened (logged once).
    // The emoji face ignores px and opens at kEmojiStrike.
    TTF_Font* get(Face face, int px);
    // The file found for a face ("" when none).
    const std::string& file(Face face);

    // The face's file name in a fonts folder (e.g. "Quicksand-Bold.ttf").
    static const char* fileName(Face face);
    // Path of the best match of a fontconfig pattern whose family is `family` ("" when no
    // installed font has that family).
    static std::string findFile(const std::string& family, bool bold);

private:
    Log& log_;
    std::string folder_;
    std::map<Face, std::string> files_;
    std::map<std::pair<Face, int>, FontPtr> open_;
};

}  // namespace engine
