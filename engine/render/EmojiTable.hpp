#pragma once
#include <map>
#include <optional>
#include <string>

namespace engine {

class Log;

// Picture name -> emoji text, by folder. The shared picture set comes from
// assets/pictures/emoji.json ({"1": "🍎", ..., "cam1": "🪑"}, folder kFolder); any other
// folder from a file of assets/pictures/folders/ that names it
// ({"folder": "Imagenes/...", "pictures": {"b1": "🐄", ...}}).
class EmojiTable {
public:
    // The folder of the shared picture set.
    static constexpr const char* kFolder = "Imagenes/Juegos/COMUN/";

    // Loads the shared set. A missing or unreadable file leaves it empty (logged).
    void load(const std::string& jsonPath, Log& log);
    // Loads one folder file; a missing or malformed one adds nothing (logged).
    void loadFolder(const std::string& jsonPath, Log& log);
    // Loads every *.json of a folder of folder files (none when it does not exist).
    void loadFolders(const std::string& dir, Log& log);
    // The emoji of a sprite path, if the table of its folder has its name.
    std::optional<std::string> emojiFor(const std::string& spritePath) const;
    // The pictures of the shared set, and of any folder (empty when it has none).
    const std::map<std::string, std::string>& entries() const { return entries(kFolder); }
    const std::map<std::string, std::string>& entries(const std::string& folder) const;

private:
    std::map<std::string, std::map<std::string, std::string>> folders_;
};

}  // namespace engine
