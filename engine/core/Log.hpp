#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Debug text log. Writes to stderr (unless quiet) and keeps the lines for tests.
class Log {
public:
    void debug(const std::string& msg) { write(LogLevel::Debug, msg); }
    void info(const std::string& msg) { write(LogLevel::Info, msg); }
    void warning(const std::string& msg) { write(LogLevel::Warning, msg); }
    void error(const std::string& msg) { write(LogLevel::Error, msg); }
    // Logs a message only the first time this key is seen (e.g. one line per missing sprite).
    void once(LogLevel level, const std::string& key, const std::string& msg);

    // Control characters of the message (a name or a path can hold any) are written as
    // \xNN, so that a line is one line and never drives the terminal.
    void write(LogLevel level, const std::string& msg);
    static std::string printable(const std::string& text);

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    static constexpr std::size_t kMaxLines = 20000;  // the older half goes past this
    void clear() { lines_.clear(); }

    bool echo = true;                      // also print to stderr...
    LogLevel echoLevel = LogLevel::Debug;  // ...the lines of this level and above

private:
    std::vector<Line> lines_;
    std::vector<std::string> onceKeys_;
};

// The lowest level a run prints to stderr: debug lines only when asked for, by a --verbose
// option (`verbose`) or QUIVELA_VERBOSE set to anything but "" or "0" in the environment.
LogLevel echoLevelFor(bool verbose);

}  // namespace engine
