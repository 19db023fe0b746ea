#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/Log.h"
#include "platform/native/SqlitePreferenceStore.h"

namespace tf {
namespace {
namespace fs = std::filesystem;

struct SqliteStoreTest : ::testing::Test {
    testing_support::TempDir dir;
    std::string path = dir.File("data/profile.db");  // the directory does not exist yet
    std::vector<std::string> lines;
    Log log;
    SqliteStoreTest() {
        log.SetSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
    }
    std::unique_ptr<SqlitePreferenceStore> Open(SqlitePreferenceStore::Options o = {}) {
        SqliteOpenResult r = SqlitePreferenceStore::Open(path, log, o);
        EXPECT_TRUE(r.store) << r.error;
        return std::move(r.store);
    }
};

TEST_F(SqliteStoreTest, ValuesSurviveReopenWithTheirKindsAndAbsentRules) {
    {
        auto s = Open();
        s->SetInt("Level", 12);
        s->SetInt("Min", INT32_MIN);
        s->SetFloat("Music", 0.7f);
        s->SetString("0_HeroName", "Avenger");
        s->SetString("PlayerName", std::string("Ké'; DROP TABLE prefs;--\0x", 27));
        s->SetString("Empty", "");
        s->SetInt("Changed", 1);
        s->SetString("Changed", "now text");
        s->Save();
    }
    auto s = Open();
    EXPECT_EQ(s->GetInt("Level"), 12);
    EXPECT_EQ(s->GetInt("Min"), INT32_MIN);
    EXPECT_EQ(s->GetFloat("Music"), 0.7f);  // exact, not approximately
    EXPECT_EQ(s->GetString("0_HeroName"), "Avenger");
    EXPECT_EQ(s->GetString("PlayerName"), std::string("Ké'; DROP TABLE prefs;--\0x", 27));
    EXPECT_TRUE(s->HasKey("Empty"));
    EXPECT_EQ(s->GetString("Changed"), "now text");
    // Keys are case-sensitive; absent and other-kind reads give the default.
    EXPECT_EQ(s->GetInt("level"), 0);
    EXPECT_EQ(s->GetInt("Music"), 0);
    EXPECT_EQ(s->GetFloat("Level", -1.f), -1.f);
    EXPECT_EQ(s->GetString("Level"), "");
    EXPECT_EQ(s->GetString("AdsChest", "0"), "0");
    EXPECT_EQ(s->GetInt("Changed"), 0);

    s->DeleteAll();
    EXPECT_FALSE(s->HasKey("Level"));
    s.reset();
    EXPECT_FALSE(Open()->HasKey("0_HeroName"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(SqliteStoreTest, WritesReachTheFileWithoutSaveAndTheJournalIsAWriteAheadLog) {
    auto s = Open();
    s->SetInt("AllGold", 500);
    // A second reader sees the committed value although the first never called Save.
    auto other = Open();
    EXPECT_EQ(other->GetInt("AllGold"), 500);
    EXPECT_TRUE(fs::exists(path + "-wal"));
}

TEST_F(SqliteStoreTest, ADamagedFileIsMovedAsideAndPlayStartsEmpty) {
    fs::create_directories(fs::path(path).parent_path());
    const std::string garbage = "this is not a database at all, just some bytes of garbage.........";
    { std::ofstream(path, std::ios::binary) << garbage << std::string(4096, '\x5a'); }

    SqliteOpenResult r = SqlitePreferenceStore::Open(path, log);
    ASSERT_TRUE(r.store) << r.error;
    EXPECT_FALSE(r.store->HasKey("Level"));
    ASSERT_FALSE(r.movedAsideTo.empty());
    EXPECT_NE(r.movedAsideTo.find("profile.db.damaged-"), std::string::npos);
    EXPECT_EQ(testing_support::ReadFile(r.movedAsideTo).substr(0, garbage.size()), garbage);  // nothing lost
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("moved to"), std::string::npos);

    r.store->SetInt("Level", 3);
    r.store.reset();
    EXPECT_EQ(Open()->GetInt("Level"), 3);

    // A database of someone else's making is not a profile either.
    fs::remove(path);
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (a INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    SqliteOpenResult again = SqlitePreferenceStore::Open(path, log);
    EXPECT_TRUE(again.store);
    EXPECT_FALSE(again.movedAsideTo.empty());
    EXPECT_NE(again.movedAsideTo, r.movedAsideTo);
}

TEST_F(SqliteStoreTest, TwoInstancesOnOneFileInterleaveWritesSafely) {
    auto a = Open();
    auto b = Open();
    for (int i = 0; i < 50; ++i) {
        a->SetInt("A_" + std::to_string(i), i);
        b->SetInt("B_" + std::to_string(i), -i);
        (i % 2 ? a : b)->SetString("Shared", "from " + std::to_string(i));
    }
    a->Save();
    b->Save();
    a.reset();
    b.reset();
    auto c = Open();
    EXPECT_EQ(c->GetInt("A_49"), 49);
    EXPECT_EQ(c->GetInt("B_49"), -49);
    EXPECT_EQ(c->GetString("Shared"), "from 49");
    EXPECT_TRUE(lines.empty());
}

TEST_F(SqliteStoreTest, AFailedWriteIsLoggedKeptInMemoryAndWrittenOnceTheFileIsFree) {
    auto s = Open({.busyTimeoutMs = 20});
    s->SetInt("Level", 1);
    sqlite3* locker = nullptr;
    sqlite3_open(path.c_str(), &locker);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    s->SetInt("Level", 2);
    s->SetString("PlayerName", "Ayla");
    s->Save();
    EXPECT_EQ(s->GetInt("Level"), 2);
    EXPECT_TRUE(s->HasUnwrittenChanges());
    ASSERT_EQ(lines.size(), 1u);  // one line, not one per write
    EXPECT_NE(lines[0].find("kept in memory"), std::string::npos);

    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    s->Save();
    EXPECT_FALSE(s->HasUnwrittenChanges());
    s.reset();
    auto again = Open();
    EXPECT_EQ(again->GetInt("Level"), 2);
    EXPECT_EQ(again->GetString("PlayerName"), "Ayla");
}

TEST_F(SqliteStoreTest, OpeningWhereNothingCanBeWrittenReportsFailure) {
    SqliteOpenResult r = SqlitePreferenceStore::Open("/proc/tenfold-nowhere/profile.db", log);
    EXPECT_FALSE(r.store);
    EXPECT_FALSE(r.error.empty());

    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    fs::create_directories(dir.path / "ro");
    fs::permissions(dir.path / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    SqliteOpenResult ro = SqlitePreferenceStore::Open(dir.File("ro/profile.db"), log);
    EXPECT_FALSE(ro.store);
    EXPECT_FALSE(ro.error.empty());
}

}  // namespace
}  // namespace tf
