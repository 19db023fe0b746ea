#include "engine/SchedulerWaits.h"

#include <algorithm>
#include <array>

namespace tf {

namespace {

// The heap of far waits keeps the earliest wake on top; equal wakes by start order.
bool WakesLater(const WaitEntry& a, const WaitEntry& b) {
    return a.wake != b.wake ? a.wake > b.wake : a.order > b.order;
}

}  // namespace

// ---- The due list -----------------------------------------------------------

void DueList::Grow(std::size_t size) {
    items.resize(2 * size);
    scratch.resize(2 * size);
}

// Start orders are unique, so any sort gives the one order. Long lists (waits of many
// lengths falling due together) are sorted by radix over the span of their orders.
void DueList::SortByStartOrder() {
    if (inOrder) return;
    inOrder = true;
    const auto end = items.begin() + static_cast<std::ptrdiff_t>(count);
    if (count < 512) {
        std::sort(items.begin(), end, [](const Item& a, const Item& b) { return a.order < b.order; });
        return;
    }
    uint64_t lo = items[0].order, hi = items[0].order;
    for (auto d = items.begin(); d != end; ++d) {
        lo = std::min(lo, d->order);
        hi = std::max(hi, d->order);
    }
    // As few passes as the span needs, their digits as narrow as those passes allow.
    const uint64_t range = hi - lo;
    int bits = 1;
    while (bits < 64 && (range >> bits) != 0) ++bits;
    constexpr int kMaxDigitBits = 11;
    const int passes = (bits + kMaxDigitBits - 1) / kMaxDigitBits;
    const int digitBits = (bits + passes - 1) / passes;
    const std::size_t digits = std::size_t{1} << digitBits;
    std::array<uint32_t, std::size_t{1} << kMaxDigitBits> counts;  // on the stack: sorting never allocates
    for (int pass = 0, shift = 0; pass < passes; ++pass, shift += digitBits) {
        std::fill(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(digits), 0u);
        for (std::size_t i = 0; i < count; ++i) ++counts[((items[i].order - lo) >> shift) & (digits - 1)];
        uint32_t sum = 0;
        for (std::size_t k = 0; k < digits; ++k) {
            uint32_t& c = counts[k];
            const uint32_t n = c;
            c = sum;
            sum += n;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const Item& d = items[i];
            scratch[counts[((d.order - lo) >> shift) & (digits - 1)]++] = d;
        }
        items.swap(scratch);
    }
}

// ---- Rings ------------------------------------------------------------------

WaitQueues::Ring* WaitQueues::RingFor(int64_t micros) {
    Candidate& c = candidates[Place(micros)];
    if (c.length == micros && c.ring) {
        UseRing(c.ring - 1);
        return hot;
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
    c.ring = static_cast<uint32_t>(ringCount + 1);
    UseRing(ringCount++);
    return &r;
}

void WaitQueues::PushElsewhere(int64_t micros, const WaitEntry& e) {
    if (Ring* r = RingFor(micros)) {
        r->lastPush = runs;
        r->queue.Push(e);
        return;
    }
    const int64_t bucket = e.wake >> kBucketShift;
    if (bucket - wheelCursor < static_cast<int64_t>(kBuckets)) {
        PushToBucket(wheel[static_cast<std::size_t>(bucket) & (kBuckets - 1)], e);
    } else {
        farWaits.push_back(e);
        std::push_heap(farWaits.begin(), farWaits.end(), WakesLater);
    }
}

void WaitQueues::CollectRings(int64_t now, DueList& due) {
    for (std::size_t i = 0; i < ringCount;) {
        Ring& r = rings[i];
        RingQueue<WaitEntry>& q = r.queue;
        due.Reserve(q.Size());
        q.PopWhile([now](const WaitEntry& e) { return e.wake <= now; }, [&due](const WaitEntry& e) { due.Add(e); });
        if (q.Empty() && runs - r.lastPush > kIdleRunsBeforeRetire) {
            // The walk order of the rings does not matter: the due list is sorted.
            Candidate& gone = candidates[Place(r.length)];
            gone.length = -1;
            gone.uses = 0;
            gone.ring = 0;
            std::swap(r, rings[--ringCount]);
            if (i < ringCount) candidates[Place(r.length)].ring = static_cast<uint32_t>(i + 1);
            hotLength = kNoLength;  // the rings moved
            continue;
        }
        ++i;
    }
}

// ---- The wheel --------------------------------------------------------------

uint32_t WaitQueues::TakeChunk() {
    uint32_t c = freeChunks;
    if (c != kNoChunk) {
        freeChunks = chunks[c].next;
    } else {
        c = static_cast<uint32_t>(chunks.size());
        chunks.emplace_back();
    }
    chunks[c].count = 0;
    chunks[c].next = kNoChunk;
    return c;
}

void WaitQueues::FreeChunks(uint32_t first) {
    if (first == kNoChunk) return;
    uint32_t last = first;
    while (chunks[last].next != kNoChunk) last = chunks[last].next;
    chunks[last].next = freeChunks;
    freeChunks = first;
}

void WaitQueues::PushToBucket(Bucket& b, const WaitEntry& e) {
    if (b.tail == kNoChunk || chunks[b.tail].count == kChunkEntries) {
        const uint32_t c = TakeChunk();  // may move the chunks: index them afterwards
        if (b.tail == kNoChunk) b.head = c;
        else chunks[b.tail].next = c;
        b.tail = c;
    }
    Chunk& t = chunks[b.tail];
    t.items[t.count++] = e;
}

// Due waits go to the list; the others are packed towards the bucket's front, never
// written ahead of what has been read, and the chunks left over go back to the pool.
void WaitQueues::CollectBucket(Bucket& b, int64_t now, DueList& due) {
    if (b.head == kNoChunk) return;
    uint32_t write = b.head, written = 0;
    for (uint32_t read = b.head; read != kNoChunk; read = chunks[read].next) {
        const Chunk& from = chunks[read];
        if (from.next != kNoChunk) __builtin_prefetch(&chunks[from.next]);  // chunks lie anywhere
        due.Reserve(from.count);
        for (uint32_t i = 0; i < from.count; ++i) {
            const WaitEntry& e = from.items[i];
            if (e.wake <= now) {
                due.Add(e);
                continue;
            }
            if (written == kChunkEntries) {
                chunks[write].count = kChunkEntries;
                write = chunks[write].next;
                written = 0;
            }
            chunks[write].items[written++] = e;
        }
    }
    if (written == 0 && write == b.head) {
        FreeChunks(b.head);
        b.head = b.tail = kNoChunk;
        return;
    }
    chunks[write].count = written;
    FreeChunks(chunks[write].next);
    chunks[write].next = kNoChunk;
    b.tail = write;
}

// ---- All of them ------------------------------------------------------------

void WaitQueues::CollectDue(int64_t now, DueList& due) {
    ++runs;
    CollectRings(now, due);

    // The wheel: every bucket from the last one reached to the one holding `now`, each
    // physical bucket once. Waits in the bucket of `now` that are not yet due stay.
    const int64_t nowBucket = now >> kBucketShift;
    const int64_t last = std::min(nowBucket, wheelCursor + static_cast<int64_t>(kBuckets) - 1);
    for (int64_t b = wheelCursor; b <= last; ++b) CollectBucket(wheel[static_cast<std::size_t>(b) & (kBuckets - 1)], now, due);
    if (nowBucket > wheelCursor) wheelCursor = nowBucket;

    while (!farWaits.empty() && farWaits.front().wake <= now) {
        due.Reserve(1);
        due.Add(farWaits.front());
        std::pop_heap(farWaits.begin(), farWaits.end(), WakesLater);
        farWaits.pop_back();
    }
}

}  // namespace tf
