// The profile under kill -9: the game plays battles headless on a scratch profile past the
// tutorial, is killed with SIGKILL at random instants and started again. After every kill
// the file must open, pass SQLite's integrity check, keep every key's kind, and keep a won
// round's writes together (Level and the won-battles counter move as one). CI runs 50
// kills; `tests/faults/crash --kills N` runs any number (TENFOLD_CRASH_KILLS).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "platform/TempDir.h"
#include "engine/Log.h"
#include "platform/native/SqlitePreferenceStore.h"

namespace tf {
namespace {

struct Row {
    int kind = -1;
    std::string type;  // SQLite's own type of the value
    int64_t number = 0;
};

struct Snapshot {
    bool opened = false;
    std::string integrity;
    std::map<std::string, Row> rows;
    int64_t Int(const std::string& key) const {
        auto it = rows.find(key);
        return it == rows.end() ? 0 : it->second.number;
    }
};

Snapshot Read(const std::string& path) {
    Snapshot s;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return s;
    }
    s.opened = true;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        s.integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    if (sqlite3_prepare_v2(db, "SELECT key, kind, typeof(value), value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            Row r;
            r.kind = sqlite3_column_int(st, 1);
            r.type = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            r.number = sqlite3_column_int64(st, 3);
            s.rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = r;
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return s;
}

bool KindMatchesValue(const Row& r) {
    switch (r.kind) {
        case 0: return r.type == "integer";
        case 1: return r.type == "real" || r.type == "integer";
        case 2: return r.type == "text";
        default: return false;
    }
}

int KillsToRun() {
    const char* v = std::getenv("TENFOLD_CRASH_KILLS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 50;
}

// Starts the game headless, playing level after level (for `frames` frames, or until it
// is killed).
pid_t StartGame(const std::string& profile, int seed, const char* frames = "100000000") {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string seedText = std::to_string(seed);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(TENFOLD_BINARY, TENFOLD_BINARY, "--headless", "--start-battle", "--frames", frames, "--seed",
              seedText.c_str(), "--profile", profile.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

int RunToEnd(const std::string& profile, int seed, const char* frames) {
    const pid_t game = StartGame(profile, seed, frames);
    int status = 0;
    waitpid(game, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CrashHarness, TheProfileSurvivesKillsAtRandomInstants) {
    testing_support::TempDir dir;
    const std::string profile = dir.File("profile.db");
    {
        // Past the tutorial, with a squad of one and both grow-only counters equal.
        Log quiet;
        quiet.SetQuiet(true);
        auto store = SqlitePreferenceStore::Open(profile, quiet).store;
        ASSERT_TRUE(store);
        store->SetInt("isTutorEnd", 1);
        store->SetInt("CountSquad", 1);
        store->SetString("0_HeroName", "Avenger");
        store->SetInt("0_HeroLvl", 30);
        store->SetInt("Avenger_lvl", 30);
        store->SetString("0_HeroFaction", "Human");
        store->SetString("0_HeroRarity", "Common");
        store->SetString("0_HeroType", "Warrior");
    }

    // Kills land while it plays, however long the build takes to start (sanitizers).
    const auto before = std::chrono::steady_clock::now();
    ASSERT_EQ(RunToEnd(profile, 0, "1"), 0);
    const int startMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before).count());
    const int kills = KillsToRun();
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMs(startMs + 2, startMs + 120);
    std::map<std::string, int> kinds;
    int64_t lastLevel = 0, lastWins = 0, lastLoseStreak = 0, firstLevel = -1;
    int survived = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        const pid_t game = StartGame(profile, k + 1);
        ASSERT_GT(game, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        // It must still have been playing: a game that stopped by itself (a refused or
        // locked profile, a crash) is a failure too.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game ended by itself with status " << status;

        const Snapshot s = Read(profile);
        ASSERT_TRUE(s.opened);
        ASSERT_EQ(s.integrity, "ok");
        for (const auto& [key, row] : s.rows) {
            EXPECT_TRUE(KindMatchesValue(row)) << key << " kind " << row.kind << " holds " << row.type;
            auto [it, fresh] = kinds.emplace(key, row.kind);
            EXPECT_TRUE(fresh || it->second == row.kind) << key << " changed its kind";
        }
        const int64_t level = s.Int("Level"), wins = s.Int("Mission_7");
        // Won rounds only add; a round's writes land together, so the two never part.
        EXPECT_GE(level, lastLevel);
        EXPECT_GE(wins, lastWins);
        EXPECT_EQ(level, wins) << "Level and the won-battles counter were committed apart";
        EXPECT_EQ(s.Int("isTutorEnd"), 1);
        if (firstLevel < 0) firstLevel = level;
        lastLevel = level;
        lastWins = wins;
        lastLoseStreak = s.Int("LoseStreak");
        if (!HasFailure()) ++survived;
        if (HasFatalFailure()) break;
    }
    // And it plays on after the last kill: a whole run that wins more levels.
    ASSERT_EQ(RunToEnd(profile, kills + 1, "6000"), 0);
    const Snapshot after = Read(profile);
    EXPECT_EQ(after.integrity, "ok");
    // Battles were fought: won (Level grows) or lost (the losing streak grows).
    EXPECT_TRUE(after.Int("Level") > lastLevel || after.Int("LoseStreak") > lastLoseStreak)
        << "Level " << after.Int("Level") << ", LoseStreak " << after.Int("LoseStreak");
    EXPECT_EQ(after.Int("Level"), after.Int("Mission_7"));
    std::printf("crash harness: %d of %d kills survived; Level %lld after the last\n", survived, kills,
                static_cast<long long>(lastLevel));
    EXPECT_EQ(survived, kills);
}

}  // namespace
}  // namespace tf
