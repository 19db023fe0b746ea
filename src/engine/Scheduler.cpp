#include "engine/Scheduler.h"

#include <algorithm>

namespace tf {

// ---- Routine plumbing -------------------------------------------------------

// A finished sub-step hands control back to the routine that awaited it; starting one
// hands control to it. Scheduler::Resume runs whatever was handed over, in a loop.
void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation && p.scheduler) p.scheduler->HandOver(p.task, p.continuation);
}

void Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle.promise();
    child.scheduler = parent.promise().scheduler;
    child.task = parent.promise().task;
    child.continuation = parent;
    if (child.scheduler) child.scheduler->HandOver(child.task, handle);
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    Routine::promise_type& p = h.promise();
    if (p.scheduler) p.scheduler->EnqueueWait(p.task, micros, realTime);
}


bool RoutineHandle::IsRunning() const { return scheduler && scheduler->IsRunning(slot, gen); }
void RoutineHandle::Stop() {
    if (scheduler) scheduler->Stop(slot, gen);
}

// ---- Scheduler --------------------------------------------------------------

Scheduler::~Scheduler() { StopAll(); }

RoutineHandle Scheduler::Start(Routine routine) {
    if (!routine.Valid()) return {};
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(tasks.size());
        tasks.emplace_back();
    }
    Task& t = tasks[slot];
    t.root = routine.Release();
    t.leaf = t.root;
    t.order = nextOrder++;
    t.live = true;
    t.running = false;
    t.stopRequested = false;
    t.root.promise().scheduler = this;
    t.root.promise().task = slot;
    ++liveTasks;
    const uint32_t gen = t.gen;
    Resume(slot);
    return RoutineHandle(this, slot, gen);
}

bool Scheduler::IsRunning(uint32_t slot, uint32_t gen) const {
    return slot < tasks.size() && tasks[slot].live && tasks[slot].gen == gen && !tasks[slot].stopRequested;
}

void Scheduler::Stop(uint32_t slot, uint32_t gen) {
    if (!IsRunning(slot, gen)) return;
    Task& t = tasks[slot];
    if (t.running) {
        t.stopRequested = true;  // ends at its next suspension
        return;
    }
    Finish(slot);
}

void Scheduler::StopAll() {
    for (uint32_t s = 0; s < tasks.size(); ++s) {
        if (tasks[s].live) Stop(s, tasks[s].gen);
    }
}

void Scheduler::Resume(uint32_t slot) {
    tasks[slot].running = true;
    // The task vector may grow while a routine runs: index it afresh each time.
    do {
        tasks[slot].handOver = false;
        coro::coroutine_handle<> leaf = tasks[slot].leaf;
        leaf.resume();
    } while (tasks[slot].handOver);
    Task& after = tasks[slot];
    after.running = false;
    if (after.stopRequested || after.root.done()) Finish(slot);
}

void Scheduler::Finish(uint32_t slot) {
    Task& t = tasks[slot];
    Routine::Handle root = t.root;
    t.root = {};
    t.leaf = {};
    t.live = false;
    t.stopRequested = false;
    ++t.gen;
    --liveTasks;
    freeSlots.push_back(slot);
    // Destroying the root frame destroys any sub-routine it awaits; their
    // destructors may stop other routines, which is safe now that the slot is free.
    if (root) root.destroy();
}

RingQueue<Scheduler::Entry>& Scheduler::QueueFor(int64_t micros) {
    // Waits of one length tend to come in runs (every unit's 0.1 s tick): try the last one first.
    if (lastQueue < queueLengths.size() && queueLengths[lastQueue] == micros) return queues[lastQueue];
    for (std::size_t i = 0; i < queueLengths.size(); ++i) {
        if (queueLengths[i] == micros) {
            lastQueue = i;
            return queues[i];
        }
    }
    lastQueue = queueLengths.size();
    queueLengths.push_back(micros);
    queues.emplace_back();
    return queues.back();
}

void Scheduler::EnqueueWait(uint32_t task, int64_t micros, bool realTime) {
    Task& t = tasks[task];
    if (t.stopRequested) return;  // Resume() finishes it when control returns
    if (realTime) {
        realWaits.push_back({time.RealNowMicros() + micros, t.order, task, t.gen});
    } else if (micros <= 0) {
        nextFrame.push_back({0, t.order, task, t.gen});
    } else {
        QueueFor(micros).Push({time.NowMicros() + micros, t.order, task, t.gen});
    }
}

void Scheduler::RunDue() {
    due.clear();
    for (const Entry& e : nextFrame) due.push_back({e.order, e.slot, e.gen});
    nextFrame.clear();

    const int64_t now = time.NowMicros();
    for (RingQueue<Entry>& q : queues) {
        while (!q.Empty() && q.Front().wake <= now) {
            const Entry& e = q.Front();
            due.push_back({e.order, e.slot, e.gen});
            q.Pop();
        }
    }
    if (!realWaits.empty()) {
        const int64_t realNow = time.RealNowMicros();
        auto keep = realWaits.begin();
        for (auto it = realWaits.begin(); it != realWaits.end(); ++it) {
            if (it->wake <= realNow) {
                due.push_back({it->order, it->slot, it->gen});
            } else {
                *keep++ = *it;
            }
        }
        realWaits.erase(keep, realWaits.end());
    }

    if (!std::is_sorted(due.begin(), due.end())) std::stable_sort(due.begin(), due.end());

    // Routines enqueued while this list runs are due from the next frame on.
    for (std::size_t i = 0; i < due.size(); ++i) {
        const Due d = due[i];
        Task& t = tasks[d.slot];
        if (t.live && t.gen == d.gen && !t.running) Resume(d.slot);
    }
}

}  // namespace tf
