#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "TempDir.h"
#include "engine/Log.h"
#include "platform/native/AnchoredClock.h"

namespace tf {
namespace {

// The machine as the test wants it; shared with the clock through a pointer.
struct FakeMachine {
    DateTime device = *DateTime::FromCivil(2024, 3, 1, 12, 0, 0);
    int64_t bootNanos = 5'000'000'000;
    std::string bootId = "boot-1";
    int64_t offset = 3600;
    void Run(double seconds) {
        device = device.AddSeconds(seconds);
        bootNanos += static_cast<int64_t>(seconds * 1e9);
    }
};

struct FakeSource : TimeSource {
    FakeMachine* m;
    explicit FakeSource(FakeMachine* machine) : m(machine) {}
    DateTime DeviceUniversal() const override { return m->device; }
    int64_t SinceBootNanos() const override { return m->bootNanos; }
    std::string BootId() const override { return m->bootId; }
    int64_t UtcOffsetSeconds(DateTime) const override { return m->offset; }
};

struct AnchoredClockTest : ::testing::Test {
    testing_support::TempDir dir;
    FakeMachine machine;
    Log log;
    AnchoredClockTest() { log.SetQuiet(true); }
    std::unique_ptr<AnchoredClock> Start() {
        return std::make_unique<AnchoredClock>(std::make_unique<FakeSource>(&machine), dir.File("anchor"), log);
    }
    DateTime Local(int h, int mi, int s) const { return *DateTime::FromCivil(2024, 3, 1, h, mi, s); }
};

TEST_F(AnchoredClockTest, DeviceClockChangesDoNotMoveNowWithinARunOrAcrossRestarts) {
    auto clock = Start();
    EXPECT_FALSE(clock->AnchorReused());
    EXPECT_EQ(clock->Now(), Local(13, 0, 0));  // local = universal + 1 h

    machine.Run(90);
    machine.device = machine.device.AddDays(3);  // the user moves the device clock on
    EXPECT_EQ(clock->Now(), Local(13, 1, 30));
    EXPECT_EQ(clock->DeviceNow(), Local(13, 1, 30).AddDays(3));

    clock.reset();  // the game restarts in the same boot
    machine.Run(30);
    clock = Start();
    EXPECT_TRUE(clock->AnchorReused());
    EXPECT_EQ(clock->Now(), Local(13, 2, 0));
}

TEST_F(AnchoredClockTest, AFreshAnchorAfterARebootOrAnUnusableFile) {
    Start();
    machine.bootId = "boot-2";
    machine.bootNanos = 1'000'000'000;
    machine.device = machine.device.AddSeconds(600);
    auto clock = Start();
    EXPECT_FALSE(clock->AnchorReused());
    EXPECT_EQ(clock->Now(), Local(13, 10, 0));

    std::ofstream(dir.File("anchor"), std::ios::trunc) << "garbage\n";
    EXPECT_FALSE(Start()->AnchorReused());
    EXPECT_TRUE(Start()->AnchorReused());  // the garbage was replaced
}

TEST_F(AnchoredClockTest, AnAnchorNoClockCouldGiveIsIgnoredWithALine) {
    std::vector<std::string> lines;
    log.SetSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    const std::string max = std::to_string(INT64_MAX), min = std::to_string(INT64_MIN);
    const std::pair<std::string, std::string> anchors[] = {
        {max, "0"}, {"1", min}, {"638000000000000000", "-5000000000000000000"}, {"-1", "0"}, {max, max}};
    for (const auto& [ticks, boot] : anchors) {
        SCOPED_TRACE(ticks + " " + boot);
        lines.clear();
        std::ofstream(dir.File("anchor"), std::ios::trunc) << "tenfold-clock 1\nboot-1\n" << ticks << "\n" << boot << "\n";
        auto clock = Start();
        EXPECT_FALSE(clock->AnchorReused());
        EXPECT_EQ(clock->Now(), Local(13, 0, 0));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("no clock gives"), std::string::npos);
    }
    // The last representable day plus a long uptime stays on the last day.
    std::ofstream(dir.File("anchor"), std::ios::trunc)
        << "tenfold-clock 1\nboot-1\n" << DateTime::kMaxTicks << "\n0\n";
    machine.bootNanos = INT64_MAX;
    EXPECT_EQ(Start()->Now().Year(), 9999);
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
