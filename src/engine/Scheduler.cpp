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

namespace {

// The heap of far waits keeps the earliest wake on top; equal wakes by start order.
bool WakesLater(const auto& a, const auto& b) { return a.wake != b.wake ? a.wake > b.wake : a.order > b.order; }

}  // namespace

Scheduler::Ring* Scheduler::RingFor(int64_t micros) {
    // Waits of one length tend to come in runs (every unit's 0.1 s tick): try the last one first.
    if (lastRing < ringCount && rings[lastRing].length == micros) return &rings[lastRing];
    Candidate& c = candidates[Place(micros)];
    if (c.length == micros && c.ring) {
        lastRing = c.ring - 1;
        return &rings[lastRing];
    }
    if (c.length != micros) {
        if (c.ring) return nullptr;  // the place belongs to another length's ring
        c.length = micros;
        c.uses = 0;
    }
    if (++c.uses < kUsesForRing || ringCount == kMaxRings) return nullptr;
    Ring& r = rings[ringCount];
    r.length = micros;
    r.queue.Clear();
    lastRing = ringCount++;
    c.ring = static_cast<uint32_t>(lastRing + 1);
    return &r;
}

void Scheduler::Push(int64_t micros, const Entry& e) {
    if (Ring* r = RingFor(micros)) {
        r->lastPush = runs;
        r->queue.Push(e);
        return;
    }
    const int64_t bucket = e.wake >> kBucketShift;
    if (bucket - wheelCursor < kBuckets) {
        wheel[static_cast<std::size_t>(bucket & (kBuckets - 1))].push_back(e);
    } else {
        farWaits.push_back(e);
        std::push_heap(farWaits.begin(), farWaits.end(), WakesLater<Entry, Entry>);
    }
}

void Scheduler::EnqueueWait(uint32_t task, int64_t micros, bool realTime) {
    Task& t = tasks[task];
    if (t.stopRequested) return;  // Resume() finishes it when control returns
    if (realTime) {
        realWaits.push_back({time.RealNowMicros() + micros, t.order, task, t.gen});
    } else if (micros <= 0) {
        nextFrame.push_back({0, t.order, task, t.gen});
    } else {
        Push(micros, {time.NowMicros() + micros, t.order, task, t.gen});
    }
}

// Every wait that is due, from wherever it waits: the set is the same whichever structure
// holds a wait, and RunDue sorts it by start order.
void Scheduler::CollectDue(int64_t now) {
    ++runs;
    for (std::size_t i = 0; i < ringCount;) {
        Ring& r = rings[i];
        RingQueue<Entry>& q = r.queue;
        while (!q.Empty() && q.Front().wake <= now) {
            const Entry& e = q.Front();
            due.push_back({e.order, e.slot, e.gen});
            q.Pop();
        }
        if (q.Empty() && runs - r.lastPush > kIdleRunsBeforeRetire) {
            // The walk order of the rings does not matter: the due list is sorted.
            Candidate& gone = candidates[Place(r.length)];
            gone.length = -1;
            gone.uses = 0;
            gone.ring = 0;
            std::swap(r, rings[--ringCount]);
            if (i < ringCount) candidates[Place(r.length)].ring = static_cast<uint32_t>(i + 1);
            continue;
        }
        ++i;
    }

    // The wheel: every bucket from the last one reached to the one holding `now`, each
    // physical bucket once. Waits in the bucket of `now` that are not yet due stay.
    const int64_t nowBucket = now >> kBucketShift;
    const int64_t last = std::min(nowBucket, wheelCursor + kBuckets - 1);
    for (int64_t b = wheelCursor; b <= last; ++b) {
        std::vector<Entry>& bucket = wheel[static_cast<std::size_t>(b & (kBuckets - 1))];
        if (bucket.empty()) continue;
        auto keep = bucket.begin();
        for (const Entry& e : bucket) {
            if (e.wake <= now) due.push_back({e.order, e.slot, e.gen});
            else *keep++ = e;
        }
        bucket.erase(keep, bucket.end());
    }
    if (nowBucket > wheelCursor) wheelCursor = nowBucket;

    while (!farWaits.empty() && farWaits.front().wake <= now) {
        const Entry& e = farWaits.front();
        due.push_back({e.order, e.slot, e.gen});
        std::pop_heap(farWaits.begin(), farWaits.end(), WakesLater<Entry, Entry>);
        farWaits.pop_back();
    }
}

// Start orders are unique, so any sort gives the one order. Long lists (waits of many
// lengths falling due together) are sorted by radix, 11 bits of the order a pass.
void Scheduler::SortDue() {
    if (due.size() < 512) {
        std::sort(due.begin(), due.end());
        return;
    }
    uint64_t lo = due[0].order, hi = due[0].order;
    for (const Due& d : due) {
        lo = std::min(lo, d.order);
        hi = std::max(hi, d.order);
    }
    constexpr int kBits = 11;
    constexpr std::size_t kDigits = std::size_t{1} << kBits;
    radixCounts.resize(kDigits);
    dueScratch.resize(due.size());
    const uint64_t range = hi - lo;
    for (int shift = 0; shift == 0 || (shift < 64 && (range >> shift) != 0); shift += kBits) {
        std::fill(radixCounts.begin(), radixCounts.end(), 0u);
        for (const Due& d : due) ++radixCounts[((d.order - lo) >> shift) & (kDigits - 1)];
        uint32_t sum = 0;
        for (uint32_t& c : radixCounts) {
            const uint32_t n = c;
            c = sum;
            sum += n;
        }
        for (const Due& d : due) dueScratch[radixCounts[((d.order - lo) >> shift) & (kDigits - 1)]++] = d;
        due.swap(dueScratch);
    }
}

void Scheduler::RunDue() {
    due.clear();
    for (const Entry& e : nextFrame) due.push_back({e.order, e.slot, e.gen});
    nextFrame.clear();

    CollectDue(time.NowMicros());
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

    if (!std::is_sorted(due.begin(), due.end())) SortDue();

    // Routines enqueued while this list runs are due from the next frame on.
    for (std::size_t i = 0; i < due.size(); ++i) {
        const Due d = due[i];
        Task& t = tasks[d.slot];
        if (t.live && t.gen == d.gen && !t.running) Resume(d.slot);
    }
}

}  // namespace tf
