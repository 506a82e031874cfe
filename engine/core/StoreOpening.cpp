#include "engine/core/StoreOpening.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.hpp"

namespace fs = std::filesystem;

namespace engine {

const char* const kSettingsSchema =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY, "
    "kind TEXT NOT NULL CHECK(kind IN ('int','text')), "
    "value NOT NULL)";

namespace {

constexpr int kBusyTimeoutMs = 1000;
constexpr auto kLockWait = std::chrono::seconds(2);
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
#ifdef __EMSCRIPTEN__
// The page's SQLite has no WAL: a rollback journal, gone at each commit, so the one file is
// whole whenever the page copies it to the browser's storage.
constexpr const char* kJournalMode = "delete";
constexpr const char* kJournalPragma = "PRAGMA journal_mode=DELETE";
#else
constexpr const char* kJournalMode = "wal";
constexpr const char* kJournalPragma = "PRAGMA journal_mode=WAL";
#endif

// One value read from a store, whatever its shape.
struct Row {
    std::string key;
    bool isInt = false;
    sqlite3_int64 number = 0;
    std::string text;
};
using Rows = std::vector<Row>;

enum class Verdict { Good, Locked, Damaged, WrongShape, ReadOnly, Unreadable };

struct Inspection {
    Verdict verdict = Verdict::Good;
    std::string why;
};

Inspection failure(sqlite3* db, int rc, const std::string& what) {
    const int primary = rc & 0xff;
    Verdict v = Verdict::Unreadable;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        v = Verdict::Locked;
    else if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        v = Verdict::Damaged;
    else if (primary == SQLITE_READONLY)
        v = Verdict::ReadOnly;
    return {v, what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
}

bool exists(const std::string& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The one table has exactly the shape the store writes, with nothing attached to it.
bool rightShape(sqlite3* db, int& rc) {
    {
        Statement objects(db, "SELECT type, name FROM sqlite_schema ORDER BY name");
        std::set<std::pair<std::string, std::string>> found;
        while (objects.step() == SQLITE_ROW) found.emplace(objects.text(0), objects.text(1));
        rc = objects.rc();
        if (rc != SQLITE_DONE) return false;
        const std::set<std::pair<std::string, std::string>> expected = {
            {"table", "settings"}, {"index", "sqlite_autoindex_settings_1"}};
        if (found != expected) return false;
    }
    Statement columns(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('settings')");
    std::vector<std::string> shape;
    while (columns.step() == SQLITE_ROW)
        shape.push_back(columns.text(0) + " " + columns.text(1) + " " + columns.text(2) + " " +
                        columns.text(3));
    rc = columns.rc();
    return rc == SQLITE_DONE &&
           shape == std::vector<std::string>{"key TEXT 0 1", "kind TEXT 1 0", "value  1 0"};
}

// "ok", or the first problem integrity_check names; empty when the check cannot run.
std::string integrity(sqlite3* db, int& rc) {
    Statement check(db, "PRAGMA integrity_check");
    rc = check.step();
    return rc == SQLITE_ROW ? check.text(0) : std::string();
}

// Whether the open file is a settings store that can be read and written as it is.
Inspection inspect(sqlite3* db) {
    bool readOnly = sqlite3_db_readonly(db, "main") == 1;
    {
        Statement mode(db, kJournalPragma);
        if (mode.step() != SQLITE_ROW) return failure(db, mode.rc(), "cannot read it");
        if (mode.text(0) != kJournalMode) readOnly = true;
    }
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    int rc = SQLITE_OK;
    {
        Statement count(db, "SELECT count(*) FROM sqlite_schema");
        if (count.step() != SQLITE_ROW) return failure(db, count.rc(), "cannot read it");
        if (sqlite3_column_int(count.get(), 0) == 0) {
            rc = sqlite3_exec(db, kSettingsSchema, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return failure(db, rc, "cannot create its table");
        }
    }
    if (!rightShape(db, rc)) {
        if (rc != SQLITE_DONE) return failure(db, rc, "cannot read its table");
        return {Verdict::WrongShape, "its table has another shape"};
    }
    std::string check = integrity(db, rc);
    if (check != "ok" && !readOnly && rc == SQLITE_ROW &&
        sqlite3_exec(db, "REINDEX settings", nullptr, nullptr, nullptr) == SQLITE_OK)
        check = integrity(db, rc);
    if (check.empty()) return failure(db, rc, "cannot check it");
    if (check != "ok") return {Verdict::Damaged, "it is damaged: " + check};
    if (readOnly) return {Verdict::ReadOnly, "it cannot be written"};
    rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(db, rc, "cannot write it");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return {};
}

// Every settings value that reads, in the order of its first write when that order reads.
// A schema that does not read (it names pages past the end of a cut file) is passed over, so
// that the table itself is still read; the connection only reads afterwards.
Rows readRows(sqlite3* db) {
    Rows rows;
    for (const char* pass : {"", "PRAGMA writable_schema=ON"}) {
        if (*pass) sqlite3_exec(db, pass, nullptr, nullptr, nullptr);
        for (const char* sql : {"SELECT key, kind, value FROM settings ORDER BY rowid",
                                "SELECT key, kind, value FROM settings"}) {
            Statement st(db, sql);
            if (!st.ok()) continue;
            while (st.step() == SQLITE_ROW) {
                const std::string kind = st.text(1);
                if (sqlite3_column_type(st.get(), 0) == SQLITE_NULL ||
                    sqlite3_column_type(st.get(), 2) == SQLITE_NULL ||
                    (kind != "int" && kind != "text"))
                    continue;
                Row r;
                r.key = st.text(0);
                r.isInt = kind == "int";
                if (r.isInt)
                    r.number = sqlite3_column_int64(st.get(), 2);
                else
                    r.text = st.text(2);
                rows.push_back(std::move(r));
            }
            if (!rows.empty() || st.rc() == SQLITE_DONE) return rows;
        }
    }
    return rows;
}

using Clock = std::chrono::steady_clock;

// Waits out another program's lock until `deadline` (a Clock::time_point), then gives up at
// once, so that every statement of an open shares one wait.
int waitUntil(void* deadline, int) {
    if (Clock::now() >= *static_cast<const Clock::time_point*>(deadline)) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 1;
}

// A file name is never read as an address ("file:x?mode=memory" names a file too); a name
// with SQLITE_OPEN_URI is one.
Connection openFile(const std::string& file, int flags, int& rc,
                    Clock::time_point* deadline = nullptr) {
    const bool address = (flags & SQLITE_OPEN_URI) != 0;
    const std::string name = !address && file.rfind("file:", 0) == 0 ? "./" + file : file;
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) return Connection();
    if (deadline)
        sqlite3_busy_handler(db.get(), waitUntil, deadline);
    else
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    sqlite3_extended_result_codes(db.get(), 1);
    return db;
}

// A file that holds something and does not start as an SQLite database does is no store.
bool someOtherFile(const std::string& path) {
    static constexpr char kHeader[] = "SQLite format 3";  // and its terminating zero
    std::ifstream in(path, std::ios::binary);
    char head[sizeof kHeader] = {};
    in.read(head, sizeof head);
    const std::streamsize got = in.gcount();
    return got > 0 &&
           (got < std::streamsize(sizeof head) || !std::equal(head, head + sizeof head, kHeader));
}

// Reads the file as it lies on disk, for a store whose journal cannot be opened (a WAL
// store in a read-only folder). Never writes.
Rows readRowsAsIs(const std::string& path, Clock::time_point& deadline) {
    std::string uri = "file:";
    for (char c : fs::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789abcdef";
            uri += '%';
            uri += hex[(unsigned char)c >> 4];
            uri += hex[c & 15];
        } else {
            uri += c;
        }
    }
    int rc = SQLITE_OK;
    Connection db =
        openFile(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rc, &deadline);
    return db ? readRows(db.get()) : Rows();
}

// A folder of our own under the system's temporary folder, removed with what it holds.
struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "quivela-store-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

// Reads a write-ahead journal whose database file is gone: a copy of it is replayed over a
// blank first page in a scratch folder. The journal itself is only read.
Rows readOrphanJournal(const std::string& wal) {
    std::ifstream in(wal, std::ios::binary);
    unsigned char header[12] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
    const std::uint32_t pageSize =
        std::uint32_t(header[8]) << 24 | header[9] << 16 | header[10] << 8 | header[11];
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1))) return {};
    ScratchFolder scratch;
    if (scratch.path.empty()) return {};
    const std::string copy = scratch.path + "/s.db";
    std::error_code ec;
    fs::copy_file(wal, copy + "-wal", ec);
    if (ec) return {};
    std::ofstream(copy, std::ios::binary) << std::string(pageSize, '\0');
    int rc = SQLITE_OK;
    Connection db = openFile(copy, SQLITE_OPEN_READWRITE, rc);
    return db ? readRows(db.get()) : Rows();
}

bool insertRows(sqlite3* db, const Rows& rows) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    Statement st(db,
                 "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    bool ok = st.ok();
    for (const Row& r : rows) {
        if (!ok) break;
        sqlite3_reset(st.get());
        st.bindText(1, r.key);
        sqlite3_bind_text(st.get(), 2, r.isInt ? "int" : "text", -1, SQLITE_STATIC);
        if (r.isInt)
            sqlite3_bind_int64(st.get(), 3, r.number);
        else
            st.bindText(3, r.text);
        ok = st.step() == SQLITE_DONE;
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

// A store in memory that starts from `rows`.
Connection sessionStore(const Rows& rows) {
    int rc = SQLITE_OK;
    Connection db = openFile(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    if (db && db.exec(kSettingsSchema)) insertRows(db.get(), rows);
    return db;
}

// The first "<base><n>" such that neither it nor a companion of it exists.
std::string freeName(const std::string& base) {
    for (int n = 1;; ++n) {
        std::string name = base + std::to_string(n);
        bool taken = exists(name);
        for (const char* side : kCompanions) taken = taken || exists(name + side);
        if (!taken) return name;
    }
}

// Renames that are undone, latest first, unless committed.
class Moves {
public:
    ~Moves() { undo(); }
    void undo() {
        for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
            if (it->linked)
                ::unlink(it->to.c_str());  // the second name only; the file keeps its first
            else
                ::rename(it->to.c_str(), it->from.c_str());
        }
        done_.clear();
    }
    bool rename(const std::string& from, const std::string& to) {
        if (::rename(from.c_str(), to.c_str()) != 0) return false;
        done_.push_back({from, to, false});
        return true;
    }
    // Gives the file a second name; false when the file system cannot.
    bool link(const std::string& from, const std::string& to) {
        if (::link(from.c_str(), to.c_str()) != 0) return false;
        done_.push_back({from, to, true});
        return true;
    }
    void commit() { done_.clear(); }

private:
    struct Move {
        std::string from, to;
        bool linked;
    };
    std::vector<Move> done_;
};

class Opener {
public:
    Opener(const std::string& path, Log& log) : path_(path), log_(log) {}

    OpenedStore open() {
        if (path_ == ":memory:") return {sessionStore({}), true, {}, {}};
        if (path_.empty()) return session({}, "there is no folder for it (HOME is not set)");
        std::error_code ec;
        const fs::file_status status = fs::status(path_, ec);
        if (fs::exists(status) && !fs::is_regular_file(status))
            return session({}, "it is not a file");
        if (fs::exists(status) && someOtherFile(path_))
            return session({}, "it is not a settings store (no SQLite database)");
        const fs::path parent = fs::path(path_).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);

        if (!exists(path_) && exists(path_ + "-wal"))
            return salvage(readOrphanJournal(path_ + "-wal"),
                           {Verdict::Damaged, "its journal was left without it"});

        // Another program's lock is waited for once, by every step of the open together.
        // Some locks (a journal mode change, a recovery) are not waited for by SQLite itself.
        deadline_ = Clock::now() + kLockWait;
        Connection db;
        Inspection found;
        for (;;) {
            int rc = SQLITE_OK;
            db = openFile(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc, &deadline_);
            if (!db) return session({}, std::string("cannot open it: ") + sqlite3_errstr(rc));
            found = inspect(db.get());
            if (found.verdict == Verdict::Good) return durableStore(std::move(db), {});
            if (found.verdict != Verdict::Locked || Clock::now() >= deadline_) break;
            db = Connection();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Rows rows = readRows(db.get());
        db = Connection();  // the file is closed before anything moves
        if (rows.empty() &&
            (found.verdict == Verdict::ReadOnly || found.verdict == Verdict::Unreadable))
            rows = readRowsAsIs(path_, deadline_);
        if (found.verdict == Verdict::Locked)
            return session(rows, "another program holds it locked (" + found.why + ")");
        if (found.verdict == Verdict::Unreadable && rows.empty()) return session({}, found.why);
        return salvage(rows, found);
    }

private:
    // The open store, waiting for locks as long as any write of the game does from now on.
    static OpenedStore durableStore(Connection db, std::optional<std::string> aside) {
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        return {std::move(db), true, std::move(aside), {}};
    }

    // Moves what was read into a fresh file; a session copy when the folder does not allow it.
    OpenedStore salvage(const Rows& rows, const Inspection& found) {
        std::string why;
        std::optional<std::string> aside = rebuild(rows, why);
        if (!aside) return session(rows, found.why + "; " + why);
        int rc = SQLITE_OK;
        Connection db = openFile(path_, SQLITE_OPEN_READWRITE, rc, &deadline_);
        if (!db || inspect(db.get()).verdict != Verdict::Good)
            return session(rows, found.why + "; the fresh store does not open");
        if (rows.empty())
            log_.error("settings: store " + path_ + " is unreadable (" + found.why +
                       "); kept it aside as " + *aside + " and started a fresh one");
        else
            log_.error("settings: store " + path_ + ": " + found.why + "; its " +
                       std::to_string(rows.size()) + " values moved to a fresh store, the old " +
                       "file kept as " + *aside);
        return durableStore(std::move(db), aside);
    }

    // Writes `rows` into a new file, keeps the old file (and its journals) aside and puts the
    // new one in its place. The name the old file got; nullopt (and why) when nothing moved.
    std::optional<std::string> rebuild(const Rows& rows, std::string& why) {
        const fs::path parentPath = fs::path(path_).parent_path();
        const std::string parent = parentPath.empty() ? "." : parentPath.string();
        if (::access(parent.c_str(), W_OK | X_OK) != 0) {
            why = "its folder cannot be written";
            return std::nullopt;
        }
        const std::string aside = freeName(path_ + ".damaged-");
        const std::string fresh = freeName(path_ + ".new-");
        const long nameMax = ::pathconf(parent.c_str(), _PC_NAME_MAX);
        for (const std::string& name : {aside, fresh}) {
            if (fs::path(name + "-journal").filename().string().size() >
                std::size_t(nameMax > 0 ? nameMax : 255)) {
                why = "its name is too long to keep a copy beside it";
                return std::nullopt;
            }
        }
        if (!writeFresh(fresh, rows)) {
            why = "cannot write a fresh store beside it";
            return std::nullopt;
        }
        Moves moves;
        bool moved = true;
        std::string kept;  // the old file's new name, or its journal's when it had only that
        for (const char* side : kCompanions) {
            if (!exists(path_ + side)) continue;
            moved = moved && moves.rename(path_ + side, aside + side);
            if (kept.empty()) kept = aside + side;
        }
        if (moved && exists(path_)) {
            moved = moves.link(path_, aside) || moves.rename(path_, aside);
            kept = aside;
        }
        moved = moved && moves.rename(fresh, path_);
        if (!moved) {
            why = std::string("cannot move it aside: ") + std::strerror(errno);
            moves.undo();
            std::error_code ec;
            fs::remove(fresh, ec);  // made just now, holds nothing of the player's but copies
            return std::nullopt;
        }
        moves.commit();
        return kept.empty() ? aside : kept;
    }

    bool writeFresh(const std::string& file, const Rows& rows) {
        int rc = SQLITE_OK;
        Connection db = openFile(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
        const bool ok = db && db.exec(kJournalPragma) && db.exec("PRAGMA synchronous=FULL") &&
                        db.exec(kSettingsSchema) && insertRows(db.get(), rows);
        // Closing the last connection folds the journal into the file and removes it.
        const bool closed = sqlite3_close(db.release()) == SQLITE_OK;
        if (ok && closed) return true;
        std::error_code ec;
        if (rc == SQLITE_OK) fs::remove(file, ec);
        return false;
    }

    OpenedStore session(const Rows& rows, const std::string& why) {
        const std::string text = "settings: store " + (path_.empty() ? "file" : path_) + ": " +
                                 why + "; running on a copy in memory for this session (" +
                                 std::to_string(rows.size()) +
                                 " values read); nothing is saved and the file is left as it is";
        log_.error(text);
        if (!log_.echo || log_.echoLevel > LogLevel::Error)
            std::fprintf(stderr, "%s\n", Log::printable(text).c_str());
        return {sessionStore(rows), false, {}, why};
    }

    const std::string& path_;
    Log& log_;
    Clock::time_point deadline_;
};

}  // namespace

OpenedStore openSettingsFile(const std::string& path, Log& log) {
    return Opener(path, log).open();
}

}  // namespace engine
