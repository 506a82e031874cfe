#pragma once
// Small owners of SQLite handles for the settings store.
#include <sqlite3.h>

#include <string>

namespace engine {

// A prepared statement, finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr);
        prepared_ = rc_ == SQLITE_OK && st_;
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return prepared_; }
    // The result of preparing, or of the last step.
    int rc() const { return rc_; }
    sqlite3_stmt* get() const { return st_; }
    int step() { return rc_ = st_ ? sqlite3_step(st_) : rc_; }
    void bindText(int i, const std::string& s) {
        sqlite3_bind_text(st_, i, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }
    std::string text(int column) const {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, column));
        return std::string(p ? p : "", std::size_t(sqlite3_column_bytes(st_, column)));
    }

private:
    sqlite3_stmt* st_ = nullptr;
    int rc_ = SQLITE_ERROR;
    bool prepared_ = false;
};

// A connection, closed when it goes out of scope unless released.
class Connection {
public:
    Connection() = default;
    explicit Connection(sqlite3* db) : db_(db) {}
    ~Connection() { sqlite3_close(db_); }
    Connection(Connection&& o) noexcept : db_(o.release()) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            sqlite3_close(db_);
            db_ = o.release();
        }
        return *this;
    }
    sqlite3* get() const { return db_; }
    sqlite3* release() {
        sqlite3* db = db_;
        db_ = nullptr;
        return db;
    }
    explicit operator bool() const { return db_ != nullptr; }
    bool exec(const char* sql) const {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    std::string error() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace engine
