// The settings store: durability, damaged files, failed writes, the documented schema.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.hpp"
#include "engine/core/SettingsStore.hpp"
#include "tests/engine/StoreFiles.hpp"
#include "tests/testkit/Harness.hpp"

using engine::Log;
using engine::SettingsStore;
using quivela::test::sql;
using quivela::test::TempDir;

namespace {

// Each test gets its own fixture, so its own folder and log. `dir` must stay declared before
// `path`, whose initializer calls it. The stores are locals of the test bodies, so they close
// before `log` and `dir` are destroyed.
struct StoreTest : ::testing::Test {
    TempDir dir;
    Log log;
    std::string path = dir.file("data/settings.db");  // its folder does not exist yet
    // Echo off stops the printing, not the recording: the tests below still search the log with
    // contains().
    StoreTest() { log.echo = false; }
};

}  // namespace

TEST_F(StoreTest, ValuesSurviveACloseAndReopen) {
    {
        // The inner scope destroys this store before the next one opens, so the values checked
        // afterwards must come from the file and not from memory.
        SettingsStore s(path, log);
        EXPECT_EQ(s.getInt("Monedas", 35), 35);
        EXPECT_TRUE(s.setInt("Monedas", 40));
        EXPECT_TRUE(s.setString("FechaUltimaVezAbierto", "2026-12-26"));
        EXPECT_TRUE(s.setInt("Dificultad", 2));
        // A second write to a key replaces its value and keeps its place: Monedas is still first
        // in keys() below, which follows the order of first writing and not the alphabet.
        EXPECT_TRUE(s.setInt("Monedas", 41));
    }
    SettingsStore s(path, log);
    EXPECT_EQ(s.getInt("Monedas"), 41);
    EXPECT_EQ(s.getString("FechaUltimaVezAbierto"), "2026-12-26");
    EXPECT_EQ(s.keys(),
              (std::vector<std::string>{"Monedas", "FechaUltimaVezAbierto", "Dificultad"}));
    EXPECT_TRUE(s.hasKey("Dificultad"));
    EXPECT_TRUE(s.deleteKey("Dificultad"));
    EXPECT_EQ(s.getInt("Dificultad", 2), 2);
    // A value of the other kind reads as the default.
    EXPECT_EQ(s.getInt("FechaUltimaVezAbierto", -1), -1);
    EXPECT_EQ(s.getString("Monedas", "none"), "none");
    EXPECT_FALSE(s.quarantinedFile());
}

TEST_F(StoreTest, KeysAndValuesAreDataNotSql) {
    SettingsStore s(path, log);
    // Pasted into a quoted SQL literal, this key would end the literal and drop the table. It has
    // to reach SQLite as a bound or escaped value.
    const std::string key = "x'); DROP TABLE settings; --";
    const std::string value = "it's \"quoted\"\n; DELETE FROM settings;";
    EXPECT_TRUE(s.setString(key, value));
    // This write succeeds only if the table outlived the key and value above; the count of two
    // below then covers that odd key and "after".
    EXPECT_TRUE(s.setInt("after", 1));
    EXPECT_EQ(s.getString(key), value);
    EXPECT_EQ(s.keys().size(), 2u);
}

TEST_F(StoreTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    // ofstream creates no folders, so the parent must exist before the damaged file can be
    // planted.
    std::filesystem::create_directories(dir.file("data"));
    // The length 16 keeps the NUL that ends SQLite's header string; without it the std::string
    // would stop at 15 characters. The file thus starts like a database, and only the bytes after
    // that are wrong.
    const std::string garbage =
        std::string("SQLite format 3\0", 16) + "and then no database, just some bytes";
    // The unnamed streams are closed at the end of their own statements, so both files are
    // complete on disk before the store opens.
    std::ofstream(path) << garbage;
    // SQLite looks for a write-ahead log under this name, so the leftover sits right beside the
    // path that the fresh store will use.
    std::ofstream(path + "-wal") << "stale journal";
    {
        SettingsStore s(path, log);
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(s.quarantinedFile());
        EXPECT_EQ(*s.quarantinedFile(), path + ".damaged-1");
        EXPECT_EQ(s.getInt("Monedas", 7), 7);
        EXPECT_TRUE(s.setInt("Monedas", 3));
    }
    std::ifstream kept(path + ".damaged-1");
    // Stream buffer iterators copy raw bytes, with the NUL and the spaces, so the comparison
    // proves that the file was moved and not altered.
    std::string content((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(content, garbage);
    // The log names where the file went and SQLite's reason in words.
    EXPECT_TRUE(log.contains("kept it aside as " + path + ".damaged-1"));
    EXPECT_TRUE(log.contains("file is not a database"));
    // The replacement is an ordinary store: it opens without being set aside in turn and still
    // holds the 3 written above.
    SettingsStore again(path, log);
    EXPECT_EQ(again.getInt("Monedas"), 3);
    EXPECT_FALSE(again.quarantinedFile());
}

TEST_F(StoreTest, FileWithAnotherShapeIsKeptAsideToo) {
    std::filesystem::create_directories(dir.file("data"));
    // This is a valid SQLite file whose table has the right name but a single column, so opening
    // it gives no error by itself. The store has to check the table's shape as well.
    sql(path, "CREATE TABLE settings(name TEXT)");
    SettingsStore s(path, log);
    EXPECT_TRUE(s.quarantinedFile());
    // A successful write shows that the table in use is now a new one with the expected columns.
    EXPECT_TRUE(s.setInt("a", 1));
}

TEST_F(StoreTest, FailedWriteIsReportedAndLogged) {
    SettingsStore s(path, log);
    ASSERT_TRUE(s.setInt("Monedas", 5));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // A second connection holds the exclusive lock until the ROLLBACK below, which makes each
    // write by `s` fail without damaging the file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    int told = 0;
    s.onTrouble([&](const std::string&) { ++told; });
    EXPECT_FALSE(s.setInt("Monedas", 6));  // the file is locked by someone else
    EXPECT_FALSE(s.setInt("Monedas", 7));
    EXPECT_TRUE(log.contains("write of Monedas failed"));
    EXPECT_EQ(told, 1);  // the player is told once
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Refused writes leave no trace in later reads: the value is the last committed 5, not 6 or 7.
    EXPECT_EQ(s.getInt("Monedas"), 5);
}

TEST_F(StoreTest, AtomicWritesLandTogetherOrNotAtAll) {
    SettingsStore s(path, log);
    ASSERT_TRUE(s.setInt("Monedas", 5));
    // The bool returned by the body decides between commit and rollback, and && skips the
    // remaining writes once one has failed.
    EXPECT_TRUE(s.atomically([&] { return s.setInt("Monedas", 6) && s.setInt("NumeroRateo", 1); }));
    {
        // A second store on the same path sees only committed data, so this checks the commit
        // itself while `s` is still open.
        SettingsStore reopened(path, log);
        EXPECT_EQ(reopened.getInt("Monedas"), 6);
        EXPECT_EQ(reopened.getInt("NumeroRateo"), 1);
    }
    // A failed write undoes the writes made before it in the same transaction.
    EXPECT_FALSE(s.atomically([&] {
        // The inner atomically() joins the outer transaction and commits nothing on its own. It
        // returns true here, yet the final false takes back both its Rateado and the 7, leaving
        // Monedas at 6.
        return s.setInt("Monedas", 7) && s.atomically([&] { return s.setInt("Rateado", 1); }) &&
               false;
    }));
    EXPECT_EQ(s.getInt("Monedas"), 6);
    EXPECT_FALSE(s.hasKey("Rateado"));
    EXPECT_TRUE(log.contains("whole transaction is undone"));
    // A store locked by someone else refuses the transaction and keeps its values.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(s.atomically([&] { return s.setInt("Monedas", 8); }));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(s.getInt("Monedas"), 6);
}

TEST_F(StoreTest, DocumentedSchemaCanSeedAndReadAStore) {
    { SettingsStore create(path, log); }
    // A row is the key, the word for its kind ('int' or 'text') and the value, in that order. The
    // store opened and closed just above has already created the table.
    sql(path,
        "INSERT INTO settings VALUES('Monedas', 'int', 100), ('FechaUltimaVezAbierto', 'text', "
        "'2026-12-25')");
    SettingsStore s(path, log);
    EXPECT_EQ(s.getInt("Monedas"), 100);
    EXPECT_EQ(s.getString("FechaUltimaVezAbierto"), "2026-12-25");
}

TEST_F(StoreTest, IntegersBeyondThirtyTwoBitsReadClamped) {
    { SettingsStore create(path, log); }
    // The values sit on and around the limits. 4294967301 is 2^32 + 5, which a plain narrowing
    // cast would turn into 5, and 2147483648 would wrap to the minimum. 'e' and 'f' are the exact
    // limits and must come back unchanged; 'g' is a real number beyond even 64 bits.
    sql(path,
        "INSERT INTO settings VALUES('a', 'int', 4294967301), ('b', 'int', 2147483648), "
        "('c', 'int', 9223372036854775807), ('d', 'int', -2147483649), ('e', 'int', 2147483647), "
        "('f', 'int', -2147483648), ('g', 'int', 1e300), ('h', 'int', -9223372036854775808)");
    SettingsStore s(path, log);
    const std::pair<const char*, int> cases[] = {
        {"a", INT32_MAX}, {"b", INT32_MAX}, {"c", INT32_MAX}, {"d", INT32_MIN},
        {"e", INT32_MAX}, {"f", INT32_MIN}, {"g", INT32_MAX}, {"h", INT32_MIN}};
    for (auto [key, expected] : cases) EXPECT_EQ(s.getInt(key), expected) << key;
    EXPECT_TRUE(log.contains("beyond the 32-bit range"));
}

TEST_F(StoreTest, DefaultLocationIsAlwaysAbsolute) {
    // The optional tells an unset variable from an empty one, so that each can be put back exactly
    // as it was.
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
        const char* v = std::getenv(name);
        // The value is copied because a later setenv may invalidate the pointer that getenv
        // returned.
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    // The last resort is the home folder in the system's user database, which does not depend on
    // HOME. With no entry for the user the expected path is empty, the same path that opens a
    // session copy in the next test.
    const passwd* user = getpwuid(getuid());
    const std::string fromUser =
        user ? std::string(user->pw_dir) + "/.local/share/quivela/settings.db" : "";
    const std::string d = dir.path();
    struct Case {
        const char* xdg;  // null: unset
        const char* home;
        std::string expected;
    };
    // XDG_DATA_HOME counts only when absolute; an empty or relative one falls through to HOME, and
    // a relative HOME falls through to the user database. `d` has to outlive this table, which
    // keeps its c_str().
    const Case cases[] = {
        {d.c_str(), "/h", d + "/quivela/settings.db"},
        {"relative/data", "/h", "/h/.local/share/quivela/settings.db"},
        {"", "/h", "/h/.local/share/quivela/settings.db"},
        {nullptr, nullptr, fromUser},
        {"relative", "relative-home", fromUser},
    };
    for (const Case& c : cases) {
        for (auto [name, value] : {std::pair{"XDG_DATA_HOME", c.xdg}, std::pair{"HOME", c.home}}) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
        EXPECT_EQ(engine::defaultSettingsPath(), c.expected)
            << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    }
    // The environment belongs to the whole process, so later tests would see these values. The
    // loop above uses only EXPECT, so a failed case still reaches this restore.
    for (const Saved& s : saved) {
        if (s.value)
            setenv(s.name, s.value->c_str(), 1);
        else
            unsetenv(s.name);
    }
}

TEST_F(StoreTest, NoPlaceForTheFileRunsOnASessionCopy) {
    SettingsStore s("", log);
    EXPECT_FALSE(s.durable());
    // false here means "not on disk", not "not stored": the next line reads the 3 back.
    EXPECT_FALSE(s.setInt("Monedas", 3));
    EXPECT_EQ(s.getInt("Monedas"), 3);
    // A transaction on the copy keeps all its writes for the session and reports false.
    EXPECT_FALSE(s.atomically([&] { return s.setInt("a", 1) && s.setInt("b", 2); }));
    // The sum 1 + 2 proves that both writes ran. For && to reach the second, setInt must return
    // true inside the body, unlike the lone setInt above; only the outer call reports false.
    EXPECT_EQ(s.getInt("a") + s.getInt("b"), 3);
}

TEST(HarnessStoreTest, ReopenKeepsTheStoreOfTheGame) {
    quivela::test::HarnessOptions o;
    o.registerGame = false;
    quivela::test::Harness h(o);
    ASSERT_TRUE(h.store().setInt("datosInicialesCargados", 1));
    h.reopen();
    // The store is asked for again after reopen() instead of being held in a reference across it.
    EXPECT_EQ(h.store().getInt("datosInicialesCargados"), 1);
}

TEST_F(StoreTest, AfterWriteHookRunsOncePerCommittedChange) {
    SettingsStore s(path, log);
    int calls = 0;
    s.setAfterWrite([&] { ++calls; });
    EXPECT_EQ(calls, 1) << "setting the hook syncs what the open wrote";

    struct Case {
        const char* what;
        std::function<bool()> change;
        bool ok;
        int calls;
    };
    // The cases run in order on one store: the delete needs the Nombre written just before it, and
    // the last committed Monedas is the 6 of the three-write transaction. `calls` is the rise
    // expected from that one case.
    const Case cases[] = {
        {"a write", [&] { return s.setInt("Monedas", 5); }, true, 1},
        {"a text write", [&] { return s.setString("Nombre", "Ana"); }, true, 1},
        {"a delete", [&] { return s.deleteKey("Nombre"); }, true, 1},
        {"a transaction of three writes",
         [&] {
             return s.atomically([&] {
                 return s.setInt("Monedas", 6) && s.setInt("NumeroRateo", 1) &&
                        s.atomically([&] { return s.setInt("Rateado", 1); });
             });
         },
         true, 1},
        {"a rolled back transaction",
         [&] { return s.atomically([&] { return s.setInt("Monedas", 7) && false; }); }, false, 0},
        {"a transaction whose body throws",
         [&] {
             try {
                 // The return type is spelled out because a body that only throws would be deduced
                 // as void. The exception must pass through atomically() to the catch, after the 8
                 // has been undone.
                 s.atomically([&]() -> bool {
                     s.setInt("Monedas", 8);
                     throw std::runtime_error("boom");
                 });
             } catch (const std::runtime_error&) {
             }
             return false;
         },
         false, 0},
    };
    for (const Case& c : cases) {
        int before = calls;
        EXPECT_EQ(c.change(), c.ok) << c.what;
        EXPECT_EQ(calls - before, c.calls) << c.what;
    }
    // Neither the 7 that was rolled back nor the 8 from the throwing body is left.
    EXPECT_EQ(s.getInt("Monedas"), 6);

    // A write the file refused (locked by someone else) is not a change either.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    int before = calls;
    EXPECT_FALSE(s.setInt("Monedas", 9));
    EXPECT_FALSE(s.atomically([&] { return s.setInt("Monedas", 9); }));
    EXPECT_EQ(calls, before);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // A store on a session copy keeps nothing: nothing to copy out.
    SettingsStore session("", log);
    int sessionCalls = 0;
    // Even the call made on registration, seen with `s` above, is left out here: the count stays
    // at 0 from the start.
    session.setAfterWrite([&] { ++sessionCalls; });
    session.setInt("Monedas", 1);
    EXPECT_EQ(sessionCalls, 0);
}
