#include "engine/SchedulerWaits.h"

#include <algorithm>
#include <array>

namespace tf {

namespace {

// The heap of far waits keeps the earliest wake on top.
bool WakesLater(const WaitEntry& a, const WaitEntry& b) { return a.wake > b.wake; }

}  // namespace

// ---- Chunks -----------------------------------------------------------------

WaitQueues::WaitQueues() : chunks(1) { chunks[kFullChunk].count = kNearPerChunk; }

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

// ---- Rings and the heap: waits beyond the wheel -----------------------------

WaitQueues::Ring* WaitQueues::RingFor(int64_t micros) {
    Candidate& c = candidates[Place(micros)];
    if (c.length == micros && c.ring) return &rings[c.ring - 1];
    if (c.length != micros) {
        if (c.ring) return nullptr;  // the place belongs to another length's ring
        c.length = micros;
        c.uses = 0;
    }
    if (++c.uses < kUsesForRing || ringCount == kMaxRings) return nullptr;
    Ring& r = rings[ringCount];
    r.length = micros;  // an empty ring: a retired one, or one never used
    c.ring = static_cast<uint32_t>(++ringCount);
    return &r;
}

void WaitQueues::AppendFar(ChunkList& l, const WaitEntry& e) {
    if (l.tail == kNoChunk || chunks[l.tail].count == kFarPerChunk) {
        const uint32_t c = TakeChunk();  // may move the chunks: index them afterwards
        if (l.tail == kNoChunk) l.head = c;
        else chunks[l.tail].next = c;
        l.tail = c;
    }
    Chunk& t = chunks[l.tail];
    t.far[t.count++] = e;
}

void WaitQueues::PushFar(int64_t micros, int64_t wake, uint32_t rank) {
    const WaitEntry e{wake, rank};
    if (Ring* r = RingFor(micros)) {
        r->lastPush = runs;
        AppendFar(r->list, e);
        return;
    }
    farWaits.push_back(e);
    std::push_heap(farWaits.begin(), farWaits.end(), WakesLater);
}

void WaitQueues::CollectRings(int64_t now, DueRanks& due) {
    for (std::size_t i = 0; i < ringCount;) {
        Ring& r = rings[i];
        // Most frames the first wait of a ring is not due yet.
        if (!r.Empty() && chunks[r.list.head].far[r.read].wake <= now) CollectRing(r, now, due);
        if (r.Empty() && runs - r.lastPush > kIdleRunsBeforeRetire) {
            // The walk order of the rings does not matter: the due set is read in rank order.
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
        while (i < chunk.count && chunk.far[i].wake <= now) due.Add(chunk.far[i++].rank);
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

void WaitQueues::AppendToNewChunk(Bucket& b, uint32_t rank, uint32_t offset) {
    const uint32_t c = TakeChunk();  // may move the chunks: index them afterwards
    if (b.head == kNoChunk) b.head = c;
    else chunks[b.tail].next = c;
    b.tail = c;
    Chunk& t = chunks[c];
    t.near[t.count++] = {rank, offset};
}

// Of a bucket that is not empty: a bucket whose whole span has passed is due at once. Of the bucket holding `now`, the due
// waits go to the set; the others are packed towards the bucket's front, never written ahead
// of what has been read, and the chunks left over go back to the pool.
void WaitQueues::CollectBucket(Bucket& b, int64_t bucket, int64_t now, DueRanks& due) {
    if (((bucket + 1) << kBucketShift) - 1 <= now) {
        for (uint32_t read = b.head; read != kNoChunk; read = chunks[read].next) {
            const Chunk& from = chunks[read];
            if (from.next != kNoChunk) __builtin_prefetch(&chunks[from.next]);  // chunks lie anywhere
            for (uint32_t i = 0; i < from.count; ++i) due.Add(from.near[i].rank);
        }
        FreeChunks(b.head, b.tail);
        b = {};
        return;
    }
    const auto into = static_cast<uint32_t>(now - (bucket << kBucketShift));  // of the bucket's span
    uint32_t write = b.head, written = 0;
    for (uint32_t read = b.head; read != kNoChunk; read = chunks[read].next) {
        const Chunk& from = chunks[read];
        if (from.next != kNoChunk) __builtin_prefetch(&chunks[from.next]);
        for (uint32_t i = 0; i < from.count; ++i) {
            const NearWait& e = from.near[i];
            if (e.offset <= into) {
                due.Add(e.rank);
                continue;
            }
            if (written == kNearPerChunk) {
                chunks[write].count = kNearPerChunk;
                write = chunks[write].next;
                written = 0;
            }
            chunks[write].near[written++] = e;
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
    if (ringCount) CollectRings(now, due);

    // The wheel: every bucket from the last one reached to the one holding `now`, each
    // physical bucket once. Waits in the bucket of `now` that are not yet due stay.
    const int64_t nowBucket = now >> kBucketShift;
    const int64_t last = std::min(nowBucket, wheelCursor + static_cast<int64_t>(kBuckets) - 1);
    for (int64_t b = wheelCursor; b <= last; ++b) {
        Bucket& bucket = wheel[static_cast<std::size_t>(b) & (kBuckets - 1)];
        if (bucket.head != kNoChunk) CollectBucket(bucket, b, now, due);
    }
    if (nowBucket > wheelCursor) wheelCursor = nowBucket;

    while (!farWaits.empty() && farWaits.front().wake <= now) {
        due.Add(farWaits.front().rank);
        std::pop_heap(farWaits.begin(), farWaits.end(), WakesLater);
        farWaits.pop_back();
    }
}

void WaitQueues::Renumber(const std::vector<uint32_t>& newRanks) {
    for (std::size_t i = 0; i < ringCount; ++i) {
        uint32_t read = rings[i].read;
        for (uint32_t c = rings[i].list.head; c != kNoChunk; c = chunks[c].next, read = 0) {
            Chunk& chunk = chunks[c];
            for (uint32_t k = read; k < chunk.count; ++k) chunk.far[k].rank = newRanks[chunk.far[k].rank];
        }
    }
    for (const Bucket& b : wheel) {
        for (uint32_t c = b.head; c != kNoChunk; c = chunks[c].next) {
            Chunk& chunk = chunks[c];
            for (uint32_t k = 0; k < chunk.count; ++k) chunk.near[k].rank = newRanks[chunk.near[k].rank];
        }
    }
    for (WaitEntry& e : farWaits) e.rank = newRanks[e.rank];
}

}  // namespace tf
