#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Log;

// Persistent key-value store of integers and texts, on SQLite (WAL, one transaction a write).
// Schema (one table):  CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL
//                      CHECK(kind IN ('int','text')), value NOT NULL)
// A damaged or unreadable file is moved aside as "<file>.damaged-<n>" and a fresh store starts.
class SettingsStore {
public:
    // path: the database file; ":memory:" for a store that is not kept.
    SettingsStore(std::string path, Log& log);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int getInt(const std::string& key, int defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;
    bool hasKey(const std::string& key) const;

    // Durable when they return true; a failure is logged and returns false.
    bool setInt(const std::string& key, int value);
    bool setString(const std::string& key, const std::string& value);
    bool deleteKey(const std::string& key);
    // Runs the writes `body` makes as one transaction: when it returns true all of them are
    // on disk; when body or the commit fails none of them is (the failure is logged).
    // Nested calls join the outer transaction.
    bool atomically(const std::function<bool()>& body);

    // Every key in the order of its first write (tests read the order of first-run writes).
    std::vector<std::string> keys() const;
    const std::string& path() const;
    // The damaged file kept aside at open, if any.
    std::optional<std::string> quarantinedFile() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Default location: $XDG_DATA_HOME/quivela/settings.db (or ~/.local/share/...).
std::string defaultSettingsPath();

}  // namespace engine
