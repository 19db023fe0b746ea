#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/World.h"

namespace tf {
namespace {

struct Host : ComponentOf<Host> {};

struct RoutineTest : ::testing::Test {
    World world;
    Host& host = world.Create("host").AddComponent<Host>();
    std::vector<std::string> trace;
};

TEST_F(RoutineTest, StartRunsToFirstWaitAndWaitsGameTime) {
    auto r = [&]() -> Routine {
        trace.push_back("a");
        co_await Wait(0.1);
        trace.push_back("b");
    };
    RoutineHandle h = host.StartRoutine(r());
    EXPECT_EQ(trace, std::vector<std::string>{"a"});
    world.RunFrames(5);
    EXPECT_EQ(trace.size(), 1u);
    world.RunFrames(1);  // six frames of 1/60 s are exactly 0.1 s
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, TimeScaleZeroNeverResumesGameWaitsButRealtimeOnes) {
    int game = 0, real = 0;
    auto g = [&]() -> Routine { co_await Wait(0.05); ++game; };
    auto r = [&]() -> Routine { co_await WaitRealtime(0.05); ++real; };
    host.StartRoutine(g());
    host.StartRoutine(r());
    world.time.SetTimeScale(0);
    world.RunFrames(120);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    world.time.SetTimeScale(1);
    world.RunFrames(3);
    EXPECT_EQ(game, 1);
}

TEST_F(RoutineTest, DueInOneFrameResumeInStartOrder) {
    auto r = [&](std::string n, double s) -> Routine {
        co_await Wait(s);
        trace.push_back(n);
    };
    host.StartRoutine(r("first", 0.1));
    host.StartRoutine(r("second", 0.09));
    host.StartRoutine(r("third", 0.1));
    world.RunFrames(6);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(RoutineTest, StopThroughHandleAndStopAll) {
    int ticks = 0;
    auto r = [&]() -> Routine {
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    };
    RoutineHandle a = host.StartRoutine(r());
    host.StartRoutine(r());
    world.RunFrames(2);
    EXPECT_EQ(ticks, 4);
    a.Stop();
    world.RunFrames(2);
    EXPECT_EQ(ticks, 6);
    host.StopAllRoutines();
    world.RunFrames(2);
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(world.scheduler.RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingTheRunningRoutineIsDeferredToItsNextWait) {
    RoutineHandle self;
    auto r = [&]() -> Routine {
        co_await NextFrame();
        self.Stop();
        trace.push_back("after stop");  // still runs: the frame is not destroyed under it
        co_await NextFrame();
        trace.push_back("never");
    };
    self = host.StartRoutine(r());
    world.RunFrames(3);
    EXPECT_EQ(trace, std::vector<std::string>{"after stop"});
}

TEST_F(RoutineTest, ChildStopsItsStarterAndStarterKeepsRunningToItsWait) {
    RoutineHandle parent;
    auto child = [&]() -> Routine {
        parent.Stop();
        trace.push_back("child");
        co_await Wait(0.1);
        trace.push_back("child done");
    };
    auto par = [&]() -> Routine {
        co_await NextFrame();
        host.StartRoutine(child());
        trace.push_back("parent");
        co_await NextFrame();
        trace.push_back("parent never");
    };
    parent = host.StartRoutine(par());
    world.RunFrames(10);
    EXPECT_EQ(trace, (std::vector<std::string>{"child", "parent", "child done"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsASubStep) {
    auto inner = [&](int n) -> Routine {
        for (int i = 0; i < n; ++i) co_await NextFrame();
        trace.push_back("inner");
    };
    auto outer = [&]() -> Routine {
        co_await inner(2);
        trace.push_back("outer");
    };
    RoutineHandle h = host.StartRoutine(outer());
    world.RunFrames(1);
    EXPECT_TRUE(trace.empty());
    world.RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, NestedSubStepsHandControlBackWithoutWaiting) {
    RoutineHandle self;
    auto leaf = [&](std::string n) -> Routine {
        trace.push_back(n);
        co_return;
    };
    auto middle = [&]() -> Routine {
        co_await leaf("leaf1");
        co_await leaf("leaf2");
        co_await NextFrame();
        self.Stop();  // takes effect at the next wait, after the code below
        co_await leaf("leaf3");
    };
    auto outer = [&]() -> Routine {
        co_await middle();
        trace.push_back("outer");
        co_await NextFrame();
        trace.push_back("never");
    };
    self = host.StartRoutine(outer());
    EXPECT_EQ(trace, (std::vector<std::string>{"leaf1", "leaf2"}));
    world.RunFrames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"leaf1", "leaf2", "leaf3", "outer"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, DestroyingTheObjectStopsItsRoutinesAndFreesFrames) {
    const std::size_t before = FramePool::LiveBlocks();
    SceneObject& o = world.Create("temp");
    Host& h = o.AddComponent<Host>();
    int ticks = 0;
    auto r = [&]() -> Routine {
        while (true) {
            co_await Wait(0.1);
            ++ticks;
        }
    };
    h.StartRoutine(r());
    world.RunFor(0.2);
    world.Destroy(&o);
    world.RunFor(0.5);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(FramePool::LiveBlocks(), before);
}

// Many routines waiting lengths of every kind at once: a few used again and again, random
// ones, long ones beyond the wheel, waits of a frame. Whatever structure holds a wait, each
// frame resumes exactly the routines whose time has come, in the order they were started,
// as a plain model of the rule computes it.
TEST_F(RoutineTest, WaitsOfAnyLengthResumeOnTheirFrameInStartOrder) {
    struct Waiter {
        std::vector<double> waits;
        std::size_t next = 0;
        int64_t wake = 0;  // model: game microseconds of the next resume
        bool done = false;
    };
    Random pick;
    pick.Seed(11);
    std::vector<Waiter> waiters(600);
    for (std::size_t i = 0; i < waiters.size(); ++i) {
        // First all of them fall due on one frame, from a ring and from the wheel: a long due
        // list to sort.
        waiters[i].waits.push_back(i % 2 ? 0.1 : pick.Range(0.084f, 0.1f));
        for (int k = 1; k < 30; ++k) {
            const int kind = pick.Range(0, 5);
            const double s = kind == 0   ? 0.1                            // the unit tick
                             : kind == 1 ? 0.5 + 0.25 * pick.Range(0, 3)  // long and hot
                             : kind == 2 ? pick.Range(0.6f, 3.f)          // long and rare
                             : kind == 3 ? 0.0                            // the next frame
                                         : pick.Range(0.f, 0.2f);         // short and rare
            waiters[i].waits.push_back(s);
        }
    }
    std::vector<std::size_t> resumed, expected;
    auto loop = [&](std::size_t i) -> Routine {
        for (double s : waiters[i].waits) {
            co_await Wait(s);
            resumed.push_back(i);
        }
    };
    // A wait of 0 is one frame: due at any later time.
    auto wakeAfter = [](int64_t now, double s) { return s <= 0 ? now + 1 : now + GameTime::ToMicros(s); };
    for (std::size_t i = 0; i < waiters.size(); ++i) {
        host.StartRoutine(loop(i));
        waiters[i].wake = wakeAfter(0, waiters[i].waits[0]);
    }
    for (int f = 1; f <= 60 * 60; ++f) {
        world.RunFrames(1);
        const int64_t now = world.time.NowMicros();
        for (std::size_t i = 0; i < waiters.size(); ++i) {
            Waiter& w = waiters[i];
            if (w.done || w.wake > now) continue;
            expected.push_back(i);
            if (++w.next == w.waits.size()) {
                w.done = true;
                continue;
            }
            w.wake = wakeAfter(now, w.waits[w.next]);
        }
        ASSERT_EQ(resumed, expected) << "frame " << f;
    }
    EXPECT_EQ(resumed.size(), waiters.size() * 30);
    EXPECT_LE(world.scheduler.RingCount(), Scheduler::kMaxRings);
}

// Routines that come and go while others wait: some started every frame (a few by other
// routines), some stopped while they wait (a few by a routine due just before them), thousands
// in all. The start order of those still waiting holds through all of it, as a plain model
// computes it.
TEST_F(RoutineTest, StartOrderHoldsWhileRoutinesComeAndGo) {
    struct Waiter {
        std::vector<double> waits;
        RoutineHandle handle;
        std::size_t next = 0;  // model: the wait it is in
        int64_t wake = 0;      // model: game microseconds of the next resume
        bool done = false;     // model: ended or stopped
    };
    constexpr std::size_t kFirst = 300;
    Random pick;
    pick.Seed(5);
    std::vector<Waiter> waiters;
    waiters.reserve(20000);  // routines hold on to their entries
    std::vector<std::size_t> resumed, expected;
    auto wakeAfter = [](int64_t now, double s) { return s <= 0 ? now + 1 : now + GameTime::ToMicros(s); };
    std::function<Routine(std::size_t)> loop;
    auto start = [&](int waits) {
        Waiter& w = waiters.emplace_back();
        for (int k = 0; k < waits; ++k) {
            const int kind = pick.Range(0, 4);
            w.waits.push_back(kind == 0   ? 0.1
                              : kind == 1 ? 0.0
                              : kind == 2 ? pick.Range(0.6f, 1.5f)
                                          : pick.Range(0.f, 0.2f));
        }
        w.wake = wakeAfter(world.time.NowMicros(), w.waits[0]);
        const std::size_t i = waiters.size() - 1;
        waiters[i].handle = host.StartRoutine(loop(i));
    };
    loop = [&](std::size_t i) -> Routine {
        for (std::size_t k = 0; k < waiters[i].waits.size(); ++k) {
            co_await Wait(waiters[i].waits[k]);
            resumed.push_back(i);
            if (i % 7 == 0 && k == 0) start(3);  // goes after every routine started so far
            if (i % 11 == 0 && i + 1 < kFirst) waiters[i + 1].handle.Stop();  // may be due later this frame
        }
    };
    for (std::size_t i = 0; i < kFirst; ++i) start(40);
    for (int f = 1; f <= 60 * 30; ++f) {
        for (int k = 0; k < 8; ++k) start(pick.Range(1, 4));
        Waiter& victim = waiters[static_cast<std::size_t>(pick.Range(0, static_cast<int>(waiters.size())))];
        victim.handle.Stop();
        victim.done = true;
        const std::size_t known = waiters.size();  // those started during the frame wait until the next
        world.RunFrames(1);
        const int64_t now = world.time.NowMicros();
        for (std::size_t i = 0; i < known; ++i) {
            Waiter& w = waiters[i];
            if (w.done || w.wake > now) continue;
            expected.push_back(i);
            if (i % 11 == 0 && i + 1 < kFirst) waiters[i + 1].done = true;
            if (++w.next == w.waits.size()) {
                w.done = true;
                continue;
            }
            w.wake = wakeAfter(now, w.waits[w.next]);
        }
        ASSERT_EQ(resumed, expected) << "frame " << f;
    }
    EXPECT_GT(waiters.size(), 16000u);
}

// A long session sees ever new lengths of long waits (beyond the wheel); the lengths with
// rings stay few, and a ring that is no longer used goes to a length that is.
TEST_F(RoutineTest, RingsStayFewHoweverManyLengthsASessionSees) {
    int ticks = 0;
    std::size_t mostRings = 0;
    auto tick = [&](double s, int times) -> Routine {
        for (int i = 0; i < times; ++i) {
            co_await Wait(s);
            ++ticks;
        }
    };
    for (int round = 0; round < 40; ++round) {
        // A round of 30 units, each repeating its own speed-scaled swing for a while.
        for (int u = 0; u < 30; ++u) host.StartRoutine(tick(0.55 + 0.3 / (1.0 + 0.013 * (round * 30 + u)), 20));
        world.RunFrames(60 * 15);
        EXPECT_LE(world.scheduler.RingCount(), Scheduler::kMaxRings);
        mostRings = std::max(mostRings, world.scheduler.RingCount());
    }
    EXPECT_EQ(mostRings, Scheduler::kMaxRings) << "more lengths in use than rings: all of them taken";
    EXPECT_EQ(ticks, 40 * 30 * 20);
    world.RunFrames(60 * 20);
    EXPECT_EQ(world.scheduler.RingCount(), 0u) << "rings left unused are handed back";
}

}  // namespace
}  // namespace tf
