#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "TempDir.h"
#include "engine/Log.h"
#include "platform/ScriptedHttpClient.h"
#include "platform/native/AnchoredClock.h"
#include "platform/NetworkClockCheck.h"

namespace tf {
namespace {

// The machine as the test wants it; shared with the clock through a pointer.
struct FakeMachine {
    DateTime device = *DateTime::FromCivil(2024, 3, 1, 12, 0, 0);
    int64_t bootNanos = 5'000'000'000;
    std::string bootId = "boot-1";
    int64_t offset = 3600;
    // When set: summer time (offset + 1 h) until this universal instant, when the clocks go back.
    std::optional<DateTime> fallBack;
    int64_t OffsetAt(DateTime universal) const { return fallBack && universal < *fallBack ? offset + 3600 : offset; }
    void Run(double seconds) {
        device = device.AddSeconds(seconds);
        bootNanos += static_cast<int64_t>(seconds * 1e9);
    }
    void Reboot(double secondsOff) {
        device = device.AddSeconds(secondsOff);
        bootId += "'";
        bootNanos = 1'000'000'000;
    }
};

struct FakeSource : TimeSource {
    FakeMachine* m;
    explicit FakeSource(FakeMachine* machine) : m(machine) {}
    DateTime DeviceUniversal() const override { return m->device; }
    int64_t SinceBootNanos() const override { return m->bootNanos; }
    std::string BootId() const override { return m->bootId; }
    int64_t UtcOffsetSeconds(DateTime universal) const override { return m->OffsetAt(universal); }
};

struct AnchoredClockTest : ::testing::Test {
    testing_support::TempDir dir;
    FakeMachine machine;
    MemoryClockRecordStore profile;  // what the profile keeps between runs
    std::vector<std::string> lines;
    Log log;
    AnchoredClockTest() {
        log.SetSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
    }
    std::unique_ptr<AnchoredClock> Start(std::string oldFile = {}) {
        return std::make_unique<AnchoredClock>(std::make_unique<FakeSource>(&machine), &profile, log, std::move(oldFile));
    }
    DateTime Utc(int h, int mi, int s) const { return *DateTime::FromCivil(2024, 3, 1, h, mi, s); }
};

TEST_F(AnchoredClockTest, DeviceClockChangesDoNotMoveNowWithinARunOrAcrossRestarts) {
    auto clock = Start();
    EXPECT_FALSE(clock->AnchorReused());
    EXPECT_EQ(clock->UniversalNow(), Utc(12, 0, 0));
    EXPECT_EQ(clock->Now(), Utc(13, 0, 0));  // local = universal + 1 h

    machine.Run(90);
    machine.device = machine.device.AddDays(3);  // the user moves the device clock on
    EXPECT_EQ(clock->UniversalNow(), Utc(12, 1, 30));
    EXPECT_EQ(clock->DeviceNow(), Utc(13, 1, 30).AddDays(3));

    clock.reset();  // the game restarts in the same boot
    machine.Run(30);
    machine.device = machine.device.AddDays(-30);
    clock = Start();
    EXPECT_TRUE(clock->AnchorReused());
    EXPECT_EQ(clock->UniversalNow(), Utc(12, 2, 0));
}

TEST_F(AnchoredClockTest, AfterARebootTheDeviceClockButNeverBeforeTheLatestTimeRecorded) {
    auto clock = Start();
    machine.Run(600);
    clock->Record();
    clock.reset();

    // Ten minutes off, the device clock kept: it is believed.
    machine.Reboot(600);
    clock = Start();
    EXPECT_FALSE(clock->AnchorReused());
    EXPECT_EQ(clock->UniversalNow(), Utc(12, 20, 0));
    machine.Run(60);
    clock.reset();  // only Record() keeps a later time (the services call it every few seconds)

    // The device clock set 30 days back across a reboot: the clock goes on from the latest
    // time it recorded, and says so.
    machine.Reboot(0);
    machine.device = machine.device.AddDays(-30);
    lines.clear();
    clock = Start();
    EXPECT_EQ(clock->UniversalNow(), Utc(12, 20, 0));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("behind the latest time recorded"), std::string::npos);
}

TEST_F(AnchoredClockTest, ARecordNoClockCouldGiveIsIgnoredWithALine) {
    const ClockRecord good{"boot-1", Utc(10, 0, 0).Ticks(), 1'000'000'000, Utc(10, 0, 0).Ticks(), 0, false};
    auto with = [&](auto change) {
        ClockRecord r = good;
        change(r);
        return r;
    };
    const ClockRecord broken[] = {
        with([](ClockRecord& r) { r.anchorTicks = INT64_MAX; }),
        with([](ClockRecord& r) { r.anchorTicks = -1; }),
        with([](ClockRecord& r) { r.anchorBootNanos = INT64_MIN; }),
        with([](ClockRecord& r) { r.anchorBootNanos = INT64_MAX; }),  // later than this boot has run
        with([](ClockRecord& r) { r.lastTicks = INT64_MAX; }),
        with([](ClockRecord& r) { r.floorTicks = DateTime::kMaxTicks + 1; }),
    };
    for (const ClockRecord& r : broken) {
        SCOPED_TRACE(std::to_string(r.anchorTicks) + " " + std::to_string(r.anchorBootNanos));
        profile.record = r;
        lines.clear();
        auto clock = Start();
        EXPECT_FALSE(clock->AnchorReused());
        EXPECT_EQ(clock->UniversalNow(), Utc(12, 0, 0));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("no clock gives"), std::string::npos);
    }
    // The last representable day plus a long uptime stays on the last day.
    profile.record = with([](ClockRecord& r) {
        r.anchorTicks = DateTime::kMaxTicks;
        r.anchorBootNanos = 0;
    });
    machine.bootNanos = INT64_MAX;
    EXPECT_EQ(Start()->UniversalNow().Year(), 9999);
}

TEST_F(AnchoredClockTest, ANetworkDateReplacesADeviceAnchorOnceButNotBelowTheLastBootsTime) {
    auto clock = Start();
    machine.Run(3600);
    clock->Record();  // 13:00 is the latest time of this boot
    clock.reset();

    // Across an offline reboot the device clock was moved a day forward: believed at first.
    machine.Reboot(60);
    machine.device = machine.device.AddDays(1);
    clock = Start();
    EXPECT_EQ(clock->UniversalNow(), Utc(13, 1, 0).AddDays(1));
    EXPECT_TRUE(clock->WantsNetworkTime());
    clock.reset();
    clock = Start();  // a restart in the same boot still wants the network's date
    EXPECT_TRUE(clock->WantsNetworkTime());

    EXPECT_EQ(clock->Anchorings(), 0);
    clock->AnchorOnNetwork(Utc(13, 1, 5));
    EXPECT_EQ(clock->UniversalNow(), Utc(13, 1, 5));
    EXPECT_EQ(clock->Anchorings(), 1);  // what tells the waiting periods to look again
    EXPECT_FALSE(clock->WantsNetworkTime());
    clock->AnchorOnNetwork(Utc(20, 0, 0));  // one network anchor per boot
    EXPECT_EQ(clock->UniversalNow(), Utc(13, 1, 5));
    EXPECT_EQ(clock->Anchorings(), 1);
    machine.Run(10);
    clock.reset();
    clock = Start();
    EXPECT_EQ(clock->UniversalNow(), Utc(13, 1, 15));
    EXPECT_FALSE(clock->WantsNetworkTime());

    // A date within seconds of the clock only confirms it; none goes before the last boot's
    // latest time.
    machine.Reboot(0);
    machine.device = Utc(13, 1, 15);
    clock = Start();
    clock->AnchorOnNetwork(Utc(13, 1, 19));
    EXPECT_EQ(clock->UniversalNow(), Utc(13, 1, 15));
    EXPECT_EQ(clock->Anchorings(), 0);
    machine.Reboot(0);
    clock = Start();
    lines.clear();
    clock->AnchorOnNetwork(Utc(9, 0, 0));
    EXPECT_EQ(clock->UniversalNow(), Utc(13, 1, 15));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("before the latest time recorded"), std::string::npos);
}

TEST_F(AnchoredClockTest, TheNetworkCheckAsksOnceOnlineAndLeavesTheClockOnABadAnswer) {
    ScriptedHttpClient http;
    struct Case {
        const char* name;
        std::function<void()> script;
        DateTime expected;
    };
    const std::vector<Case> cases = {
        {"a date", [&] { http.ScriptHeader("Fri, 01 Mar 2024 12:30:00 GMT"); }, Utc(12, 30, 0)},
        {"no answer", [&] { http.ScriptFailure("timed out"); }, Utc(12, 0, 0)},
        {"not a date", [&] { http.ScriptHeader("yesterday"); }, Utc(12, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.Reboot(0);
        machine.device = Utc(12, 0, 0);
        profile.record.reset();
        http.sent.clear();
        auto clock = Start();
        NetworkClockCheck check(*clock, http, log, "https://example.org/");
        http.reachable = false;
        check.Tick(1.0 / 60);
        check.Tick(1.0 / 60);  // offline: looked at again only after a while
        EXPECT_TRUE(http.sent.empty());
        http.reachable = true;
        check.Tick(5);
        EXPECT_TRUE(http.sent.empty());
        c.script();
        check.Tick(5);
        ASSERT_EQ(http.sent.size(), 1u);
        EXPECT_EQ(http.sent[0].headerName, "date");
        EXPECT_TRUE(check.Finished());
        EXPECT_EQ(clock->UniversalNow(), c.expected);
    }
}

TEST_F(AnchoredClockTest, AnOldAnchorFileIsCarriedOverOnce) {
    const std::string file = dir.File("clock-anchor");
    std::ofstream(file) << "tenfold-clock 1\nboot-1\n" << Utc(11, 0, 0).Ticks() << "\n1000000000\n";
    auto clock = Start(file);
    EXPECT_TRUE(clock->CarriedOverOldFile());
    EXPECT_TRUE(clock->AnchorReused());
    EXPECT_EQ(clock->UniversalNow(), Utc(11, 0, 4));  // 4 s of boot time since its anchor
    ASSERT_TRUE(profile.record);
    EXPECT_EQ(profile.record->anchorTicks, Utc(11, 0, 0).Ticks());
    // The profile has the anchor now: the file is not read again.
    EXPECT_FALSE(Start(file)->CarriedOverOldFile());

    profile.record.reset();
    std::ofstream(file, std::ios::trunc) << "garbage\n";
    clock = Start(file);
    EXPECT_FALSE(clock->CarriedOverOldFile());
    EXPECT_EQ(clock->UniversalNow(), Utc(12, 0, 0));
}

TEST_F(AnchoredClockTest, TheUniversalTimeRunsEvenlyThroughTheHourTheClocksGoBack) {
    machine.fallBack = machine.device.AddSeconds(1800);
    auto clock = Start();
    const DateTime start = machine.device;
    for (int minute = 0; minute <= 120; minute += 5) {
        SCOPED_TRACE(minute);
        EXPECT_EQ(clock->UniversalNow(), start.AddSeconds(minute * 60.0));
        EXPECT_EQ(clock->Now(), clock->ToLocal(clock->UniversalNow()));
        machine.Run(300);
    }
}

TEST(OsTimeSource, BootClockRunsAndTheDeviceClockIsNearTheSystemTime) {
    OsTimeSource os;
    const int64_t a = os.SinceBootNanos(), b = os.SinceBootNanos();
    EXPECT_GT(a, 0);
    EXPECT_GE(b, a);
    EXPECT_GT(os.DeviceUniversal().Year(), 2020);
}

}  // namespace
}  // namespace tf
