/*
 * Keeps log lines in memory and echoes some of them to stderr. Messages reach the list through
 * write, which escapes the text, stores it, then echoes the stored form; once puts a key check in
 * front of it.
 */
#include "engine/core/Log.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {

static const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

std::string Log::printable(const std::string& text) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        // Bytes from 0x80 up pass unchanged, so UTF-8 text survives; a newline (0x0a) becomes the
        // four characters \x0a.
        if (c >= 0x20 && c != 0x7f) {
            out += char(c);
            continue;
        }
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

void Log::write(LogLevel level, const std::string& msg) {
    // At 20000 lines the oldest 10000 go before the new one is added, so the list never exceeds
    // the limit and erasing stays rare.
    if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 2);
    lines_.push_back({level, printable(msg)});
    if (echo && level >= echoLevel)
        std::fprintf(stderr, "[%s] %s\n", levelName(level), lines_.back().text.c_str());
}

void Log::once(LogLevel level, const std::string& key, const std::string& msg) {
    // Keys outlive clear(), so a cleared log still does not repeat the message.
    if (std::find(onceKeys_.begin(), onceKeys_.end(), key) != onceKeys_.end()) return;
    onceKeys_.push_back(key);
    write(level, msg);
}

LogLevel echoLevelFor(bool verbose) {
    const char* asked = std::getenv("QUIVELA_VERBOSE");
    // The environment can only turn debug lines on: "0" does not cancel a true argument.
    if (asked && std::string_view(asked) != "" && std::string_view(asked) != "0") verbose = true;
    return verbose ? LogLevel::Debug : LogLevel::Info;
}

bool Log::contains(const std::string& fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
