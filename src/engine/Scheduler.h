#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/GameTime.h"
#include "engine/Routine.h"
#include "engine/SchedulerWaits.h"

namespace tf {

class RoutineHandle;

// Runs timed routines against a GameTime.
// - Start runs a routine at once up to its first wait.
// - Routines due in one frame resume in the order they were started.
// - Game-time waits are kept by WaitQueues; real-time waits and waits of a frame in short lists.
// - Stopping the routine that is running now is deferred to its next suspension:
//   a running coroutine frame is never destroyed under its own feet.
class Scheduler {
public:
    static constexpr std::size_t kMaxRings = WaitQueues::kMaxRings;

    explicit Scheduler(const GameTime& time) : time(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `touches` is what the routine works on (its component): fetched ahead of each resume.
    RoutineHandle Start(Routine routine, const void* touches = nullptr);
    void Stop(uint32_t slot, uint32_t gen);
    bool IsRunning(uint32_t slot, uint32_t gen) const;
    void StopAll();

    // Resumes every routine due at the current time. Called once per frame.
    void RunDue();

    std::size_t RunningCount() const { return liveTasks; }
    // Wait lengths that have a ring of their own right now (at most kMaxRings).
    std::size_t RingCount() const { return waits.RingCount(); }

    // Used by the awaitables. Inline: every wait of every routine comes through here.
    void EnqueueWait(uint32_t task, int64_t micros, bool realTime) {
        const Task& t = tasks[task];
        if (t.stopRequested) return;  // Resume() finishes it when control returns
        if (!realTime && micros > 0) {
            waits.Push(micros, {time.NowMicros() + micros, t.order, task, t.gen});
        } else {
            EnqueueOther(task, micros, realTime);
        }
    }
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
        const void* touches = nullptr;
        uint64_t order = 0;
        uint32_t gen = 0;
        bool live = false;
        bool running = false;
        bool stopRequested = false;
        bool handOver = false;
    };

    void EnqueueOther(uint32_t task, int64_t micros, bool realTime);
    void Resume(uint32_t slot);
    void Finish(uint32_t slot);
    void FetchTask(std::size_t i) const;
    void FetchState(std::size_t i) const;

    const GameTime& time;
    std::vector<Task> tasks;
    std::vector<uint32_t> freeSlots;
    std::size_t liveTasks = 0;
    uint64_t nextOrder = 0;

    WaitQueues waits;
    std::vector<WaitEntry> nextFrame, realWaits;
    DueList due;
};

// The awaitables reach the scheduler inline (declared with Routine).
inline void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    Routine::promise_type& p = h.promise();
    if (p.scheduler) p.scheduler->EnqueueWait(p.task, micros, realTime);
}

}  // namespace tf
