// Opening a settings file in every state a player's disk can leave it in: what is kept, what
// moves aside, that nothing else in the folder is touched, and that later writes either land
// or are reported.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "engine/core/Log.hpp"
#include "engine/core/SettingsStore.hpp"
#include "tests/engine/StoreFiles.hpp"
#include "tests/testkit/Harness.hpp"

namespace fs = std::filesystem;
using engine::Log;
using engine::SettingsStore;
using quivela::test::contents;
using quivela::test::inChild;
using quivela::test::sql;
using quivela::test::TempDir;

namespace {

// The layout the store accepts as its own: a file made with it through plain SQL is opened in
// place, while the variants below are moved aside.
constexpr const char* kShape =
    "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
    "('int','text')), value NOT NULL);";
constexpr const char* kValues =
    "INSERT INTO settings VALUES('Monedas', 'int', 120), ('Fecha', 'text', '2026-12-20');";

// The first bytes of every SQLite database.
const std::string kSqliteHeader("SQLite format 3\0", 16);

// A store of the game's own making holding the two values, closed.
void gameStore(const std::string& path) {
    Log log;
    log.echo = false;
    // Closed at the end of this function, so callers can damage or lock the file afterwards.
    SettingsStore s(path, log);
    ASSERT_TRUE(s.setInt("Monedas", 120) && s.setString("Fecha", "2026-12-20"));
}

// Overwrites one page of a closed store with bytes that are no b-tree page.
void spoilPage(const std::string& path, int page) {
    // Opened for reading and writing, because writing alone would empty the file first.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers its pages from 1, so with pages of 4096 bytes page 3 starts at byte 8192.
    f.seekp(std::streamoff(page - 1) * 4096);
    f << std::string(4096, '\xff');
}

// Asks the file itself where a table or index begins, so the damage hits the intended page
// whatever the layout. Gives 0 when there is no such name, which spoilPage() can't use.
int rootPage(const std::string& path, const std::string& name) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       ("SELECT rootpage FROM sqlite_schema WHERE name = '" + name + "'").c_str(),
                       -1, &st, nullptr);
    const int page = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return page;
}

// Holds a write lock on a store, as another program would.
struct Locker {
    sqlite3* db = nullptr;
    explicit Locker(const std::string& path) {
        sqlite3_open(path.c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Closing the connection rolls back the open transaction, and that releases the lock.
    ~Locker() { sqlite3_close(db); }
};

// Whether the old file is expected to be moved aside. With Either the test accepts both outcomes
// and checks only the values and the writes.
enum class Aside { No, Yes, Either };

struct Case {
    const char* name;
    // Builds the fixture in `dir`; may point `path` elsewhere; may return something to hold
    // while the store opens.
    std::function<std::shared_ptr<void>(const std::string& dir, std::string& path)> build;
    bool durable;      // later writes reach the file
    bool keepsValues;  // Monedas and Fecha read back
    Aside aside;
};

// The answer of a fixture that needs nothing held open.
std::shared_ptr<void> none() {
    return nullptr;
}

const Case kCases[] = {
    {"EmptyFile",
     [](auto&, auto& p) {
         // The temporary stream creates the file and closes it at once, leaving 0 bytes.
         std::ofstream{p};
         return none();
     },
     true, false, Aside::No},
    {"SomeOtherFile",
     [](auto&, auto& p) {
         // Not the game's at all (--store notes.txt): left where it is, untouched.
         std::ofstream(p) << "these bytes are no database at all, just some text that got here";
         return none();
     },
     false, false, Aside::No},
    {"DamagedAfterItsHeader",
     [](auto&, auto& p) {
         std::ofstream(p) << kSqliteHeader << "and then bytes that are no database page at all";
         return none();
     },
     true, false, Aside::Yes},
    {"NameThatReadsLikeAnAddress",
     [](auto& d, auto& p) {
         // SQLite would read "file:...?mode=ro" as an address: here it is a file like any other.
         gameStore(d + "/plain.db");
         fs::rename(d + "/plain.db", d + "/file:settings.db?mode=ro");
         EXPECT_EQ(chdir(d.c_str()), 0);
         p = "file:settings.db?mode=ro";
         return none();
     },
     true, true, Aside::No},
    {"TruncatedAfterTheTable",
     [](auto&, auto& p) {
         gameStore(p);
         fs::resize_file(p, 2 * 4096);  // the schema and the table; its index is cut off
         return none();
     },
     true, true, Aside::Either},
    {"DamagedIndexPage",
     [](auto&, auto& p) {
         gameStore(p);
         // SQLite's own name for the index behind the primary key. The rows live in the table's
         // pages, so both values can still be read without it.
         spoilPage(p, rootPage(p, "sqlite_autoindex_settings_1"));
         return none();
     },
     true, true, Aside::Either},
    {"DamagedTablePage",
     [](auto&, auto& p) {
         gameStore(p);
         // Here the rows themselves are overwritten, so there is nothing left to carry over.
         spoilPage(p, rootPage(p, "settings"));
         return none();
     },
     true, false, Aside::Yes},
    {"NoPrimaryKey",
     [](auto&, auto& p) {
         // Without the key the table can't hold one row per name, yet its values read well: the
         // file moves aside and the values go on in a new one.
         sql(p, std::string("CREATE TABLE settings(key TEXT, kind TEXT, value);") + kValues);
         return none();
     },
     true, true, Aside::Yes},
    {"ExtraColumn",
     [](auto&, auto& p) {
         sql(p, std::string("CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT, value, "
                            "note TEXT DEFAULT 'x');") +
                    "INSERT INTO settings(key, kind, value) VALUES('Monedas', 'int', 120), "
                    "('Fecha', 'text', '2026-12-20');");
         return none();
     },
     true, true, Aside::Yes},
    {"AView",
     [](auto&, auto& p) {
         sql(p,
             "CREATE TABLE t(key, kind, value); INSERT INTO t VALUES('Monedas', 'int', 120), "
             "('Fecha', 'text', '2026-12-20'); CREATE VIEW settings AS SELECT * FROM t;");
         return none();
     },
     true, true, Aside::Yes},
    {"TriggerThatAbortsWrites",
     [](auto&, auto& p) {
         // Reading works and only writing fails, so a test by reading alone would accept this file
         // and lose later changes.
         sql(p, std::string(kShape) + kValues +
                    "CREATE TRIGGER no BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, "
                    "'no'); END; CREATE TRIGGER nu BEFORE UPDATE ON settings BEGIN SELECT "
                    "RAISE(ABORT, 'no'); END;");
         return none();
     },
     true, true, Aside::Yes},
    {"AnotherTable",
     [](auto&, auto& p) {
         // The right table name with none of the needed columns, so no values can be expected.
         sql(p, "CREATE TABLE settings(name TEXT)");
         return none();
     },
     true, false, Aside::Yes},
    {"RollbackJournalStoreOfTheShell",
     [](auto&, auto& p) {
         sql(p, std::string(kShape) + kValues);
         return none();
     },
     true, true, Aside::No},
    {"ReadOnlyFile",
     [](auto&, auto& p) {
         gameStore(p);
         // Renaming needs write permission on the folder, not on the file, so this file can still
         // be moved aside and replaced by a writable one.
         chmod(p.c_str(), 0444);
         return none();
     },
     true, true, Aside::Yes},
    {"ReadOnlyFolder",
     [](auto& d, auto& p) {
         gameStore(p);
         // Now nothing can be created or renamed in the folder: the values are read, the file
         // stays and later writes can't land.
         chmod(d.c_str(), 0555);
         return none();
     },
     false, true, Aside::No},
    {"ShellStoreInAReadOnlyFolder",
     [](auto& d, auto& p) {
         sql(p, std::string(kShape) + kValues);
         chmod(d.c_str(), 0555);
         return none();
     },
     false, true, Aside::No},
    {"ParentNotWritable",
     [](auto& d, auto& p) {
         fs::create_directory(d + "/closed");
         chmod((d + "/closed").c_str(), 0555);
         // Points the store at a file that doesn't exist in a folder where it can't be created.
         p = d + "/closed/settings.db";
         return none();
     },
     false, false, Aside::No},
    {"PathIsAFolder",
     [](auto&, auto& p) {
         fs::create_directory(p);
         // The file inside counts as a bystander, so the test also notices if the folder is
         // emptied or moved.
         std::ofstream(p + "/inside.txt") << "mine";
         return none();
     },
     false, false, Aside::No},
    {"PathIsTheCurrentFolder",
     [](auto& d, auto& p) {
         // Changes the working folder of the child process only; the test program keeps its own.
         EXPECT_EQ(chdir(d.c_str()), 0);
         p = ".";
         return none();
     },
     false, false, Aside::No},
    {"LockedByAnotherConnection",
     [](auto&, auto& p) {
         gameStore(p);
         // The pointer to void still remembers how to destroy a Locker, so letting go of it later
         // closes the connection.
         return std::static_pointer_cast<void>(std::make_shared<Locker>(p));
     },
     false, true, Aside::No},
    {"JournalWithoutItsDatabase",
     [](auto&, auto& p) {
         // A crash leaves the values in the journal; then the database file goes missing.
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         const std::string fill = std::string("PRAGMA journal_mode=WAL;") + kShape + kValues;
         EXPECT_EQ(sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
         // Copied while the connection is open, because SQLite normally writes the journal back
         // into the database and deletes it when the last connection closes.
         fs::copy_file(p + "-wal", p + ".journal-copy");
         sqlite3_close(db);
         fs::remove(p);
         // The journal returns to the name SQLite looks for, next to a database that no longer
         // exists.
         fs::rename(p + ".journal-copy", p + "-wal");
         return none();
     },
     true, true, Aside::Yes},
};

// Names and contents of every file under `dir` that is not the store's own.
std::map<std::string, std::string> bystanders(const std::string& dir, const std::string& store) {
    std::map<std::string, std::string> out;
    for (auto& e : fs::recursive_directory_iterator(dir)) {
        const std::string name = e.path().string();
        // The store may use its own path plus "-" or ".", such as settings.db-wal or
        // settings.db.damaged-1. Other names, such as keep.txt, must stay the same. A folder at
        // the store's path isn't the store's own either.
        const bool own = (name == store && e.is_regular_file()) ||
                         name.rfind(store + "-", 0) == 0 || name.rfind(store + ".", 0) == 0;
        if (own) continue;
        out[name] = e.is_regular_file() ? contents(name) : "<folder>";
    }
    return out;
}

class StoreRecovery : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(StoreRecovery, KeepsWhatReadsAndTouchesNothingElse) {
    const Case& c = GetParam();
    TempDir top;
    // The child may run as another user than the one who made this folder, and must still be able
    // to create files in it.
    chmod(top.path().c_str(), 0777);
    inChild(
        [&] {
            const std::string dir = top.file("data");
            fs::create_directory(dir);
            std::ofstream(dir + "/keep.txt") << "the player's own file";
            std::string path = dir + "/settings.db";
            // Kept until the store has been closed, so a lock lasts through the opening and the
            // writes.
            auto held = c.build(dir, path);
            // Taken after the fixture is built, as is the list of other files below, so both
            // describe the disk just before the store opens it.
            const std::string before = fs::is_regular_file(path) ? contents(path) : "";
            const auto others = bystanders(top.path(), fs::absolute(path).string());

            Log log;
            log.echo = false;
            int troubles = 0;
            {
                SettingsStore s(path, log);
                // Set after the constructor has already met the trouble, yet the count is checked
                // before any write: the store has to pass on earlier trouble when the callback is
                // set.
                s.onTrouble([&](const std::string&) { ++troubles; });
                EXPECT_EQ(s.durable(), c.durable);
                EXPECT_EQ(troubles, c.durable ? 0 : 1);
                if (c.keepsValues) {
                    EXPECT_EQ(s.getInt("Monedas"), 120);
                    EXPECT_EQ(s.getString("Fecha"), "2026-12-20");
                }
                if (c.aside != Aside::Either) {
                    EXPECT_EQ(s.quarantinedFile().has_value(), c.aside == Aside::Yes);
                }
                if (s.quarantinedFile()) {
                    EXPECT_TRUE(fs::exists(*s.quarantinedFile()));
                }
                // The result says whether the value reached the file. Even when it is false the
                // value counts for this session, so 8 reads back below.
                EXPECT_EQ(s.setInt("Despues", 7), c.durable);
                EXPECT_EQ(s.setInt("Despues", 8), c.durable);
                EXPECT_EQ(s.getInt("Despues"), 8);
                EXPECT_EQ(troubles, c.durable ? 0 : 1);  // told once, not at every write
            }
            // The lock goes before the file is read or opened again.
            held.reset();
            EXPECT_EQ(bystanders(top.path(), fs::absolute(path).string()), others);
            if (c.durable) {
                // A second store on the same path can know the values only from the disk. It must
                // also find the file in order, or the game would move one aside at each start.
                SettingsStore again(path, log);
                EXPECT_TRUE(again.durable());
                EXPECT_EQ(again.getInt("Despues"), 8);
                if (c.keepsValues) {
                    EXPECT_EQ(again.getInt("Monedas"), 120);
                }
                EXPECT_FALSE(again.quarantinedFile());
            } else if (!before.empty()) {
                // Where writes couldn't land, the player's file must be the same byte for byte.
                EXPECT_EQ(contents(path), before);
            }
        },
        true);
}

// Test names may hold only letters, digits and underscores, which is why the case names are
// written as one word.
INSTANTIATE_TEST_SUITE_P(Files, StoreRecovery, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two copies of the game started together on a store that does not exist yet both keep it.
TEST(StoreRecoveryRace, TwoOpenersAtOnceMoveNothingAside) {
    TempDir dir;
    for (int round = 0; round < 10; ++round) {
        // A folder of its own for each round, so each race starts without a store. Ten rounds give
        // the two processes more chances to meet at an awkward moment.
        const std::string path = dir.file("r" + std::to_string(round) + "/settings.db");
        pid_t children[2];
        for (int i = 0; i < 2; ++i) {
            // Both children are started before either is waited for, so their openings can
            // overlap.
            children[i] = fork();
            if (children[i] == 0) {
                Log log;
                log.echo = false;
                SettingsStore s(path, log);
                const bool ok =
                    s.durable() && !s.quarantinedFile() && s.setInt("copia" + std::to_string(i), 1);
                // Leaves without running destructors: the temporary folder belongs to the parent
                // and must not be removed here. The store isn't closed properly either, so the
                // write must be on disk once setInt() returns.
                _exit(ok ? 0 : 1);
            }
        }
        for (pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        Log log;
        log.echo = false;
        SettingsStore s(path, log);
        // Each child wrote 1 under its own key, so the sum is 2 only if neither overwrote the
        // other's file.
        EXPECT_EQ(s.getInt("copia0") + s.getInt("copia1"), 2) << "round " << round;
        // The first name a file moved aside would get.
        EXPECT_FALSE(fs::exists(path + ".damaged-1"));
    }
}

// A name so long that nothing fits beside it: the damaged file stays as it is.
TEST(StoreRecoveryNames, ALongNameKeepsTheFileWhereItIs) {
    TempDir dir;
    const std::string path = dir.file(std::string(250, 's'));
    const std::string damaged = kSqliteHeader + "not a database after all";
    std::ofstream(path) << damaged;
    Log log;
    log.echo = false;
    SettingsStore s(path, log);
    EXPECT_FALSE(s.durable());
    EXPECT_EQ(contents(path), damaged);
    EXPECT_TRUE(log.contains("too long"));
}

// A program that holds the store so that it cannot even be read: every step of the open
// shares one wait of about two seconds, then the game runs on a copy in memory. This pins
// the wait the README promises, not a speed.
TEST(StoreRecoveryLock, AStoreHeldByAnotherProgramIsWaitedForAboutTwoSeconds) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    gameStore(path);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const std::string before = contents(path);
    Log log;
    log.echo = false;
    const auto start = std::chrono::steady_clock::now();
    {
        SettingsStore s(path, log);
        const double waited =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(waited, 3.0);
        EXPECT_FALSE(s.durable());
        EXPECT_TRUE(log.contains("another program holds it locked"));
        EXPECT_TRUE(s.setInt("Monedas", 5) == false && s.getInt("Monedas") == 5);
    }
    sqlite3_close(holder);
    EXPECT_EQ(contents(path), before);
}
