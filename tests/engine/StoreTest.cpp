// The settings store: durability, damaged files, failed writes, the documented schema.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.hpp"
#include "engine/core/SettingsStore.hpp"
#include "tests/testkit/Harness.hpp"

using engine::Log;
using engine::SettingsStore;
using quivela::test::TempDir;

namespace {

struct StoreTest : ::testing::Test {
    TempDir dir;
    Log log;
    std::string path = dir.file("data/settings.db");  // its folder does not exist yet
    StoreTest() { log.echo = false; }

    // Runs SQL on the file through a connection of its own, as the sqlite3 shell would.
    static void sql(const std::string& file, const std::string& statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &err), SQLITE_OK)
            << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }
};

}  // namespace

TEST_F(StoreTest, ValuesSurviveACloseAndReopen) {
    {
        SettingsStore s(path, log);
        EXPECT_EQ(s.getInt("Monedas", 35), 35);
        EXPECT_TRUE(s.setInt("Monedas", 40));
        EXPECT_TRUE(s.setString("FechaUltimaVezAbierto", "2026-12-26"));
        EXPECT_TRUE(s.setInt("Dificultad", 2));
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
    const std::string key = "x'); DROP TABLE settings; --";
    const std::string value = "it's \"quoted\"\n; DELETE FROM settings;";
    EXPECT_TRUE(s.setString(key, value));
    EXPECT_TRUE(s.setInt("after", 1));
    EXPECT_EQ(s.getString(key), value);
    EXPECT_EQ(s.keys().size(), 2u);
}

TEST_F(StoreTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    std::filesystem::create_directories(dir.file("data"));
    const std::string garbage = "this is not a database, just some bytes that got there";
    std::ofstream(path) << garbage;
    std::ofstream(path + "-wal") << "stale journal";
    {
        SettingsStore s(path, log);
        ASSERT_TRUE(s.quarantinedFile());
        EXPECT_EQ(*s.quarantinedFile(), path + ".damaged-1");
        EXPECT_EQ(s.getInt("Monedas", 7), 7);
        EXPECT_TRUE(s.setInt("Monedas", 3));
    }
    std::ifstream kept(path + ".damaged-1");
    std::string content((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(content, garbage);
    EXPECT_TRUE(log.contains("unreadable"));
    SettingsStore again(path, log);
    EXPECT_EQ(again.getInt("Monedas"), 3);
    EXPECT_FALSE(again.quarantinedFile());
}

TEST_F(StoreTest, FileWithAnotherShapeIsKeptAsideToo) {
    std::filesystem::create_directories(dir.file("data"));
    sql(path, "CREATE TABLE settings(name TEXT)");
    SettingsStore s(path, log);
    EXPECT_TRUE(s.quarantinedFile());
    EXPECT_TRUE(s.setInt("a", 1));
}

TEST_F(StoreTest, FailedWriteIsReportedAndLogged) {
    SettingsStore s(path, log);
    ASSERT_TRUE(s.setInt("Monedas", 5));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(s.setInt("Monedas", 6));  // the file is locked by someone else
    EXPECT_TRUE(log.contains("write of Monedas failed"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(s.getInt("Monedas"), 5);
}

TEST_F(StoreTest, AtomicWritesLandTogetherOrNotAtAll) {
    SettingsStore s(path, log);
    ASSERT_TRUE(s.setInt("Monedas", 5));
    EXPECT_TRUE(s.atomically([&] { return s.setInt("Monedas", 6) && s.setInt("NumeroRateo", 1); }));
    {
        SettingsStore reopened(path, log);
        EXPECT_EQ(reopened.getInt("Monedas"), 6);
        EXPECT_EQ(reopened.getInt("NumeroRateo"), 1);
    }
    // A failed write undoes the writes made before it in the same transaction.
    EXPECT_FALSE(s.atomically([&] {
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
    sql(path,
        "INSERT INTO settings VALUES('Monedas', 'int', 100), ('FechaUltimaVezAbierto', 'text', "
        "'2026-12-25')");
    SettingsStore s(path, log);
    EXPECT_EQ(s.getInt("Monedas"), 100);
    EXPECT_EQ(s.getString("FechaUltimaVezAbierto"), "2026-12-25");
}

TEST_F(StoreTest, DefaultLocationFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(engine::defaultSettingsPath(), dir.path() + "/quivela/settings.db");
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(HarnessStoreTest, ReopenKeepsTheStoreOfTheGame) {
    quivela::test::HarnessOptions o;
    o.registerGame = false;
    quivela::test::Harness h(o);
    ASSERT_TRUE(h.store().setInt("datosInicialesCargados", 1));
    h.reopen();
    EXPECT_EQ(h.store().getInt("datosInicialesCargados"), 1);
}
