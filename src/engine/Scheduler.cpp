#include "engine/Scheduler.h"

#include "engine/RoutineHandle.h"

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


bool RoutineHandle::IsRunning() const { return scheduler && scheduler->IsRunning(slot, gen); }
void RoutineHandle::Stop() {
    if (scheduler) scheduler->Stop(slot, gen);
}

// ---- Scheduler --------------------------------------------------------------

Scheduler::~Scheduler() { StopAll(); }

RoutineHandle Scheduler::Start(Routine routine, const void* touches) {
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
    t.touches = touches;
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

void Scheduler::EnqueueOther(uint32_t task, int64_t micros, bool realTime) {
    const Task& t = tasks[task];
    if (realTime) {
        realWaits.push_back({time.RealNowMicros() + micros, t.order, task, t.gen});
    } else {
        nextFrame.push_back({0, t.order, task, t.gen});
    }
}

// Resuming a routine first touches its frame and its component, which with many routines
// waiting are rarely in cache: the resume loop fetches them a few routines ahead, and the
// task records (which say where the frame and the component are) further ahead still.
void Scheduler::FetchTask(std::size_t i) const { __builtin_prefetch(&tasks[due[i].slot]); }

void Scheduler::FetchState(std::size_t i) const {
    const Task& t = tasks[due[i].slot];
    const char* frame = static_cast<const char*>(t.leaf.address());
    const char* touched = static_cast<const char*>(t.touches);
    __builtin_prefetch(frame);
    __builtin_prefetch(frame + 64);
    __builtin_prefetch(touched);
    __builtin_prefetch(touched + 64);
}

void Scheduler::RunDue() {
    // Every routine waits once at a time: room for all of them once, none asked for later.
    due.Clear();
    due.Reserve(tasks.size() + nextFrame.size());
    waits.Reserve(tasks.size());
    for (const WaitEntry& e : nextFrame) due.Add(e);
    nextFrame.clear();

    waits.CollectDue(time.NowMicros(), due);
    if (!realWaits.empty()) {
        const int64_t realNow = time.RealNowMicros();
        auto keep = realWaits.begin();
        for (auto it = realWaits.begin(); it != realWaits.end(); ++it) {
            if (it->wake <= realNow) {
                due.Reserve(1);
                due.Add(*it);
            } else {
                *keep++ = *it;
            }
        }
        realWaits.erase(keep, realWaits.end());
    }
    due.SortByStartOrder();

    // Routines enqueued while this list runs are due from the next frame on.
    constexpr std::size_t kAhead = 8;
    const std::size_t n = due.Size();
    for (std::size_t j = 0; j < n && j < 2 * kAhead; ++j) FetchTask(j);
    for (std::size_t j = 0; j < n && j < kAhead; ++j) FetchState(j);
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 2 * kAhead < n) FetchTask(i + 2 * kAhead);
        if (i + kAhead < n) FetchState(i + kAhead);
        const DueList::Item d = due[i];
        const Task& t = tasks[d.slot];
        if (t.live && t.gen == d.gen && !t.running) Resume(d.slot);
    }
}

}  // namespace tf
