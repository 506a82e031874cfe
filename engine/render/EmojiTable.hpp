#pragma once
#include <map>
#include <optional>
#include <string>

namespace engine {

class Log;

// Picture name -> emoji text for the shared picture set, from assets/pictures/emoji.json
// ({"1": "🍎", ..., "cam1": "🪑"}).
class EmojiTable {
public:
    // The folder whose pictures come from the table.
    static constexpr const char* kFolder = "Imagenes/Juegos/COMUN/";

    // A missing or unreadable file leaves the table empty (logged).
    void load(const std::string& jsonPath, Log& log);
    // The emoji of a sprite path in kFolder, if the table has its name.
    std::optional<std::string> emojiFor(const std::string& spritePath) const;
    const std::map<std::string, std::string>& entries() const { return table_; }

private:
    std::map<std::string, std::string> table_;
};

}  // namespace engine
