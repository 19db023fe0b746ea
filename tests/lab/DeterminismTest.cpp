// The fingerprint of the battle rules: the shipped lab scenarios run at a fixed seed and the
// hash of each whole event log must equal the value in tests/lab/fingerprints.txt. Any change
// to what a battle does, however small, changes a hash. When a rule changes on purpose, renew
// the values (docs/battle-lab.md):
//   TENFOLD_RENEW_FINGERPRINTS=1 build/tenfold_tests --gtest_filter='Determinism*'
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/TempDir.h"

namespace tf {
namespace {

using testing_support::ReadFile;
using testing_support::TempDir;

const char* const kScenarios[] = {"bench-10v10.json", "bench-50v50.json", "duel.json", "first-battle.json",
                                  "pinned-status.json", "campaign-level-12.json", "arena.json", "prison.json"};
constexpr int kSeed = 1;

std::string FingerprintFile() { return std::string(TENFOLD_SOURCE_DIR) + "/tests/lab/fingerprints.txt"; }

// 64-bit FNV-1a, written out so the value is the same on every platform and library.
std::string Hash(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// "scenario hash" per line; lines starting with # are comments.
std::map<std::string, std::string> ReadFingerprints() {
    std::map<std::string, std::string> values;
    std::istringstream in(ReadFile(FingerprintFile()));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, hash;
        if (fields >> name >> hash) values[name] = hash;
    }
    return values;
}

TEST(Determinism, EveryShippedScenarioFightsTheBattleItsFingerprintRecords) {
    TempDir dir;
    std::map<std::string, std::string> now;
    for (const char* scenario : kScenarios) {
        const std::string log = dir.File(std::string(scenario) + ".log");
        const std::string cmd = std::string("'") + TENFOLD_BINARY + "' lab '" + TENFOLD_SOURCE_DIR + "/examples/lab/" +
                                scenario + "' --seed " + std::to_string(kSeed) + " --log '" + log + "' 2>/dev/null";
        const int raw = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << scenario;
        const std::string bytes = ReadFile(log);
        ASSERT_GT(bytes.size(), 1000u) << scenario;
        now[scenario] = Hash(bytes);
    }

    if (std::getenv("TENFOLD_RENEW_FINGERPRINTS")) {
        std::ofstream out(FingerprintFile());
        out << "# FNV-1a 64 of the lab event log of each scenario in examples/lab at seed " << kSeed << ".\n"
            << "# Renew: TENFOLD_RENEW_FINGERPRINTS=1 build/tenfold_tests --gtest_filter='Determinism*'\n";
        for (const auto& [name, hash] : now) out << name << ' ' << hash << '\n';
        GTEST_SKIP() << "fingerprints renewed in " << FingerprintFile();
    }

    const std::map<std::string, std::string> kept = ReadFingerprints();
    for (const auto& [name, hash] : now) {
        const auto it = kept.find(name);
        ASSERT_NE(it, kept.end()) << name << " has no fingerprint; renew the file (see the top of this test)";
        EXPECT_EQ(it->second, hash) << name << ": the battle changed. If a rule changed on purpose, renew the "
                                    << "fingerprints (see the top of this test); otherwise a refactor changed "
                                    << "what a battle does";
    }
}

}  // namespace
}  // namespace tf
