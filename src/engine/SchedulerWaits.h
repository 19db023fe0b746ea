#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/RingQueue.h"

namespace tf {

// A routine's wait in game time: when it ends, the routine's start order (routines due
// together resume in start order) and its task record.
struct WaitEntry {
    int64_t wake;
    uint64_t order;
    uint32_t slot;
    uint32_t gen;
};

// The routines due in one frame, as the resume loop reads them.
class DueList {
public:
    struct Item {
        uint64_t order;
        uint32_t slot;
        uint32_t gen;
    };

    void Clear() {
        count = 0;
        inOrder = true;
        nextOrder = 0;
    }
    // Room for `more` items: Add itself never grows the list.
    void Reserve(std::size_t more) {
        if (items.size() < count + more) Grow(count + more);
    }
    void Add(const WaitEntry& e) {
        // Start orders are unique, so "at least one more than the last" is "after it".
        inOrder &= e.order >= nextOrder;
        nextOrder = e.order + 1;
        items[count++] = {e.order, e.slot, e.gen};
    }
    // Puts the list in start order; free when it already is (one queue's routines, say).
    void SortByStartOrder();

    std::size_t Size() const { return count; }
    const Item& operator[](std::size_t i) const { return items[i]; }

private:
    void Grow(std::size_t size);

    // The first `count` items are the list; scratch is of the same size, as sorting swaps them.
    std::vector<Item> items, scratch;
    std::size_t count = 0;
    bool inOrder = true;
    uint64_t nextOrder = 0;
};

// Where routines wait game time until their wake.
// - Waits of one length fall due in the order they began, so the few lengths used again
//   and again (every unit's 0.1 s tick) each get a FIFO ring, and finding the due ones
//   costs nothing for the routines still waiting. A ring left unused for a while is handed
//   to another length, so their number stays bounded however many lengths a session sees.
// - Waits of other lengths (a random pause, a speed-scaled swing) go to a timing wheel of
//   4 ms buckets spanning half a second, or beyond it to a heap ordered by wake time.
// Every structure keeps what it has grown to: once a world has run a while, waiting
// allocates nothing.
class WaitQueues {
public:
    static constexpr std::size_t kMaxRings = 16;

    // A wait of `micros` (> 0) that ends at e.wake.
    void Push(int64_t micros, const WaitEntry& e) {
        // Waits of one length come in runs (every unit's tick): the last ring used goes first.
        if (micros == hotLength) {
            hot->lastPush = runs;
            hot->queue.Push(e);
            return;
        }
        PushElsewhere(micros, e);
    }
    // Room for the waits of `routines` routines (each waits once at a time), so that a
    // world whose routines come and go keeps its wheel without asking the heap again.
    void Reserve(std::size_t routines) {
        const std::size_t need = 2 * (routines / kChunkEntries);
        if (chunks.capacity() < need) chunks.reserve(need);
    }
    // Adds every wait due at `now` to `due` and forgets it. Called once per frame.
    void CollectDue(int64_t now, DueList& due);

    // Wait lengths that have a ring of their own right now (at most kMaxRings).
    std::size_t RingCount() const { return ringCount; }

private:
    // A wait length with a ring of its own.
    struct Ring {
        int64_t length = 0;
        uint64_t lastPush = 0;  // the CollectDue count at its last wait
        RingQueue<WaitEntry> queue;
    };
    // A length's place in a small table: its ring, or the uses counted while it has none
    // (a length that lands on a taken place just restarts the count).
    struct Candidate {
        int64_t length = -1;
        uint32_t uses = 0;
        uint32_t ring = 0;  // 1 + the ring's index, 0 for none
    };
    // A wheel bucket is a list of fixed-size chunks from one shared pool, so a bucket
    // that fills up one frame and empties the next hands its room to the others.
    static constexpr uint32_t kChunkEntries = 16;
    static constexpr uint32_t kNoChunk = 0xffffffffu;
    struct Chunk {
        std::array<WaitEntry, kChunkEntries> items;
        uint32_t count = 0;
        uint32_t next = kNoChunk;
    };
    struct Bucket {
        uint32_t head = kNoChunk, tail = kNoChunk;  // every chunk but the tail is full
    };

    static constexpr int64_t kNoLength = INT64_MIN;  // no wait is this long
    static constexpr uint32_t kUsesForRing = 8;
    static constexpr uint64_t kIdleRunsBeforeRetire = 600;  // ten seconds at 60 frames a second
    static constexpr int kBucketShift = 12;                 // 4,096 us a bucket
    static constexpr std::size_t kBuckets = 128;            // half a second ahead

    void PushElsewhere(int64_t micros, const WaitEntry& e);
    Ring* RingFor(int64_t micros);
    void UseRing(std::size_t i) {
        hot = &rings[i];
        hotLength = hot->length;
    }
    static std::size_t Place(int64_t micros) {
        return static_cast<std::size_t>((static_cast<uint64_t>(micros) * 0x9E3779B97F4A7C15ull) >> 58);
    }
    void CollectRings(int64_t now, DueList& due);
    void PushToBucket(Bucket& b, const WaitEntry& e);
    void CollectBucket(Bucket& b, int64_t now, DueList& due);
    uint32_t TakeChunk();
    void FreeChunks(uint32_t first);

    int64_t hotLength = kNoLength;
    Ring* hot = nullptr;
    uint64_t runs = 0;  // CollectDue calls so far

    std::array<Ring, kMaxRings> rings;
    std::size_t ringCount = 0;
    std::array<Candidate, 64> candidates;

    std::array<Bucket, kBuckets> wheel;
    int64_t wheelCursor = 0;  // the bucket number the last CollectDue reached
    std::vector<Chunk> chunks;
    uint32_t freeChunks = kNoChunk;

    std::vector<WaitEntry> farWaits;  // a heap: earliest wake, then earliest start, on top
};

}  // namespace tf
