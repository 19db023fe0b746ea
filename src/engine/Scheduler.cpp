#include "engine/Scheduler.h"

#include "engine/RoutineHandle.h"

namespace tf {

// ---- Routine plumbing -------------------------------------------------------

// A finished sub-step hands control back to the routine that awaited it; starting one
// hands control to it. Scheduler::Resume runs whatever was handed over, in a loop.
void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (!p.IsSubStep()) return;
    promise_type& root = p.Root();
    if (Scheduler* s = root.RunBy()) s->HandOver(root, p.Caller());
}

void Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle.promise();
    child.SetCaller(parent);
    promise_type& root = child.Root();
    if (Scheduler* s = root.RunBy()) s->HandOver(root, handle);
}


bool RoutineHandle::IsRunning() const { return scheduler && scheduler->IsRunning(slot, gen); }
void RoutineHandle::Stop() {
    if (scheduler) scheduler->Stop(slot, gen);
}

// ---- Scheduler --------------------------------------------------------------

Scheduler::Scheduler(const GameTime& time) : time(time), byRank(1), extras(1) {}

Scheduler::~Scheduler() { StopAll(); }

// Inline in both places that resume: a call per resume is a tenth of its work.
[[gnu::always_inline]] inline void Scheduler::Resume(uint32_t rank) {
    // The frame stays where it is; the rank table may grow while the routine runs.
    Routine::promise_type& p = byRank[rank].root.promise();
    p.running = true;
    do {
        p.handOver = false;
        coro::coroutine_handle<> leaf = byRank[rank].leaf;
        leaf.resume();
    } while (p.handOver);
    p.running = false;
    if (p.stopRequested || Routine::Handle::from_promise(p).done()) Finish(rank);
}

RoutineHandle Scheduler::Start(Routine routine, const void* touches) {
    if (!routine.Valid()) return {};
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    const uint32_t rank = static_cast<uint32_t>(byRank.size());
    const Routine::Handle root = routine.Release();
    byRank.push_back({root, root});
    extras.push_back({touches, slot});
    Slot& s = slots[slot];
    s.rank = rank;
    s.live = true;
    Routine::promise_type& p = root.promise();
    p.link = reinterpret_cast<uintptr_t>(this);
    p.rank = rank;
    p.running = false;
    p.stopRequested = false;
    ++liveTasks;
    const uint32_t gen = s.gen;
    Resume(rank);
    return RoutineHandle(this, slot, gen);
}

bool Scheduler::IsRunning(uint32_t slot, uint32_t gen) const {
    if (slot >= slots.size()) return false;
    const Slot& s = slots[slot];
    return s.live && s.gen == gen && !byRank[s.rank].root.promise().stopRequested;
}

void Scheduler::Stop(uint32_t slot, uint32_t gen) {
    if (!IsRunning(slot, gen)) return;
    const uint32_t rank = slots[slot].rank;
    Routine::promise_type& p = byRank[rank].root.promise();
    if (p.running) {
        p.stopRequested = true;  // ends at its next suspension
        return;
    }
    Finish(rank);
}

void Scheduler::StopAll() {
    for (uint32_t s = 0; s < slots.size(); ++s) {
        if (slots[s].live) Stop(s, slots[s].gen);
    }
}

void Scheduler::Finish(uint32_t rank) {
    Runnable& r = byRank[rank];
    Routine::Handle root = r.root;
    r = {};
    const uint32_t slot = extras[rank].slot;
    extras[rank] = {};
    Slot& s = slots[slot];
    s.live = false;
    s.rank = kNoTask;
    ++s.gen;
    --liveTasks;
    freeSlots.push_back(slot);
    // Destroying the root frame destroys any sub-routine it awaits; their
    // destructors may stop other routines, which is safe now that the slot is free.
    root.destroy();
}

void Scheduler::EnqueueOther(uint32_t rank, int64_t micros, bool realTime) {
    if (realTime) {
        realWaits.push_back({time.RealNowMicros() + micros, rank});
    } else {
        nextFrame.push_back({0, rank});
    }
}

// Ranks only ever grow as routines start; once most of them belong to routines that have
// ended, the live ones are numbered again from 1 in the same order, and every wait with
// them. Waits of ended routines go to rank 0, which never runs.
void Scheduler::Renumber() {
    const std::size_t n = byRank.size();
    newRanks.assign(n, 0);
    uint32_t next = 1;
    for (std::size_t r = 1; r < n; ++r) {
        if (!byRank[r].root) continue;
        newRanks[r] = next;
        byRank[next] = byRank[r];
        extras[next] = extras[r];
        byRank[next].root.promise().rank = next;
        slots[extras[next].slot].rank = next;
        ++next;
    }
    byRank.resize(next);
    extras.resize(next);
    waits.Renumber(newRanks);
    for (WaitEntry& e : nextFrame) e.rank = newRanks[e.rank];
    for (WaitEntry& e : realWaits) e.rank = newRanks[e.rank];
}

// Resuming a routine first touches its frame and its component, which with many routines
// waiting are rarely in cache: the resume loop fetches them a few routines ahead. Inline on
// purpose: out of line, the compiler sees a function without effects and drops the calls.
[[gnu::always_inline]] inline void Scheduler::Fetch(std::size_t i) const {
    const uint32_t rank = dueList[i];
    // A routine that has ended meanwhile has no frame: fetching nothing is harmless.
    const auto frame = reinterpret_cast<uintptr_t>(byRank[rank].leaf.address());
    const auto touched = reinterpret_cast<uintptr_t>(extras[rank].touches);
    __builtin_prefetch(reinterpret_cast<const void*>(frame));
    __builtin_prefetch(reinterpret_cast<const void*>(frame + 63));
    __builtin_prefetch(reinterpret_cast<const void*>(touched));
    __builtin_prefetch(reinterpret_cast<const void*>(touched + 63));
}

void Scheduler::RunDue() {
    if (byRank.size() > 2 * liveTasks + 1024) Renumber();

    const uint32_t ranks = static_cast<uint32_t>(byRank.size());
    due.Cover(ranks);
    for (const WaitEntry& e : nextFrame) due.Add(e.rank);
    nextFrame.clear();
    waits.Reserve(liveTasks);
    waits.CollectDue(time.NowMicros(), due);
    if (!realWaits.empty()) {
        const int64_t realNow = time.RealNowMicros();
        auto keep = realWaits.begin();
        for (auto it = realWaits.begin(); it != realWaits.end(); ++it) {
            if (it->wake <= realNow) {
                due.Add(it->rank);
            } else {
                *keep++ = *it;
            }
        }
        realWaits.erase(keep, realWaits.end());
    }
    // Every routine waits once at a time: room for all of them, none asked for later.
    if (dueList.size() < ranks) dueList.resize(ranks);
    const std::size_t n = due.TakeInOrder(dueList.data());

    // Routines enqueued while this list runs are due from the next frame on, and routines
    // started meanwhile get ranks after all of these.
    constexpr std::size_t kAhead = 8;
    for (std::size_t j = 0; j < n && j < kAhead; ++j) Fetch(j);
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) Fetch(i + kAhead);
        const uint32_t rank = dueList[i];
        const Runnable& r = byRank[rank];
        if (r.root && !r.root.promise().running) Resume(rank);
    }
}

}  // namespace tf
