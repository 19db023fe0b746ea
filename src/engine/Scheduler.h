#pragma once
#include <cstdint>
#include <vector>

#include "engine/GameTime.h"
#include "engine/Routine.h"
#include "engine/SchedulerWaits.h"

namespace tf {

class RoutineHandle;

// Runs timed routines against a GameTime.
// - Start runs a routine at once up to its first wait.
// - Routines due in one frame resume in the order they were started: each started routine
//   has a rank in start order, and the due ones are a set of ranks read back in order.
// - Game-time waits are kept by WaitQueues, real-time waits in a short list; a wait of one
//   frame goes straight to the set of routines due next.
// - Stopping the routine that is running now is deferred to its next suspension:
//   a running coroutine frame is never destroyed under its own feet.
class Scheduler {
public:
    static constexpr std::size_t kMaxRings = WaitQueues::kMaxRings;

    explicit Scheduler(const GameTime& time);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `touches` is what the routine works on (its component): fetched ahead of each resume.
    RoutineHandle Start(Routine routine, const void* touches = nullptr);
    void Stop(uint32_t slot, uint32_t gen);
    // Inline: components ask it of every routine they start, and units of their timers.
    bool IsRunning(uint32_t slot, uint32_t gen) const {
        if (slot >= slots.size()) return false;
        const Slot& s = slots[slot];
        return s.live && s.gen == gen && !RootOf(byRank[s.rank]).stopRequested;
    }
    void StopAll();

    // Resumes every routine due at the current time. Called once per frame.
    void RunDue();

    std::size_t RunningCount() const { return liveTasks; }
    // Wait lengths that have a ring of their own right now (at most kMaxRings).
    std::size_t RingCount() const { return waits.RingCount(); }

    // Used by the awaitables, with the root of the routine that waits. Inline: every wait of
    // every routine comes through here.
    // A routine stopped while it runs may still wait once before Resume finishes it: that wait
    // is kept like any other and skipped when due, as its rank runs nothing any more.
    [[gnu::always_inline]] void EnqueueWait(const Routine::promise_type& root, WaitAwaiter w) {
        const int64_t micros = w.micros();
        if (w.realTime()) {
            EnqueueRealTime(root.rank, micros);
        } else if (micros > 0) {
            waits.Push(micros, now + micros, root.rank);
        } else {
            due.Add(root.rank);  // the set read by the next RunDue
        }
    }
    // Makes `leaf` the running part of the routine and has Resume continue with it.
    void HandOver(Routine::promise_type& root, Routine::Handle leaf) {
        byRank[root.rank].leaf = leaf;
        root.handOver = true;
    }

private:
    // What a resume reads, by rank: the part of the routine that runs (its root, or the
    // sub-step the root awaits; none once the routine has ended), and what it works on.
    struct Runnable {
        Routine::Handle leaf;
        const void* touches = nullptr;
    };
    // What a RoutineHandle refers to; slots are reused, their generation tells them apart.
    struct Slot {
        uint32_t rank = kNoTask;
        uint32_t gen = 0;
        bool live = false;
    };

    static Routine::promise_type& RootOf(const Runnable& r) { return r.leaf.promise().Root(); }
    void EnqueueRealTime(uint32_t rank, int64_t micros);
    static void Fetch(const Runnable& r);
    void Resume(uint32_t rank, Routine::promise_type& root);
    void Finish(uint32_t rank);
    // Ranks of ended routines are handed back by numbering the live ones afresh, in order.
    void Renumber();

    const GameTime& time;
    // The game time as the routines see it: read from `time` where they are resumed (RunDue,
    // Start), so that a wait adds to it without going through the clock.
    int64_t now = 0;
    std::vector<Runnable> byRank;  // rank 0 is never given: renumbering sends stale waits there
    std::vector<uint32_t> slotOf;  // by rank
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> newRanks;  // scratch of Renumber
    std::size_t liveTasks = 0;

    WaitQueues waits;
    std::vector<WaitEntry> realWaits;
    // Routines due at the next RunDue. Waits of a frame go straight here; the waits that have
    // ended are added at the start of RunDue, which then takes them all out in order.
    DueRanks due;
    std::vector<uint32_t> dueList;  // this frame's due ranks in order, as the resume loop reads them
};

// The awaitables reach the scheduler inline (declared with Routine).
// A routine runs only when its scheduler resumes it, so its root always has one.
[[gnu::always_inline]] inline void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    const Routine::promise_type& root = h.promise().Root();
    root.RunBy()->EnqueueWait(root, *this);
}

}  // namespace tf
