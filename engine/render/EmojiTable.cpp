/*
 * Turns JSON files into a map from folder to picture names and their emoji texts, then answers
 * lookups by sprite path. Loading goes through readObject, which turns away a file it cannot open
 * or that holds no object, and addPictures, which copies string values only. Loading the shared
 * set replaces it, while a folder file adds to what its folder already holds. Folder keys end in a
 * slash, and lookups rely on that.
 */
#include "engine/render/EmojiTable.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

std::optional<nlohmann::json> readObject(const std::string& jsonPath, Log& log) {
    std::ifstream in(jsonPath);
    if (!in) {
        log.warning("no emoji table at " + jsonPath);
        return std::nullopt;
    }
    // With exceptions off, bad syntax gives a discarded value, which fails the object test below
    // just as an array would.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        log.error("emoji table is not a JSON object: " + jsonPath);
        return std::nullopt;
    }
    return json;
}

void addPictures(const nlohmann::json& pictures, std::map<std::string, std::string>& table) {
    for (auto& [name, value] : pictures.items())
        if (value.is_string()) table[name] = value.get<std::string>();
}

}  // namespace

void EmojiTable::load(const std::string& jsonPath, Log& log) {
    auto& table = folders_[kFolder];
    table.clear();
    if (auto json = readObject(jsonPath, log)) addPictures(*json, table);
}

void EmojiTable::loadFolder(const std::string& jsonPath, Log& log) {
    auto json = readObject(jsonPath, log);
    if (!json) return;
    const auto folder = json->find("folder");
    const auto pictures = json->find("pictures");
    if (folder == json->end() || !folder->is_string() || folder->get<std::string>().empty() ||
        pictures == json->end() || !pictures->is_object()) {
        log.error("emoji folder table needs \"folder\" and \"pictures\": " + jsonPath);
        return;
    }
    std::string name = folder->get<std::string>();
    // "a/b" is stored as "a/b/", because emojiFor cuts "a/b/cow" just after its last slash.
    if (name.back() != '/') name += '/';
    addPictures(*pictures, folders_[name]);
}

void EmojiTable::loadFolders(const std::string& dir, Log& log) {
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) return;
    // Directory order is unspecified, so when two files give the same folder and name, either may
    // win.
    for (const auto& e : std::filesystem::directory_iterator(dir, error))
        if (e.path().extension() == ".json") loadFolder(e.path().string(), log);
}

std::optional<std::string> EmojiTable::emojiFor(const std::string& spritePath) const {
    const auto slash = spritePath.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    const auto folder = folders_.find(spritePath.substr(0, slash + 1));
    if (folder == folders_.end()) return std::nullopt;
    const auto it = folder->second.find(spritePath.substr(slash + 1));
    if (it == folder->second.end()) return std::nullopt;
    return it->second;
}

const std::map<std::string, std::string>& EmojiTable::entries(const std::string& folder) const {
    // Static, so the returned reference stays valid.
    static const std::map<std::string, std::string> kNone;
    const auto it = folders_.find(folder);
    return it == folders_.end() ? kNone : it->second;
}

}  // namespace engine
