// Timed routines at battle scale: resuming many routines that each wait 0.1 s in a loop,
// and starting short routines. Reports time and heap allocations per resume / start.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/World.h"

namespace {

using namespace tf;

struct Ticker : ComponentOf<Ticker> {
    Routine Loop() {
        while (true) {
            co_await Wait(0.1);
            ++ticks;
        }
    }
    // Waits of random length, as a unit's presentation waits `random.Range(0, 0.2)`: every
    // routine walks the shared table of lengths from a place of its own (wrapping without a
    // division, which would cost more than a resume). The table is reached through the
    // component, as a unit's routine reaches its unit's data: the frame keeps only its place,
    // 16 bits for 4,096 lengths, and what a resume reads of it lies in its first 64 bytes.
    Routine RandomLoop(uint16_t at) {
        while (true) {
            co_await Wait((*lengths)[at]);
            if (++at == lengths->size()) at = 0;
            ++ticks;
        }
    }
    Routine Once() { co_await NextFrame(); }
    int64_t ticks = 0;
    const std::vector<double>* lengths = nullptr;
};

int64_t TotalTicks(const std::vector<Ticker*>& hosts) {
    int64_t n = 0;
    for (const Ticker* t : hosts) n += t->ticks;
    return n;
}

// Starts N routines, a few per object like units with their timers: `routine(host, i)`
// makes the i-th.
template <class MakeRoutine>
std::vector<Ticker*> StartTickers(World& world, int routines, MakeRoutine routine) {
    std::vector<Ticker*> hosts;
    for (int i = 0; i < routines; i += 4) {
        Ticker& t = world.Create("unit").AddComponent<Ticker>();
        hosts.push_back(&t);
        for (int k = 0; k < 4 && i + k < routines; ++k) t.StartRoutine(routine(t, i + k));
    }
    return hosts;
}

// Runs the world six frames an iteration; reports time and heap allocations per resume.
void MeasureResumes(benchmark::State& state, World& world, const std::vector<Ticker*>& hosts) {
    const int64_t ticksBefore = TotalTicks(hosts);
    const uint64_t allocsBefore = bench::AllocationCount();
    for (auto _ : state) world.RunFrames(6);
    const int64_t resumes = TotalTicks(hosts) - ticksBefore;
    const uint64_t allocs = bench::AllocationCount() - allocsBefore;

    state.counters["resumes"] = static_cast<double>(resumes);
    // Every resume since the routines started, warm-up included: what a count of the
    // instructions of every RunDue is divided by (see docs/performance.md).
    state.counters["resumes_all"] = static_cast<double>(TotalTicks(hosts));
    state.counters["time_per_resume"] =
        benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_resume"] = resumes ? static_cast<double>(allocs) / static_cast<double>(resumes) : 0.0;
}

// N routines, each looping `co_await Wait(0.1)`, at 1/60 s frames: six frames resume each once.
void BM_ResumeWaitLoop(benchmark::State& state) {
    World world;
    const std::vector<Ticker*> hosts =
        StartTickers(world, static_cast<int>(state.range(0)), [](Ticker& t, int) { return t.Loop(); });
    world.RunFrames(12);  // warm-up: queues and lists reach their working size
    MeasureResumes(state, world, hosts);
}
BENCHMARK(BM_ResumeWaitLoop)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// N routines, each looping `co_await Wait(s)` with s drawn from 0..0.2 s (4,096 lengths drawn
// once), at 1/60 s frames. No two routines are in step and almost every wait has a length
// of its own. The world runs for a while first, so what is measured is a long session.
void BM_ResumeRandomWaits(benchmark::State& state) {
    World world;
    world.random.Seed(7);
    std::vector<double> lengths(4096);
    for (double& l : lengths) l = world.random.Range(0.f, 0.2f);
    const std::vector<Ticker*> hosts = StartTickers(world, static_cast<int>(state.range(0)), [&](Ticker& t, int i) {
        t.lengths = &lengths;
        return t.RandomLoop(static_cast<uint16_t>(static_cast<std::size_t>(i) * 37 % lengths.size()));
    });
    world.RunFrames(static_cast<int>(state.range(1)));  // warm-up: a session that has run a while
    MeasureResumes(state, world, hosts);
}
BENCHMARK(BM_ResumeRandomWaits)
    ->Args({1000, 60})
    ->Args({1000, 6000})
    ->Args({100000, 60})
    ->Unit(benchmark::kMicrosecond);

// Starting N routines that end on the next frame; the frame pool serves them after warm-up.
void BM_StartRoutine(benchmark::State& state) {
    const int routines = static_cast<int>(state.range(0));
    World world;
    Ticker& host = world.Create("host").AddComponent<Ticker>();
    for (int w = 0; w < 3; ++w) {
        for (int i = 0; i < routines; ++i) host.StartRoutine(host.Once());
        world.RunFrames(1);
    }

    int64_t starts = 0;
    uint64_t startAllocs = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        for (int i = 0; i < routines; ++i) host.StartRoutine(host.Once());
        startAllocs += bench::AllocationCount() - before;
        starts += routines;
        world.RunFrames(1);
    }
    state.counters["time_per_start"] =
        benchmark::Counter(static_cast<double>(starts), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_start"] = static_cast<double>(startAllocs) / static_cast<double>(starts);
}
BENCHMARK(BM_StartRoutine)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
