#include "engine/SchedulerWaits.h"

#include <algorithm>
#include <array>

namespace tf {

namespace {

// The heap of far waits keeps the earliest wake on top.
bool WakesLater(const WaitEntry& a, const WaitEntry& b) { return a.wake > b.wake; }

}  // namespace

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
    r.length = micros;  // an empty ring: a retired one, or one never used
    c.ring = static_cast<uint32_t>(ringCount + 1);
    UseRing(ringCount++);
    return &r;
}

void WaitQueues::PushElsewhere(int64_t micros, const WaitEntry& e) {
    if (Ring* r = RingFor(micros)) {
        r->lastPush = runs;
        Append(r->list, e);
        return;
    }
    const int64_t bucket = e.wake >> kBucketShift;
    if (bucket - wheelCursor < static_cast<int64_t>(kBuckets)) {
        Append(wheel[static_cast<std::size_t>(bucket) & (kBuckets - 1)], e);
    } else {
        farWaits.push_back(e);
        std::push_heap(farWaits.begin(), farWaits.end(), WakesLater);
    }
}

void WaitQueues::CollectRings(int64_t now, DueRanks& due) {
    for (std::size_t i = 0; i < ringCount;) {
        Ring& r = rings[i];
        CollectRing(r, now, due);
        if (r.Empty() && runs - r.lastPush > kIdleRunsBeforeRetire) {
            // The walk order of the rings does not matter: the due set is read in rank order.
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

// A ring's waits end in the order they began: read from the front while they are due, and
// hand back the chunks read through.
void WaitQueues::CollectRing(Ring& r, int64_t now, DueRanks& due) {
    uint32_t c = r.list.head, i = r.read;
    const uint32_t first = c;
    uint32_t last = kNoChunk;  // the last chunk read through
    while (c != kNoChunk) {
        const Chunk& chunk = chunks[c];
        if (chunk.next != kNoChunk) __builtin_prefetch(&chunks[chunk.next]);
        while (i < chunk.count && chunk.items[i].wake <= now) due.Add(chunk.items[i++].rank);
        if (i < chunk.count || c == r.list.tail) break;
        last = c;
        c = chunk.next;
        i = 0;
    }
    if (c != kNoChunk && c == r.list.tail && i == chunks[c].count) {
        FreeChunks(first, c);  // all read: the ring is empty
        r.list = {};
        r.read = 0;
        return;
    }
    if (last != kNoChunk) FreeChunks(first, last);
    r.list.head = c;
    r.read = i;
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

void WaitQueues::FreeChunks(uint32_t first, uint32_t last) {
    chunks[last].next = freeChunks;
    freeChunks = first;
}

void WaitQueues::AppendToNewChunk(ChunkList& l, const WaitEntry& e) {
    const uint32_t c = TakeChunk();  // may move the chunks: index them afterwards
    if (l.tail == kNoChunk) l.head = c;
    else chunks[l.tail].next = c;
    l.tail = c;
    Chunk& t = chunks[c];
    t.items[t.count++] = e;
}

// Due waits go to the set; the others are packed towards the bucket's front, never
// written ahead of what has been read, and the chunks left over go back to the pool.
// A bucket whose whole span has passed is due at once.
void WaitQueues::CollectBucket(Bucket& b, int64_t bucket, int64_t now, DueRanks& due) {
    if (b.head == kNoChunk) return;
    if (((bucket + 1) << kBucketShift) - 1 <= now) {
        for (uint32_t read = b.head; read != kNoChunk; read = chunks[read].next) {
            const Chunk& from = chunks[read];
            if (from.next != kNoChunk) __builtin_prefetch(&chunks[from.next]);  // chunks lie anywhere
            for (uint32_t i = 0; i < from.count; ++i) due.Add(from.items[i].rank);
        }
        FreeChunks(b.head, b.tail);
        b = {};
        return;
    }
    uint32_t write = b.head, written = 0;
    for (uint32_t read = b.head; read != kNoChunk; read = chunks[read].next) {
        const Chunk& from = chunks[read];
        if (from.next != kNoChunk) __builtin_prefetch(&chunks[from.next]);
        for (uint32_t i = 0; i < from.count; ++i) {
            const WaitEntry& e = from.items[i];
            if (e.wake <= now) {
                due.Add(e.rank);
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
        FreeChunks(b.head, b.tail);
        b = {};
        return;
    }
    chunks[write].count = written;
    if (write != b.tail) FreeChunks(chunks[write].next, b.tail);
    chunks[write].next = kNoChunk;
    b.tail = write;
}

// ---- All of them ------------------------------------------------------------

void WaitQueues::CollectDue(int64_t now, DueRanks& due) {
    ++runs;
    CollectRings(now, due);

    // The wheel: every bucket from the last one reached to the one holding `now`, each
    // physical bucket once. Waits in the bucket of `now` that are not yet due stay.
    const int64_t nowBucket = now >> kBucketShift;
    const int64_t last = std::min(nowBucket, wheelCursor + static_cast<int64_t>(kBuckets) - 1);
    for (int64_t b = wheelCursor; b <= last; ++b) {
        CollectBucket(wheel[static_cast<std::size_t>(b) & (kBuckets - 1)], b, now, due);
    }
    if (nowBucket > wheelCursor) wheelCursor = nowBucket;

    while (!farWaits.empty() && farWaits.front().wake <= now) {
        due.Add(farWaits.front().rank);
        std::pop_heap(farWaits.begin(), farWaits.end(), WakesLater);
        farWaits.pop_back();
    }
}

void WaitQueues::Renumber(const std::vector<uint32_t>& newRanks) {
    auto renumber = [&newRanks](WaitEntry& e) { e.rank = newRanks[e.rank]; };
    auto renumberList = [&](const ChunkList& l, uint32_t read) {
        for (uint32_t c = l.head; c != kNoChunk; c = chunks[c].next, read = 0) {
            Chunk& chunk = chunks[c];
            for (uint32_t i = read; i < chunk.count; ++i) renumber(chunk.items[i]);
        }
    };
    for (std::size_t i = 0; i < ringCount; ++i) renumberList(rings[i].list, rings[i].read);
    for (const Bucket& b : wheel) renumberList(b, 0);
    for (WaitEntry& e : farWaits) renumber(e);
}

}  // namespace tf
