/*
 * Exercises the SQLite preference store against real files: values and their kinds across a
 * reopen, writes grouped by Commit, and what Open does with files that are damaged, foreign, newer
 * or in use. The fixture supplies a fresh directory, a profile path and a captured log. InFile and
 * Exec go round the store with their own connections, to see what has reached the disk or to
 * prepare a file by hand. Since a profile has one owner at a time, a test must release its store
 * before opening the same path again.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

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
        // On failure this reports the store's own error text, and the null store is still returned
        // to the caller.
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
        // Holds a quote, a two-byte é and an embedded zero byte. The explicit length is needed
        // because construction from a plain literal would stop at the zero: 25 bytes come before
        // it, then the zero and the x make 27.
        s->SetString("PlayerName", std::string("Ké'; DROP TABLE prefs;--\0x", 27));
        s->SetString("Empty", "");
        s->SetInt("Changed", 1);
        // The second write replaces the kind as well as the value, so GetInt on this key falls
        // back to 0 after the reopen.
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
    // No Save follows the DeleteAll, so the reopen below also shows that destroying the store
    // writes what is pending. It must go first anyway, as a live store keeps the file in use.
    s.reset();
    EXPECT_FALSE(Open()->HasKey("0_HeroName"));
    EXPECT_TRUE(lines.empty());
}

// What another reader of the file sees (not through the store: one process owns it).
std::optional<int64_t> InFile(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int64_t> v;
    // Read-only, so looking cannot create or alter the file. A failed open, a failed prepare and
    // an absent key all give nullopt, which is why tests pair such a check with a key that is
    // found.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW) v = sqlite3_column_int64(s, 0);
        }
        sqlite3_finalize(s);
    }
    // The handle is closed even after a failed open, since SQLite usually hands one back then too.
    sqlite3_close(db);
    return v;
}

// Returns void because the ASSERT macros leave the function with a bare return. A failure
// therefore ends this helper and marks the test as failed, but the calling test runs on.
void Exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(SqliteStoreTest, AFramesWritesLandTogetherAtTheCommitAndTheJournalIsAWriteAheadLog) {
    auto s = Open();
    s->SetInt("AllGold", 500);
    s->Commit();
    // Read while the store is still open, so it is Commit and not closing that made the value
    // visible to another connection.
    EXPECT_EQ(InFile(path, "AllGold"), 500);
    EXPECT_TRUE(fs::exists(path + "-wal"));

    // A process killed in the middle of a frame keeps none of that frame's writes.
    s.reset();
    // The parent's store is released first: the child could not open a profile in use, and an
    // SQLite connection must not be carried across a fork.
    const pid_t child = fork();
    if (child == 0) {
        Log quiet;
        auto c = SqlitePreferenceStore::Open(path, quiet).store;
        // The frame starts by deleting, so a partial landing would show either way: AllGold
        // missing or Level present.
        c->DeleteAll();
        c->SetInt("Level", 7);
        c->SetInt("WinStreak", 3);
        _exit(0);  // no commit, no destructor: as a kill would end it
    }
    int status = 0;
    // The child must have ended before the file is read, or the checks would race with its writes
    // and locks.
    waitpid(child, &status, 0);
    EXPECT_EQ(InFile(path, "AllGold"), 500);
    EXPECT_EQ(InFile(path, "Level"), std::nullopt);

    s = Open();
    s->DeleteAll();
    s->SetInt("Level", 7);
    s->SetInt("WinStreak", 3);
    EXPECT_TRUE(s->HasUnwrittenChanges());
    s->Commit();
    EXPECT_FALSE(s->HasUnwrittenChanges());
    // The delete and the two writes arrive as one commit: the old key is gone and both new ones
    // are there.
    EXPECT_EQ(InFile(path, "AllGold"), std::nullopt);
    EXPECT_EQ(InFile(path, "Level"), 7);
    EXPECT_EQ(InFile(path, "WinStreak"), 3);
}

// The clock's record: committed with the frame's keys, left alone by the game's reset,
// checked on read; a profile from before it gains its table and keeps its keys.
TEST_F(SqliteStoreTest, TheClockRecordLandsWithTheFramesKeysAndOutlivesTheReset) {
    // The store creates missing directories itself, but sqlite3_open in Exec does not.
    fs::create_directories(fs::path(path).parent_path());
    // A version 1 profile made by hand, with a prefs table and no clock table. Kind 0 marks an
    // integer, which is how GetInt reads Level back as 4.
    Exec(path,
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
         "INSERT INTO prefs VALUES ('Level', 0, 4); PRAGMA application_id = 1413893188; PRAGMA user_version = 1");
    const ClockRecord record{"boot-7", 638000000000000000, 42, 638000000000000100, 637000000000000000, true};
    {
        auto s = Open();
        EXPECT_EQ(s->GetInt("Level"), 4);
        EXPECT_FALSE(s->ReadClockRecord());
        s->DeleteAll();
        s->WriteClockRecord(record);
        EXPECT_TRUE(s->HasUnwrittenChanges());
        s->Commit();
        EXPECT_FALSE(s->HasUnwrittenChanges());
        // Deletes again after the record has been committed. The reopen below finds the keys gone
        // and the record unchanged.
        s->DeleteAll();
        s->Commit();
    }
    {
        auto s = Open();
        EXPECT_FALSE(s->HasKey("Level"));
        EXPECT_EQ(s->ReadClockRecord(), record);
    }
    // SQLite's loose typing lets text into the column. The reader must then treat the record as
    // absent and log one line, not hand out a converted number.
    Exec(path, "UPDATE clock SET anchor = 'soon'");
    lines.clear();
    EXPECT_FALSE(Open()->ReadClockRecord());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("clock"), std::string::npos);
}

TEST_F(SqliteStoreTest, ADamagedProfileIsMovedAsideAndPlayStartsEmpty) {
    {
        auto s = Open();
        // 400 values of 40 characters are 16000 bytes before keys and overhead, enough to spread
        // the table over several pages.
        for (int i = 0; i < 400; ++i) s->SetString("Key_" + std::to_string(i), std::string(40, 'a' + i % 26));
        s->Save();
    }
    // A leftover write-ahead log could hold good copies of the pages and hide the damage done
    // below.
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
    // The last pages of the table overwritten: the file is still ours by its first page.
    std::string bytes = testing_support::ReadFile(path);
    // Makes sure there are bytes past the first 4096 to damage; otherwise the loop would do little
    // or nothing and the test would prove nothing.
    ASSERT_GT(bytes.size(), 8192u);
    // Starting at 4096 keeps the file header intact, so the file is still recognised as a profile
    // and is moved aside, not refused.
    for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
    { std::ofstream(path, std::ios::binary) << bytes; }

    SqliteOpenResult r = SqlitePreferenceStore::Open(path, log);
    ASSERT_TRUE(r.store) << r.error;
    EXPECT_FALSE(r.store->HasKey("Key_1"));
    ASSERT_FALSE(r.movedAsideTo.empty());
    EXPECT_NE(r.movedAsideTo.find("profile.db.damaged-"), std::string::npos);
    // Compared with the bytes as damaged, so moving the file aside must not repair or rewrite it.
    EXPECT_EQ(testing_support::ReadFile(r.movedAsideTo), bytes);  // nothing lost
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("moved to"), std::string::npos);
    r.store->SetInt("Level", 3);
    // Writes Level and releases the new profile, so that it can be opened once more under the
    // original name.
    r.store.reset();
    EXPECT_EQ(Open()->GetInt("Level"), 3);
}

TEST_F(SqliteStoreTest, WhatIsNotAProfileIsRefusedAndLeftExactlyAsItWas) {
    fs::create_directories(fs::path(path).parent_path());
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* says;
    };
    const Case cases[] = {
        {"a directory", [](const std::string& p) { fs::create_directories(p + "/inside"); }, "is a directory"},
        {"a text file",
         [](const std::string& p) { std::ofstream(p) << "this is not a database at all" << std::string(4096, 'z'); },
         "not an SQLite database"},
        {"a newer profile",
         [](const std::string& p) {
             { Log quiet; SqlitePreferenceStore::Open(p, quiet).store->SetInt("Level", 1); }
             // The store above is a temporary, so it has written Level and let go of the file
             // before the version is raised.
             Exec(p, "PRAGMA user_version = 99");
         },
         "newer version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path);
        c.make(path);
        // Hides the fixture's dir inside this loop. A directory has no bytes to compare, so its
        // inner entry is checked instead.
        const bool dir = fs::is_directory(path);
        const std::string before = dir ? "" : testing_support::ReadFile(path);
        SqliteOpenResult r = SqlitePreferenceStore::Open(path, log);
        EXPECT_FALSE(r.store);
        EXPECT_TRUE(r.refused);
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("nothing was changed"), std::string::npos) << r.error;
        if (dir) EXPECT_TRUE(fs::exists(path + "/inside"));
        else EXPECT_EQ(testing_support::ReadFile(path), before);
        // A refused file must not be treated as a damaged one, so no moved-aside copy may appear
        // beside it.
        for (const auto& e : fs::directory_iterator(fs::path(path).parent_path()))
            EXPECT_EQ(e.path().string().find(".damaged-"), std::string::npos) << e.path();
    }
}

TEST_F(SqliteStoreTest, AnotherProgramsDatabaseIsLeftUntouchedAndTheProfileGoesBesideIt) {
    fs::create_directories(fs::path(path).parent_path());
    const std::string notes = dir.File("data/notes.db");
    // Someone's own database, and one that an older version of the game added its table to.
    for (const char* sql : {"CREATE TABLE notes (t TEXT); INSERT INTO notes VALUES ('mine')",
                            "CREATE TABLE notes (t TEXT); INSERT INTO notes VALUES ('mine');"
                            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                            "CREATE TABLE prefs (a INTEGER); INSERT INTO prefs VALUES (1)"}) {
        // A table called prefs does not make a file ours: the second database has a foreign table
        // next to it, and the third has other columns.
        SCOPED_TRACE(sql);
        // Clears the previous round's files, including the profile placed beside notes.db, which
        // would otherwise be found again with its old values.
        fs::remove_all(fs::path(path).parent_path());
        fs::create_directories(fs::path(path).parent_path());
        Exec(notes, sql);
        const std::string before = testing_support::ReadFile(notes);
        lines.clear();
        SqliteOpenResult r = SqlitePreferenceStore::Open(notes, log);
        ASSERT_TRUE(r.store) << r.error;
        EXPECT_EQ(r.foreignLeftAt, notes);
        // The profile takes the foreign file's name with a suffix before the extension, so the
        // same requested path leads to it on the next start.
        EXPECT_EQ(r.store->Path(), dir.File("data/notes-tenfold.db"));
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find("left untouched"), std::string::npos) << lines[0];
        r.store->SetInt("Level", 4);
        r.store.reset();
        EXPECT_EQ(testing_support::ReadFile(notes), before);
        // Even the inspection must leave no journal next to someone else's file.
        EXPECT_FALSE(fs::exists(notes + "-wal"));
        EXPECT_EQ(SqlitePreferenceStore::Open(notes, log).store->GetInt("Level"), 4);  // found beside it again
    }
}

TEST_F(SqliteStoreTest, OneGameOwnsAProfileAtATime) {
    auto a = Open();
    a->SetInt("Level", 5);
    a->Commit();
    // The first store is still alive, so this fails with inUse set, although both are in the same
    // process.
    SqliteOpenResult second = SqlitePreferenceStore::Open(path, log);
    EXPECT_FALSE(second.store);
    EXPECT_TRUE(second.inUse);
    EXPECT_NE(second.error.find("in use"), std::string::npos);
    a.reset();
    EXPECT_EQ(Open()->GetInt("Level"), 5);  // free again once the first is gone

    // A profile from before the header mark is still ours; its values are read.
    fs::remove_all(fs::path(path).parent_path());
    fs::create_directories(fs::path(path).parent_path());
    Exec(path,
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
         "INSERT INTO prefs VALUES ('Level', 0, 9), ('Big', 0, 99999999999), ('Far', 1, 1e300)");
    auto old = Open();
    EXPECT_EQ(old->GetInt("Level"), 9);
    // 99999999999 is above the 32-bit maximum of 2147483647. Cutting it to 32 bits would give
    // 1215752191, a believable but wrong value.
    EXPECT_EQ(old->GetInt("Big"), INT32_MAX);  // clamped and said, never wrapped
    // 1e300 is far beyond the largest float, about 3.4e38, and the key is dropped instead of
    // clamped.
    EXPECT_FALSE(old->HasKey("Far"));
    // The log is not cleared in this test, so the count covers everything since its start, not
    // just the old profile.
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(SqliteStoreTest, AFailedWriteIsLoggedKeptInMemoryAndWrittenOnceTheFileIsFree) {
    // A short wait makes the blocked write give up after about 20 ms instead of holding up the
    // test.
    auto s = Open({.busyTimeoutMs = 20});
    s->SetInt("Level", 1);
    s->Commit();
    sqlite3* locker = nullptr;
    sqlite3_open(path.c_str(), &locker);
    // Holds the write lock from a second connection, so the store can still answer from memory but
    // cannot write.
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
    // Nothing is set again here: the same Save succeeds once the lock is gone and writes both
    // pending values, as the reopen confirms.
    s->Save();
    EXPECT_FALSE(s->HasUnwrittenChanges());
    s.reset();
    auto again = Open();
    EXPECT_EQ(again->GetInt("Level"), 2);
    EXPECT_EQ(again->GetString("PlayerName"), "Ayla");
}

TEST_F(SqliteStoreTest, OpeningWhereNothingCanBeWrittenReportsFailure) {
    // /proc is the kernel's virtual file system, where no directory can be made, not even by root.
    // This part therefore runs before the skip below.
    SqliteOpenResult r = SqlitePreferenceStore::Open("/proc/tenfold-nowhere/profile.db", log);
    EXPECT_FALSE(r.store);
    EXPECT_FALSE(r.error.empty());

    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    fs::create_directories(dir.path / "ro");
    // Without the write bit the directory can be entered and listed, but no database can be
    // created in it.
    fs::permissions(dir.path / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    SqliteOpenResult ro = SqlitePreferenceStore::Open(dir.File("ro/profile.db"), log);
    EXPECT_FALSE(ro.store);
    EXPECT_FALSE(ro.error.empty());
}

}  // namespace
}  // namespace tf
