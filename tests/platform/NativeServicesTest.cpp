/*
 * Starts the real desktop services on temporary directories and checks where their files go and
 * what happens when the profile cannot be used. A profile in use is refused, so a test that
 * reopens one first ends the scope of the earlier instance. An unusable path has two outcomes
 * here: a working profile in memory, or a refusal that leaves services.prefs null.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "engine/Log.h"
#include "platform/Clock.h"
#include "platform/Localisation.h"
#include "platform/PreferenceStore.h"
#include "platform/Statistics.h"
#include "platform/TestServices.h"
#include "platform/native/NativeServices.h"

namespace tf {
namespace {

// Sets or clears an environment variable for one scope.
struct EnvVar {
    std::string name;
    std::optional<std::string> old;
    EnvVar(std::string n, const char* value) : name(std::move(n)) {
        // The old value is copied, because the pointer from getenv may go stale once the
        // environment changes.
        if (const char* v = std::getenv(name.c_str())) old = v;
        value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }
    // A variable that was not set before is removed again, not left empty, since programs can tell
    // the two apart.
    ~EnvVar() { old ? setenv(name.c_str(), old->c_str(), 1) : unsetenv(name.c_str()); }
};

TEST(NativeServices, TheDataDirectoryFollowsTheXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    } cases[] = {
        {"/data/x", "/home/u", "/data/x/tenfold"},
        {"relative/x", "/home/u", "/home/u/.local/share/tenfold"},
        {nullptr, "/home/u", "/home/u/.local/share/tenfold"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // Both guards last until the end of the turn, so each case starts from the outer
        // environment. A relative XDG path is passed over in favour of HOME, and with neither
        // variable the result is empty.
        EnvVar xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(NativeServices::DefaultDataDirectory(), c.expected);
    }
}

TEST(NativeServices, EveryServiceIsWiredAndTheProfileLivesInTheDataDirectory) {
    testing_support::TempDir dir;
    Log log;
    log.SetQuiet(true);
    {
        NativeServices native(log, {.dataDirectory = dir.File("tenfold")});
        const Services& s = native.services;
        for (const void* p : {static_cast<const void*>(s.prefs), static_cast<const void*>(s.stats),
                              static_cast<const void*>(s.clock), static_cast<const void*>(s.http),
                              static_cast<const void*>(s.ads), static_cast<const void*>(s.notifications),
                              static_cast<const void*>(s.localisation), static_cast<const void*>(s.names),
                              static_cast<const void*>(s.device)})
            EXPECT_NE(p, nullptr);
        EXPECT_FALSE(native.ProfileInMemory());
        EXPECT_EQ(native.ProfilePath(), dir.File("tenfold/profile.db"));
        s.prefs->SetInt("Level", 4);
        s.stats->SetEnabled(true);
        s.stats->LogEvent("StartArena");
        EXPECT_EQ(s.localisation->Translate("demo.hello"), "Hello");
        EXPECT_GT(s.clock->Now().Year(), 2020);
    }
    EXPECT_TRUE(std::filesystem::exists(dir.File("tenfold/usage-events.jsonl")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("tenfold/clock-anchor")));  // the anchor lives in the profile
    // The first instance has ended, so this one can open the same profile and find level 4. Given
    // just a profile path, it takes the folder that holds it as the data directory.
    NativeServices again(log, {.profilePath = dir.File("tenfold/profile.db")});
    EXPECT_EQ(again.DataDirectory(), dir.File("tenfold"));
    EXPECT_EQ(again.services.prefs->GetInt("Level"), 4);

    // A profile that cannot be opened leaves a working profile in memory.
    NativeServices nowhere(log, {.profilePath = "/proc/tenfold-nowhere/profile.db"});
    // Directories cannot be created under /proc, so no profile file can be made there.
    EXPECT_TRUE(nowhere.ProfileInMemory());
    nowhere.services.prefs->SetInt("Level", 2);
    EXPECT_EQ(nowhere.services.prefs->GetInt("Level"), 2);
}

// The plain anchor file of an earlier version is carried into the profile once and removed.
TEST(NativeServices, AnOldClockAnchorFileIsCarriedIntoTheProfile) {
    testing_support::TempDir dir;
    Log log;
    log.SetQuiet(true);
    std::string boot;
    std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), boot);
    if (boot.empty()) GTEST_SKIP() << "no boot id on this system";
    std::filesystem::create_directories(dir.File("tenfold"));
    const DateTime anchor = *DateTime::FromCivil(2031, 6, 1, 12, 0, 0);
    // The file carries the running system's boot id and an instant in 2031; as long as the
    // machine's own date is in another year, 2031 can come only from this anchor.
    std::ofstream(dir.File("tenfold/clock-anchor")) << "tenfold-clock 1\n" << boot << "\n" << anchor.Ticks() << "\n0\n";
    {
        NativeServices native(log, {.dataDirectory = dir.File("tenfold")});
        EXPECT_EQ(native.services.clock->UniversalNow().Year(), 2031);
        EXPECT_FALSE(std::filesystem::exists(dir.File("tenfold/clock-anchor")));
    }
    // The file is gone by now, so the second start must get 2031 from the profile.
    NativeServices again(log, {.dataDirectory = dir.File("tenfold")});
    EXPECT_EQ(again.services.clock->UniversalNow().Year(), 2031);
}

TEST(NativeServices, ARefusedProfileStartsNothingAndWritesNothing) {
    testing_support::TempDir dir;
    Log log;
    log.SetQuiet(true);
    NativeServices first(log, {.profilePath = dir.File("p/profile.db")});
    ASSERT_TRUE(first.ProfileRefusal().empty());
    // Counted while the first instance is open, so files it keeps beside the profile are included
    // and do not look like new ones.
    const auto before = std::distance(std::filesystem::directory_iterator(dir.File("p")), {});
    // The first path is a profile already in use, the second a directory where a file is expected.
    for (const std::string& path : {dir.File("p/profile.db"), dir.File("p")}) {
        NativeServices second(log, {.dataDirectory = dir.File("p"), .profilePath = path});
        EXPECT_FALSE(second.ProfileRefusal().empty()) << path;
        EXPECT_EQ(second.services.prefs, nullptr);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("p")), {}), before);
    }
}

TEST(TestServices, PointsAtItsOwnDoubles) {
    TestServices t;
    EXPECT_EQ(t.services.prefs, &t.prefs);
    EXPECT_EQ(t.services.clock, &t.clock);
    EXPECT_EQ(t.services.device, &t.device);
    // The missing key logs one line, which shows that the localisation double reports to this
    // object's own logLines.
    t.localisation.Translate("nothing");
    EXPECT_EQ(t.logLines.size(), 1u);
}

}  // namespace
}  // namespace tf
