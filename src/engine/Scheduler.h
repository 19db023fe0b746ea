#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/GameTime.h"
#include "engine/RingQueue.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"

namespace tf {

// Runs timed routines against a GameTime.
// - Start runs a routine at once up to its first wait.
// - Routines due in one frame resume in the order they were started.
// - Waits of one length fall due in the order they began, so the few lengths used again and
//   again (every unit's 0.1 s tick) each get a FIFO ring, and finding the due ones costs
//   nothing for the routines still waiting. A ring left unused for a while is handed to
//   another length, so their number stays bounded however many lengths a session sees.
// - Waits of other lengths (a random pause, a speed-scaled swing) go to a timing wheel of
//   4 ms buckets spanning half a second, or beyond it to a heap ordered by wake time.
// - Stopping the routine that is running now is deferred to its next suspension:
//   a running coroutine frame is never destroyed under its own feet.
class Scheduler {
public:
    static constexpr std::size_t kMaxRings = 16;

    explicit Scheduler(const GameTime& time) : time(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(Routine routine);
    void Stop(uint32_t slot, uint32_t gen);
    bool IsRunning(uint32_t slot, uint32_t gen) const;
    void StopAll();

    // Resumes every routine due at the current time. Called once per frame.
    void RunDue();

    std::size_t RunningCount() const { return liveTasks; }
    // Wait lengths that have a ring of their own right now (at most kMaxRings).
    std::size_t RingCount() const { return ringCount; }

    // Used by the awaitables.
    void EnqueueWait(uint32_t task, int64_t micros, bool realTime);
    void SetLeaf(uint32_t task, coro::coroutine_handle<> leaf) { tasks[task].leaf = leaf; }
    // Makes `leaf` the running part of the task and has Resume continue with it.
    void HandOver(uint32_t task, coro::coroutine_handle<> leaf) {
        tasks[task].leaf = leaf;
        tasks[task].handOver = true;
    }

private:
    struct Task {
        Routine::Handle root;
        coro::coroutine_handle<> leaf;
        uint64_t order = 0;
        uint32_t gen = 0;
        bool live = false;
        bool running = false;
        bool stopRequested = false;
        bool handOver = false;
    };
    struct Entry {
        int64_t wake;
        uint64_t order;
        uint32_t slot;
        uint32_t gen;
    };
    struct Due {
        uint64_t order;
        uint32_t slot;
        uint32_t gen;
        bool operator<(const Due& o) const { return order < o.order; }
    };

    // A wait length with a ring of its own.
    struct Ring {
        int64_t length = 0;
        uint64_t lastPush = 0;  // the RunDue count at its last wait
        RingQueue<Entry> queue;
    };
    // A length's place in a small table: its ring, or the uses counted while it has none
    // (a length that lands on a taken place just restarts the count).
    struct Candidate {
        int64_t length = -1;
        uint32_t uses = 0;
        uint32_t ring = 0;  // 1 + the ring's index, 0 for none
    };
    static constexpr uint32_t kUsesForRing = 8;
    static constexpr uint64_t kIdleRunsBeforeRetire = 600;  // ten seconds at 60 frames a second
    static constexpr int kBucketShift = 12;                 // 4,096 us a bucket
    static constexpr int64_t kBuckets = 128;                // half a second ahead

    void Resume(uint32_t slot);
    void Finish(uint32_t slot);
    void Push(int64_t micros, const Entry& e);
    Ring* RingFor(int64_t micros);
    static std::size_t Place(int64_t micros) {
        return static_cast<std::size_t>((static_cast<uint64_t>(micros) * 0x9E3779B97F4A7C15ull) >> 58);
    }
    void CollectDue(int64_t now);
    void SortDue();

    const GameTime& time;
    std::vector<Task> tasks;
    std::vector<uint32_t> freeSlots;
    std::size_t liveTasks = 0;
    uint64_t nextOrder = 0;

    std::array<Ring, kMaxRings> rings;
    std::size_t ringCount = 0;
    std::size_t lastRing = 0;
    std::array<Candidate, 64> candidates;
    uint64_t runs = 0;  // RunDue calls so far

    std::array<std::vector<Entry>, kBuckets> wheel;
    int64_t wheelCursor = 0;  // the bucket number the last RunDue reached
    std::vector<Entry> farWaits;  // a heap: earliest wake, then earliest start, on top

    std::vector<Entry> nextFrame, realWaits;
    std::vector<Due> due, dueScratch;
    std::vector<uint32_t> radixCounts;
};

}  // namespace tf
