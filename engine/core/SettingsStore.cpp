#include "engine/core/SettingsStore.hpp"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.hpp"

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY, "
    "kind TEXT NOT NULL CHECK(kind IN ('int','text')), "
    "value NOT NULL)";
constexpr int kBusyTimeoutMs = 500;

// A prepared statement, finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr);
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK && st_; }
    sqlite3_stmt* get() const { return st_; }
    void bindText(int i, const std::string& s) {
        sqlite3_bind_text(st_, i, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt* st_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

}  // namespace

struct SettingsStore::Impl {
    std::string path;
    Log& log;
    sqlite3* db = nullptr;
    bool durable = true;  // false when running on the in-memory fallback
    int transactionDepth = 0;
    std::optional<std::string> quarantined;

    Impl(std::string p, Log& l) : path(std::move(p)), log(l) {}
    ~Impl() { close(); }

    void close() {
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    std::string lastError() const { return db ? sqlite3_errmsg(db) : "no database"; }

    bool exec(const char* sql) {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // Opens the file and checks it is a readable settings database. False: close and report.
    bool tryOpen(const std::string& file, std::string& why) {
        int rc =
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            why = lastError();
            close();
            return false;
        }
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        bool ok =
            exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=FULL") && exec(kSchema);
        if (ok) {
            Statement check(db, "PRAGMA quick_check");
            ok = check.ok() && sqlite3_step(check.get()) == SQLITE_ROW &&
                 std::string(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) ==
                     "ok";
        }
        if (ok) {
            Statement shape(db, "SELECT key, kind, value FROM settings LIMIT 1");
            ok = shape.ok();
        }
        if (!ok) {
            why = lastError();
            close();
        }
        return ok;
    }

    // Moves the damaged file (and its journal files) to "<file>.damaged-<n>".
    void quarantine() {
        std::error_code ec;
        std::string target;
        for (int n = 1;; ++n) {
            target = path + ".damaged-" + std::to_string(n);
            if (!fs::exists(target, ec)) break;
        }
        fs::rename(path, target, ec);
        if (ec) {
            log.error("settings: cannot move the damaged store aside: " + ec.message());
            fs::remove_all(path, ec);
            return;
        }
        for (const char* side : {"-wal", "-shm", "-journal"}) {
            if (fs::exists(path + side, ec)) fs::rename(path + side, target + side, ec);
        }
        quarantined = target;
    }

    void open() {
        if (path == ":memory:") {
            std::string why;
            tryOpen(path, why);
            return;
        }
        std::error_code ec;
        fs::path parent = fs::path(path).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
        std::string why;
        if (tryOpen(path, why)) return;
        log.error("settings: store " + path + " is unreadable (" + why +
                  "); keeping it aside and starting a fresh one");
        quarantine();
        if (tryOpen(path, why)) return;
        log.error("settings: cannot create " + path + " (" + why +
                  "); values are kept for this session only and writes report failure");
        durable = false;
        tryOpen(":memory:", why);
    }

    bool write(const std::string& key, const char* kind, auto bindValue) {
        if (!db) {
            log.error("settings: no store; cannot write " + key);
            return false;
        }
        Statement st(db,
                     "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        bool ok = st.ok();
        if (ok) {
            st.bindText(1, key);
            sqlite3_bind_text(st.get(), 2, kind, -1, SQLITE_STATIC);
            bindValue(st);
            ok = sqlite3_step(st.get()) == SQLITE_DONE;
        }
        if (!ok) {
            log.error("settings: write of " + key + " failed: " + lastError());
            return false;
        }
        if (!durable) {
            log.error("settings: " + key + " kept for this session only (no store file)");
            return false;
        }
        return true;
    }

    // Reads the value of key when its kind matches; false when missing or on an error.
    bool read(const std::string& key, const char* kind, auto takeValue) const {
        if (!db) return false;
        Statement st(db, "SELECT value FROM settings WHERE key = ?1 AND kind = ?2");
        if (!st.ok()) {
            log.error("settings: read of " + key + " failed: " + lastError());
            return false;
        }
        st.bindText(1, key);
        sqlite3_bind_text(st.get(), 2, kind, -1, SQLITE_STATIC);
        int rc = sqlite3_step(st.get());
        if (rc == SQLITE_ROW) {
            takeValue(st.get());
            return true;
        }
        if (rc != SQLITE_DONE) log.error("settings: read of " + key + " failed: " + lastError());
        return false;
    }
};

SettingsStore::SettingsStore(std::string path, Log& log)
    : impl_(std::make_unique<Impl>(std::move(path), log)) {
    impl_->open();
}

SettingsStore::~SettingsStore() = default;

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
    int out = defaultValue;
    impl_->read(key, "int", [&](sqlite3_stmt* st) { out = sqlite3_column_int(st, 0); });
    return out;
}

std::string SettingsStore::getString(const std::string& key,
                                     const std::string& defaultValue) const {
    std::string out = defaultValue;
    impl_->read(key, "text", [&](sqlite3_stmt* st) {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out.assign(p ? p : "", std::size_t(sqlite3_column_bytes(st, 0)));
    });
    return out;
}

bool SettingsStore::hasKey(const std::string& key) const {
    if (!impl_->db) return false;
    Statement st(impl_->db, "SELECT 1 FROM settings WHERE key = ?1");
    if (!st.ok()) return false;
    st.bindText(1, key);
    return sqlite3_step(st.get()) == SQLITE_ROW;
}

bool SettingsStore::setInt(const std::string& key, int value) {
    return impl_->write(key, "int", [&](Statement& st) { sqlite3_bind_int(st.get(), 3, value); });
}

bool SettingsStore::setString(const std::string& key, const std::string& value) {
    return impl_->write(key, "text", [&](Statement& st) { st.bindText(3, value); });
}

bool SettingsStore::deleteKey(const std::string& key) {
    if (!impl_->db) return false;
    Statement st(impl_->db, "DELETE FROM settings WHERE key = ?1");
    bool ok = st.ok();
    if (ok) {
        st.bindText(1, key);
        ok = sqlite3_step(st.get()) == SQLITE_DONE;
    }
    if (!ok) impl_->log.error("settings: delete of " + key + " failed: " + impl_->lastError());
    return ok && impl_->durable;
}

bool SettingsStore::atomically(const std::function<bool()>& body) {
    Impl& in = *impl_;
    if (in.transactionDepth > 0) return body();
    if (!in.db || !in.exec("BEGIN IMMEDIATE")) {
        in.log.error("settings: cannot start a transaction: " + in.lastError());
        return false;
    }
    ++in.transactionDepth;
    bool ok = false;
    try {
        ok = body();
    } catch (...) {
        --in.transactionDepth;
        in.exec("ROLLBACK");
        throw;
    }
    --in.transactionDepth;
    if (ok && in.exec("COMMIT")) return in.durable;
    in.log.error(ok ? "settings: commit failed: " + in.lastError()
                    : std::string("settings: a write failed; the whole transaction is undone"));
    in.exec("ROLLBACK");
    return false;
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> out;
    if (!impl_->db) return out;
    Statement st(impl_->db, "SELECT key FROM settings ORDER BY rowid");
    while (st.ok() && sqlite3_step(st.get()) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return out;
}

const std::string& SettingsStore::path() const {
    return impl_->path;
}

std::optional<std::string> SettingsStore::quarantinedFile() const {
    return impl_->quarantined;
}

std::string defaultSettingsPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (base / "quivela" / "settings.db").string();
}

}  // namespace engine
