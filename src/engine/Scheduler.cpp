#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/RoutineHandle.h"

namespace tf {

// ---- Routine plumbing -------------------------------------------------------

// A finished sub-step hands control back to the routine that awaited it; starting one
// hands control to it. Scheduler::Resume runs whatever was handed over, in a loop.
void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (!p.IsSubStep()) {
        p.stopRequested = true;  // the resume that brought it here ends it
        return;
    }
    promise_type& root = p.Root();
    if (Scheduler* s = root.RunBy()) s->HandOver(root, p.Caller());
}

void Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle.promise();
    child.SetCaller(parent);
    promise_type& root = child.Root();
    if (Scheduler* s = root.RunBy()) s->HandOver(root, handle);
}


void RoutineHandle::Stop() {
    if (scheduler) scheduler->Stop(slot, gen);
}

// ---- Scheduler --------------------------------------------------------------

Scheduler::Scheduler(const GameTime& time) : time(time), byRank(1), slotOf(1, kNoTask) { due.Cover(1); }

Scheduler::~Scheduler() { StopAll(); }

// Inline in both places that resume: a call per resume is a tenth of its work.
[[gnu::always_inline]] inline void Scheduler::Resume(uint32_t rank, Routine::promise_type& root) {
    // The frames stay where they are; the rank table may grow while the routine runs.
    root.running = true;
    byRank[rank].leaf.resume();
    while (root.handOver) {  // a sub-step began or ended: run what has control now
        root.handOver = false;
        byRank[rank].leaf.resume();
    }
    root.running = false;
    if (root.stopRequested) Finish(rank);  // stopped meanwhile, or at its end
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
    byRank.push_back({root, touches});
    slotOf.push_back(slot);
    due.Cover(byRank.size());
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
    now = time.NowMicros();
    Resume(rank, p);
    return RoutineHandle(this, slot, gen);
}

void Scheduler::Stop(uint32_t slot, uint32_t gen) {
    if (!IsRunning(slot, gen)) return;
    const uint32_t rank = slots[slot].rank;
    Routine::promise_type& p = RootOf(byRank[rank]);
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
    Routine::Handle root = Routine::Handle::from_promise(RootOf(r));
    r = {};
    const uint32_t slot = slotOf[rank];
    slotOf[rank] = kNoTask;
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

void Scheduler::EnqueueRealTime(uint32_t rank, int64_t micros) {
    realWaits.push_back({time.RealNowMicros() + micros, rank});
}

// Ranks only ever grow as routines start; once most of them belong to routines that have
// ended, the live ones are numbered again from 1 in the same order, and every wait with
// them. Waits of ended routines go to rank 0, which never runs.
void Scheduler::Renumber() {
    const std::size_t n = byRank.size();
    newRanks.assign(n, 0);
    uint32_t next = 1;
    for (std::size_t r = 1; r < n; ++r) {
        if (!byRank[r].leaf) continue;
        newRanks[r] = next;
        byRank[next] = byRank[r];
        slotOf[next] = slotOf[r];
        RootOf(byRank[next]).rank = next;
        slots[slotOf[next]].rank = next;
        ++next;
    }
    byRank.resize(next);
    slotOf.resize(next);
    waits.Renumber(newRanks);
    for (WaitEntry& e : realWaits) e.rank = newRanks[e.rank];
    // The routines waiting a frame.
    if (dueList.size() < n) dueList.resize(n);
    const std::size_t pending = due.TakeInOrder(dueList.data(), n);
    for (std::size_t i = 0; i < pending; ++i) due.Add(newRanks[dueList[i]]);
}

// Inline on purpose: out of line, the compiler sees a function without effects and drops the
// calls, and with them the fetches.
[[gnu::always_inline]] inline void Scheduler::Fetch(const Runnable& r) {
    const auto frame = reinterpret_cast<uintptr_t>(r.leaf.address());
    const auto touched = reinterpret_cast<uintptr_t>(r.touches);
    __builtin_prefetch(reinterpret_cast<const void*>(frame));
    __builtin_prefetch(reinterpret_cast<const void*>(frame + 63));
    __builtin_prefetch(reinterpret_cast<const void*>(touched));
    __builtin_prefetch(reinterpret_cast<const void*>(touched + 63));
}

void Scheduler::RunDue() {
    if (byRank.size() > 2 * liveTasks + 1024) Renumber();

    const std::size_t ranks = byRank.size();
    waits.Reserve(liveTasks);
    now = time.NowMicros();
    waits.CollectDue(now, due);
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
    // Every routine waits once at a time: room for all of them, none asked for later, and
    // after them entries of rank 0 (nothing) for the fetching ahead to read.
    constexpr std::size_t kAhead = 8, kRecordAhead = 2 * kAhead;
    if (dueList.size() < ranks + kRecordAhead) dueList.resize(ranks + kRecordAhead);
    uint32_t* list = dueList.data();
    const std::size_t n = due.TakeInOrder(list, ranks);

    // Routines enqueued while this list runs are due from the next frame on, and routines
    // started meanwhile get ranks after all of these (the table may move: index it afresh).
    // None of these is running when the loop reaches it: the loop resumes one at a time, and
    // what those start gets a new rank.
    auto resume = [this](uint32_t rank) {
        const Runnable& r = byRank[rank];
        if (!r.leaf) return;  // ended meanwhile, or a wait of a routine stopped as it ran
        Resume(rank, RootOf(r));
    };
    // A few routines a frame (a handful of units) are in cache anyway.
    if (n < 4 * kRecordAhead) {
        for (std::size_t i = 0; i < n; ++i) resume(list[i]);
        return;
    }
    // Resuming a routine touches its record here, its frame and its component, which with many
    // routines waiting are rarely in cache. So the loop fetches ahead in two steps: the record
    // of the routine kRecordAhead places on, then, once that is in, the frame and the component
    // of the routine kAhead places on.
    std::fill_n(list + n, kRecordAhead, 0u);
    for (std::size_t j = 0; j < kRecordAhead; ++j) __builtin_prefetch(byRank.data() + list[j]);
    for (std::size_t j = 0; j < kAhead; ++j) Fetch(byRank[list[j]]);
    for (std::size_t i = 0; i < n; ++i) {
        __builtin_prefetch(byRank.data() + list[i + kRecordAhead]);
        Fetch(byRank[list[i + kAhead]]);
        resume(list[i]);
    }
}

}  // namespace tf
