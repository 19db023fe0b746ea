#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tf
