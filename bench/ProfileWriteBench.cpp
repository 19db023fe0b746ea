// The cost of a won round's saved writes on the desktop profile (SQLite in a temp dir):
// the progress keys, the streaks, the mission counters and the booked reward.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "platform/native/SqlitePreferenceStore.h"

namespace {

using namespace tf;
namespace fs = std::filesystem;

void WonRound(PreferenceStore& prefs, int i) {
    prefs.SetInt("Level", i);
    prefs.SetInt("Mission_7", i);
    prefs.SetInt("WinStreak", i);
    prefs.SetInt("LoseStreak", 0);
    prefs.SetInt("NewSetupEnemies", i % 5);
    prefs.SetInt("AllGold", 1000 + i);
    prefs.SetInt("Mission_0", 1000 + i);
    prefs.SetInt("AllCrystal", 100 + i);
    prefs.SetInt("Mission_1", 100 + i);
}

void BM_WonRoundWrites(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "tenfold-bench-XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data());
    {
        Log log;
        SqliteOpenResult opened = SqlitePreferenceStore::Open((dir / "profile.db").string(), log);
        if (!opened.store) {
            state.SkipWithError(opened.error.c_str());
            return;
        }
        PreferenceStore& prefs = *opened.store;
        int i = 0;
        for (auto _ : state) {
            WonRound(prefs, ++i);
            prefs.Commit();  // the end of the frame
        }
        state.counters["rounds"] = static_cast<double>(i);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_WonRoundWrites)->Unit(benchmark::kMicrosecond);

}  // namespace
