#pragma once
// Opening the settings file without ever losing what it holds. A file that is damaged, oddly
// shaped or read-only is read as far as it reads, and its values move to a fresh file of the
// right shape (the old one kept aside) when the folder allows; otherwise, and for a file that
// another program holds locked, the game runs on a copy in memory and leaves the file alone.
// Nothing but the store's own files is ever created, renamed or removed.
#include <optional>
#include <string>

#include "engine/core/SqliteStatement.hpp"

namespace engine {

class Log;

extern const char* const kSettingsSchema;

struct OpenedStore {
    Connection db;
    bool durable = false;                 // false: a session copy in memory, never written back
    std::optional<std::string> setAside;  // where the previous file was kept
    std::string trouble;                  // why the store is not durable, in words
};

// path: the database file; ":memory:" for a store that is not kept; empty when there is no
// place for one.
OpenedStore openSettingsFile(const std::string& path, Log& log);

}  // namespace engine
