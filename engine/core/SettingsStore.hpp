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
// A file that is damaged, of another shape or read-only is read as far as it reads and its
// values move to a fresh file, the old one kept aside as "<file>.damaged-<n>". When that
// cannot be done (a read-only folder, a file another program holds locked, a path that is
// not a file) the store runs on a copy in memory for the session and leaves the file alone.
class SettingsStore {
public:
    // path: the database file; ":memory:" for a store that is not kept.
    SettingsStore(std::string path, Log& log);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A stored integer beyond the 32-bit range reads clamped to it.
    int getInt(const std::string& key, int defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;
    bool hasKey(const std::string& key) const;

    // Durable when they return true; a failure is logged and returns false (on a session
    // copy the value is kept for the session and false is returned too).
    bool setInt(const std::string& key, int value);
    bool setString(const std::string& key, const std::string& value);
    bool deleteKey(const std::string& key);
    // Runs the writes `body` makes as one transaction: when it returns true all of them are
    // on disk; when body or the commit fails none of them is (the failure is logged).
    // Nested calls join the outer transaction.
    bool atomically(const std::function<bool()>& body);

    // Runs after every change that reached the file: once per write outside a transaction and
    // once per committed transaction; never after a failed write or a rollback. Setting it runs
    // it once at once, for what the open wrote (the schema, a fresh store after a damaged one).
    // The web build copies the file to the browser's storage from here.
    void setAfterWrite(std::function<void()> hook);

    // Every key in the order of its first write (tests read the order of first-run writes).
    std::vector<std::string> keys() const;
    const std::string& path() const;
    // The previous file kept aside at open, if any.
    std::optional<std::string> quarantinedFile() const;
    // False when writes do not reach the file (the store runs on a session copy).
    bool durable() const;
    // `show` is called once, the first time the store cannot keep what the player does (at
    // open, or at the first failed write; at once if that has already happened).
    void onTrouble(std::function<void(const std::string&)> show);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Default location: $XDG_DATA_HOME/quivela/settings.db, or ~/.local/share/quivela/... (the
// home from HOME, else from the user database). Relative folders are ignored; empty when
// there is no absolute place, and a store given an empty path runs on a session copy.
std::string defaultSettingsPath();

}  // namespace engine
