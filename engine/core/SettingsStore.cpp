/*
 * Keeps integers and texts by key in one SQLite table, each row marked with its kind, and falls
 * back to a session copy when no lasting store can be opened. Each write ends in landed or failed:
 * the first runs the after-write hook once the data is durably committed, the second reports
 * trouble. atomically groups writes and holds the hook back until the commit. The first trouble is
 * remembered so that a handler set later still gets it.
 */
#include "engine/core/SettingsStore.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/core/StoreOpening.hpp"
#include "engine/core/UserDirs.hpp"

namespace fs = std::filesystem;

namespace engine {

struct SettingsStore::Impl {
    std::string path;
    Log& log;
    Connection db;
    bool durable = true;  // false when running on a session copy in memory
    int transactionDepth = 0;
    std::optional<std::string> quarantined;
    std::string trouble;  // the first reason the player's data is not kept
    bool troubleShown = false;
    std::function<void(const std::string&)> showTrouble;
    std::function<void()> afterWrite;

    Impl(std::string p, Log& l) : path(std::move(p)), log(l) {
        OpenedStore opened = openSettingsFile(path, log);
        db = std::move(opened.db);
        durable = opened.durable;
        quarantined = std::move(opened.setAside);
        // No handler is set yet, so the reason is only stored here; onTrouble shows it later.
        if (!durable) report(opened.trouble.empty() ? "no store" : opened.trouble);
    }

    std::string lastError() const { return db.error(); }
    bool exec(const char* sql) { return db.exec(sql); }

    // The player is told once that what they do is not being kept.
    void report(const std::string& why) {
        if (trouble.empty()) trouble = why;
        if (troubleShown || !showTrouble) return;
        // Set before the call, so trouble reported from inside the handler does not show it again.
        troubleShown = true;
        showTrouble(trouble);
    }

    // Every committed write and transaction ends here.
    void committed() {
        if (afterWrite) afterWrite();
    }

    // The outcome of a write that reached the database (outside a transaction: committed).
    // Inside a transaction a write on a session copy goes on; the commit reports.
    bool landed(const std::string& what) {
        if (transactionDepth > 0) return true;
        // The value can be read back during the session, yet the caller gets false because it will
        // not outlast it.
        if (!durable) {
            log.once(LogLevel::Error, "settings-session",
                     "settings: " + what + " kept for this session only (no store file)");
            return false;
        }
        committed();
        return true;
    }

    bool failed(const std::string& what) {
        log.error("settings: " + what + " failed: " + lastError());
        report("a change could not be saved (" + lastError() + ")");
        return false;
    }

    bool write(const std::string& key, const char* kind, auto bindValue) {
        if (!db) return failed("write of " + key);
        // The upsert overwrites the kind too, so setString on an integer key makes getInt return
        // its default from then on. Updating in place keeps the rowid, and with it the key's place
        // in keys().
        Statement st(db.get(),
                     "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        bool ok = st.ok();
        if (ok) {
            st.bindText(1, key);
            sqlite3_bind_text(st.get(), 2, kind, -1, SQLITE_STATIC);
            bindValue(st);
            ok = st.step() == SQLITE_DONE;
        }
        return ok ? landed(key) : failed("write of " + key);
    }

    // Reads the value of key when its kind matches; false when missing or on an error.
    bool read(const std::string& key, const char* kind, auto takeValue) const {
        if (!db) return false;
        Statement st(db.get(), "SELECT value FROM settings WHERE key = ?1 AND kind = ?2");
        if (!st.ok()) {
            log.error("settings: read of " + key + " failed: " + lastError());
            return false;
        }
        st.bindText(1, key);
        sqlite3_bind_text(st.get(), 2, kind, -1, SQLITE_STATIC);
        int rc = sqlite3_step(st.get());
        // takeValue runs only when a row is found, so the caller's default survives a missing key,
        // another kind or an error.
        if (rc == SQLITE_ROW) {
            takeValue(st.get());
            return true;
        }
        if (rc != SQLITE_DONE) log.error("settings: read of " + key + " failed: " + lastError());
        return false;
    }
};

SettingsStore::SettingsStore(std::string path, Log& log)
    : impl_(std::make_unique<Impl>(std::move(path), log)) {}

SettingsStore::~SettingsStore() = default;

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
    int out = defaultValue;
    impl_->read(key, "int", [&](sqlite3_stmt* st) {
        const sqlite3_int64 stored = sqlite3_column_int64(st, 0);
        // Clamps for reading only and leaves the row as it is: a stored 3000000000 reads as
        // 2147483647 with a warning.
        out = int(std::clamp<sqlite3_int64>(stored, std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max()));
        if (out != stored)
            impl_->log.once(LogLevel::Warning, "settings-clamp-" + key,
                            "settings: " + key + " holds " + std::to_string(stored) +
                                ", beyond the 32-bit range; it reads as " + std::to_string(out));
    });
    return out;
}

std::string SettingsStore::getString(const std::string& key,
                                     const std::string& defaultValue) const {
    std::string out = defaultValue;
    impl_->read(key, "text", [&](sqlite3_stmt* st) {
        // The text is fetched before its length, because the byte count refers to the form that
        // the first call yields. Passing the length keeps zero bytes inside the text.
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out.assign(p ? p : "", std::size_t(sqlite3_column_bytes(st, 0)));
    });
    return out;
}

bool SettingsStore::hasKey(const std::string& key) const {
    if (!impl_->db) return false;
    Statement st(impl_->db.get(), "SELECT 1 FROM settings WHERE key = ?1");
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
    if (!impl_->db) return impl_->failed("delete of " + key);
    Statement st(impl_->db.get(), "DELETE FROM settings WHERE key = ?1");
    bool ok = st.ok();
    if (ok) {
        st.bindText(1, key);
        // Removing a key that does not exist also ends in SQLITE_DONE, so it is treated like any
        // other write.
        ok = st.step() == SQLITE_DONE;
    }
    return ok ? impl_->landed(key) : impl_->failed("delete of " + key);
}

bool SettingsStore::atomically(const std::function<bool()>& body) {
    Impl& in = *impl_;
    // A nested call joins the outer transaction. Its false result undoes nothing by itself; the
    // outer body has to return false too.
    if (in.transactionDepth > 0) return body();
    // IMMEDIATE takes the write lock at the start, so a conflict with another writer shows before
    // body has run.
    if (!in.db || !in.exec("BEGIN IMMEDIATE")) return in.failed("start of a transaction");
    ++in.transactionDepth;
    bool ok = false;
    try {
        ok = body();
    } catch (...) {
        --in.transactionDepth;
        in.exec("ROLLBACK");
        throw;
    }
    // Lowered before landed runs, which would otherwise take the commit for a write inside a
    // transaction and skip the hook.
    --in.transactionDepth;
    if (ok && in.exec("COMMIT")) return in.landed("a transaction");
    // failed comes before ROLLBACK, since a later statement would replace SQLite's error text. The
    // ROLLBACK matters after a failed COMMIT too, as the transaction may still be open.
    if (ok)
        in.failed("commit");
    else
        in.log.error("settings: a write failed; the whole transaction is undone");
    in.exec("ROLLBACK");
    return false;
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> out;
    if (!impl_->db) return out;
    Statement st(impl_->db.get(), "SELECT key FROM settings ORDER BY rowid");
    while (st.ok() && st.step() == SQLITE_ROW) out.push_back(st.text(0));
    return out;
}

const std::string& SettingsStore::path() const {
    return impl_->path;
}

std::optional<std::string> SettingsStore::quarantinedFile() const {
    return impl_->quarantined;
}

bool SettingsStore::durable() const {
    return impl_->durable;
}

void SettingsStore::setAfterWrite(std::function<void()> hook) {
    impl_->afterWrite = std::move(hook);
    // Runs the hook at once on a durable store, without waiting for the first write.
    if (impl_->durable) impl_->committed();
}

void SettingsStore::onTrouble(std::function<void(const std::string&)> show) {
    impl_->showTrouble = std::move(show);
    if (!impl_->trouble.empty()) impl_->report(impl_->trouble);
}

std::string defaultSettingsPath() {
    fs::path dir = userDataDir();
    // Without this check an empty folder would give the relative path "settings.db" in the working
    // directory.
    return dir.empty() ? std::string() : (dir / "settings.db").string();
}

}  // namespace engine
