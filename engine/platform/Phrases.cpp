/*
 * Loads the phrase tables and looks texts up in the one for the current language. A missing or
 * malformed file is logged and the other is still tried; a lookup does not fall back to the other
 * language. load() also stores the log for later lookups, so the log must outlive them.
 */
#include "engine/platform/Phrases.hpp"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.hpp"

namespace engine {

void Phrases::load(const std::string& assetsDir, Log& log) {
    log_ = &log;
    for (const char* lang : {"es", "en"}) {
        const std::string path = assetsDir + "/phrases/" + lang + ".json";
        std::ifstream in(path);
        if (!in) {
            log.warning("phrases: cannot read " + path);
            continue;
        }
        try {
            // The last two arguments make a bad file throw into the catch below and let the file
            // hold comments.
            auto doc = nlohmann::json::parse(in, nullptr, true, true);
            // Taken after the parse, so a malformed file leaves its language's table as it was.
            auto& table = table_[lang];
            for (auto it = doc.begin(); it != doc.end(); ++it)
                if (it.value().is_string())
                    table[it.key()] = it.value().get<std::string>();
                else
                    log.warning("phrases: " + path + ": \"" + it.key() + "\" is not a text");
        } catch (const nlohmann::json::exception& e) {
            log.error("phrases: " + path + " is not valid JSON: " + e.what());
        }
    }
    // Replaces any language set earlier, so a call to setLanguage belongs after load.
    setLanguage(languageFromLocale());
}

void Phrases::setLanguage(const std::string& lang) {
    lang_ = lang == "en" ? "en" : "es";
}

bool Phrases::has(const std::string& key) const {
    auto t = table_.find(lang_);
    return t != table_.end() && t->second.count(key);
}

std::string Phrases::get(const std::string& key) const {
    auto t = table_.find(lang_);
    if (t != table_.end()) {
        auto it = t->second.find(key);
        if (it != t->second.end()) return it->second;
    }
    // The language is part of the once-key: a phrase missing in both is logged once for each.
    // Before load() there is no log and the key comes back silently.
    if (log_)
        log_->once(LogLevel::Warning, "phrase:" + lang_ + ":" + key,
                   "phrases: no \"" + key + "\" in " + lang_);
    return key;
}

std::string Phrases::languageFromLocale() {
    // The usual precedence: LC_ALL, then LC_MESSAGES, then LANG.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        const std::string s(v);
        // The first variable with a value decides alone: LC_ALL=C gives "es" even when LANG is
        // en_US.
        return s.rfind("en", 0) == 0 ? "en" : "es";
    }
    return "es";
}

}  // namespace engine
