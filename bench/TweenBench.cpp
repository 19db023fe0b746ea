// Stepping many running tweens: the per-frame cost and that stepping allocates nothing.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/TweenHelpers.h"
#include "engine/World.h"

namespace {

using namespace tf;

// Tweens are all started before the counter is read, so their own allocations stay out of
// allocs_per_frame.
void BM_TweenStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    for (int i = 0; i < count; ++i) {
        SceneObject& o = world.Create("number");
        TweenMove(o, {static_cast<float>(i), 5, 0}, 1e6f, Ease::inOutQuad);  // never ends during the run
    }
    world.RunFrames(2);
    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        // Steps the tweens alone, not a whole world frame, so other per-frame work is not timed.
        world.tweens.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    // Rate and invert together give elapsed time divided by the count: 50 frames of 1,000 tweens
    // in 1 ms show as 20 ns.
    state.counters["time_per_tween"] = benchmark::Counter(static_cast<double>(frames * count),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
