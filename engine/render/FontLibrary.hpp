#pragma once
#include <map>
#include <string>
#include <tuple>

#include "engine/render/SdlPtr.hpp"

namespace engine {

class Log;

// The game's fonts, found through fontconfig and opened on demand by pixel size:
// "ui" (Quicksand, regular and bold), the colour emoji font and a fallback (DejaVu Sans).
class FontLibrary {
public:
    enum class Face { Ui, UiBold, Fallback, FallbackBold, Emoji };
    // The colour emoji font is a bitmap font: it opens only at its strike size.
    static constexpr int kEmojiStrike = 109;

    explicit FontLibrary(Log& log);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when the face's file could not be found or opened (logged once).
    // The emoji face ignores px and opens at kEmojiStrike.
    TTF_Font* get(Face face, int px);
    // The file found for a face ("" when none).
    const std::string& file(Face face);

    // Path of the best match of a fontconfig pattern whose family is `family` ("" when no
    // installed font has that family).
    static std::string findFile(const std::string& family, bool bold);

private:
    Log& log_;
    std::map<Face, std::string> files_;
    std::map<std::pair<Face, int>, FontPtr> open_;
};

}  // namespace engine
