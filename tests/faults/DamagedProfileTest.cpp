// Damaged and foreign files at the profile path: whatever lies there, opening never
// crashes, nothing is lost (the bytes stay at the path or at the moved-aside name, unchanged)
// and the store that opens can be written and read back.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/TempDir.h"
#include "platform/native/SqlitePreferenceStore.h"

namespace tf {
namespace {
namespace fs = std::filesystem;
using testing_support::ReadFile;

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A profile as the game leaves it after some battles, checkpointed into one file.
std::string PlayedProfile(const testing_support::TempDir& dir) {
    const std::string path = dir.File("played/profile.db");
    const std::string cmd = std::string("'") + TENFOLD_BINARY + "' --headless --start-battle --frames 20000 --profile '" +
                            path + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    Log quiet;
    quiet.SetQuiet(true);
    auto store = SqlitePreferenceStore::Open(path, quiet).store;
    EXPECT_TRUE(store);
    EXPECT_GT(store->GetInt("Level"), 0);
    store->Save();
    store.reset();
    EXPECT_FALSE(fs::exists(path + "-wal") && fs::file_size(path + "-wal") > 0);
    return ReadFile(path);
}

struct Outcome {
    bool opened = false, refused = false, moved = false;
};

// Opens the damaged bytes at a fresh path and checks that nothing was lost.
Outcome Try(const testing_support::TempDir& dir, const std::string& name, const std::string& bytes) {
    const std::string folder = dir.File("case-" + name);
    fs::create_directories(folder);
    const std::string path = folder + "/profile.db";
    Write(path, bytes);
    Log quiet;
    quiet.SetQuiet(getenv("TENFOLD_DAMAGE_VERBOSE") == nullptr);
    SqliteOpenResult r = SqlitePreferenceStore::Open(path, quiet);
    Outcome o{r.store != nullptr, r.refused, !r.movedAsideTo.empty()};
    if (o.moved) {
        EXPECT_EQ(ReadFile(r.movedAsideTo), bytes) << name << ": the moved file changed";
    }
    if (r.refused) {
        EXPECT_EQ(ReadFile(path), bytes) << name << ": a refused file changed";
    }
    EXPECT_TRUE(o.opened || o.refused) << name << ": " << r.error;
    if (r.store) {
        r.store->SetInt("Level", 77);
        r.store->SetString("PlayerName", "after " + name);
        r.store.reset();
        auto again = SqlitePreferenceStore::Open(path, quiet).store;
        EXPECT_TRUE(again) << name;
        if (again) {
            EXPECT_EQ(again->GetInt("Level"), 77) << name;
        }
    }
    fs::remove_all(folder);
    return o;
}

TEST(DamagedProfile, TruncatedFlippedEmptyOrForeignFilesLoseNothing) {
    testing_support::TempDir dir;
    const std::string good = PlayedProfile(dir);
    ASSERT_GT(good.size(), 4096u);
    int tried = 0, moved = 0, refused = 0;
    auto count = [&](const Outcome& o) {
        ++tried;
        moved += o.moved;
        refused += o.refused;
    };

    // Truncated at page and header boundaries and in between.
    std::vector<std::size_t> cuts = {0, 1, 15, 16, 17, 60, 68, 72, 99, 100, 101, 108};
    for (std::size_t at = 512; at < good.size(); at += 512) {
        cuts.push_back(at - 1);
        cuts.push_back(at);
    }
    for (std::size_t at : cuts) count(Try(dir, "cut" + std::to_string(at), good.substr(0, at)));

    // Bytes flipped at seeded random places, in the header and everywhere.
    std::mt19937 random(7);
    for (int i = 0; i < 150; ++i) {
        std::string bytes = good;
        const int flips = 1 + static_cast<int>(random() % 8);
        const std::size_t span = i < 30 ? 100 : bytes.size();
        for (int f = 0; f < flips; ++f) bytes[random() % span] ^= static_cast<char>(1 + random() % 255);
        count(Try(dir, "flip" + std::to_string(i), bytes));
    }

    // A profile from a newer version of the game: left alone.
    {
        std::string newer = good;
        newer[63] = 9;  // user_version
        const Outcome o = Try(dir, "newer", newer);
        EXPECT_TRUE(o.refused);
        count(o);
    }
    std::printf("damaged profiles: %d tried, %d moved aside, %d refused, the rest opened\n", tried, moved, refused);
    EXPECT_GT(moved, 0);
}

TEST(DamagedProfile, WhatIsNotAProfileFileIsRefusedUntouched) {
    testing_support::TempDir dir;
    Log quiet;
    quiet.SetQuiet(true);
    // A directory with something in it.
    fs::create_directories(dir.File("d/profile.db/inside"));
    SqliteOpenResult r = SqlitePreferenceStore::Open(dir.File("d/profile.db"), quiet);
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(fs::exists(dir.File("d/profile.db/inside")));

    // A file that cannot be read (permissions do not bind root).
    if (geteuid() != 0) {
        Write(dir.File("u.db"), "x");
        fs::permissions(dir.File("u.db"), fs::perms::none);
        SqliteOpenResult u = SqlitePreferenceStore::Open(dir.File("u.db"), quiet);
        EXPECT_TRUE(u.refused) << u.error;
        EXPECT_TRUE(fs::exists(dir.File("u.db")));
    }

    // A foreign database: untouched to the byte, the profile beside it.
    sqlite3* db = nullptr;
    sqlite3_open(dir.File("f.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA application_id = 42; CREATE TABLE prefs (key, kind, value)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string before = ReadFile(dir.File("f.db"));
    SqliteOpenResult f = SqlitePreferenceStore::Open(dir.File("f.db"), quiet);
    ASSERT_TRUE(f.store) << f.error;
    f.store->SetInt("Level", 1);
    f.store.reset();
    EXPECT_EQ(ReadFile(dir.File("f.db")), before);
    EXPECT_TRUE(fs::exists(dir.File("f-tenfold.db")));
}

}  // namespace
}  // namespace tf
