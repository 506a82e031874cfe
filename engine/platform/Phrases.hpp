#pragma once
#include <map>
#include <string>

namespace engine {

class Log;

// Localised phrases by key, from assets/phrases/<lang>.json. Spanish by default.
class Phrases {
public:
    // Loads es and en from the folder; lang from the locale (LANG/LC_ALL) unless given.
    void load(const std::string& assetsDir, Log& log);
    void setLanguage(const std::string& lang);  // "es" or "en"
    const std::string& language() const { return lang_; }
    // The phrase, or the key itself (logged once) when missing.
    std::string get(const std::string& key) const;
    bool has(const std::string& key) const;

    static std::string languageFromLocale();

private:
    std::string lang_ = "es";
    std::map<std::string, std::map<std::string, std::string>> table_;
    Log* log_ = nullptr;
};

}  // namespace engine
