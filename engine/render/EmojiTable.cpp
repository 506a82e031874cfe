#include "engine/render/EmojiTable.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"

namespace engine {

void EmojiTable::load(const std::string& jsonPath, Log& log) {
    table_.clear();
    std::ifstream in(jsonPath);
    if (!in) {
        log.warning("no emoji table at " + jsonPath);
        return;
    }
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        log.error("emoji table is not a JSON object: " + jsonPath);
        return;
    }
    for (auto& [name, value] : json.items())
        if (value.is_string()) table_[name] = value.get<std::string>();
}

std::optional<std::string> EmojiTable::emojiFor(const std::string& spritePath) const {
    std::string folder = kFolder;
    if (spritePath.compare(0, folder.size(), folder) != 0) return std::nullopt;
    auto it = table_.find(spritePath.substr(folder.size()));
    if (it == table_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
