#pragma once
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
// - Waits of one length fall due in the order they began, so each length has its own
//   FIFO and finding the due ones costs nothing for the routines still waiting.
// - Stopping the routine that is running now is deferred to its next suspension:
//   a running coroutine frame is never destroyed under its own feet.
class Scheduler {
public:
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

    void Resume(uint32_t slot);
    void Finish(uint32_t slot);
    RingQueue<Entry>& QueueFor(int64_t micros);

    const GameTime& time;
    std::vector<Task> tasks;
    std::vector<uint32_t> freeSlots;
    std::size_t liveTasks = 0;
    uint64_t nextOrder = 0;

    std::vector<int64_t> queueLengths;
    std::vector<RingQueue<Entry>> queues;
    std::size_t lastQueue = 0;
    std::vector<Entry> nextFrame, realWaits;
    std::vector<Due> due;
};

}  // namespace tf
