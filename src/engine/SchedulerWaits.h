#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>


namespace tf {

// A routine's wait: when it ends, and the routine's rank (its place in start order).
struct WaitEntry {
    int64_t wake;
    uint32_t rank;
};

// The routines due in one frame: a bit for each rank, so that they come out in start order
// however they went in, without sorting.
class DueRanks {
public:
    // Room for ranks below `ranks`.
    void Cover(std::size_t ranks) {
        const std::size_t need = (ranks + 63) / 64;
        if (words.size() < need) words.resize(std::max(need, 2 * words.size()), 0);
    }
    void Add(uint32_t rank) { words[rank >> 6] |= uint64_t{1} << (rank & 63); }
    // Writes the ranks added since the last call (all below `ranks`) to `out` in increasing
    // order, forgets them, and says how many there were.
    std::size_t TakeInOrder(uint32_t* out, std::size_t ranks) {
        std::size_t n = 0;
        const std::size_t used = (ranks + 63) / 64;
        for (std::size_t w = 0; w < used; ++w) {
            uint64_t bits = words[w];
            if (!bits) continue;
            words[w] = 0;
            const uint32_t base = static_cast<uint32_t>(w * 64);
            do {
                out[n++] = base + static_cast<uint32_t>(std::countr_zero(bits));
                bits &= bits - 1;
            } while (bits);
        }
        return n;
    }

private:
    std::vector<uint64_t> words;
};

// Where routines wait game time until their wake.
// - Waits that end within half a second (a unit's 0.1 s tick, a random pause, a swing) go to
//   a timing wheel of 4 ms buckets, each a list that is read whole once its span has passed.
// - Longer ones of the few lengths used again and again each get a FIFO ring: waits of one
//   length fall due in the order they began, so finding the due ones costs nothing for the
//   routines still waiting. A ring left unused for a while is handed to another length, so
//   their number stays bounded however many lengths a session sees. The other long waits go
//   to a heap ordered by wake time.
// Rings and wheel buckets are lists of chunks from one pool sized by the number of routines,
// so however the waits spread over them, once a world has run a while waiting allocates nothing.
class WaitQueues {
public:
    static constexpr std::size_t kMaxRings = 16;

    WaitQueues();

    // A wait of `micros` (> 0) by the routine of `rank`, which ends at `wake`. Inline: every
    // wait of every routine comes through here.
    [[gnu::always_inline]] void Push(int64_t micros, int64_t wake, uint32_t rank) {
        const int64_t bucket = wake >> kBucketShift;
        if (bucket - wheelCursor < static_cast<int64_t>(kBuckets)) {
            Bucket& b = wheel[static_cast<std::size_t>(bucket) & (kBuckets - 1)];
            const auto offset = static_cast<uint32_t>(wake & (kBucketSpan - 1));
            Chunk& t = chunks[b.tail];  // an empty bucket's is kFullChunk
            if (t.count < kNearPerChunk) {
                t.near[t.count++] = {rank, offset};
                return;
            }
            AppendToNewChunk(b, rank, offset);  // by value: nothing goes through memory on the way
            return;
        }
        PushFar(micros, wake, rank);
    }
    // Room for the waits of `routines` routines (each waits once at a time): every chunk
    // but the last of a list is full, and a ring's first may be partly read.
    void Reserve(std::size_t routines) {
        const std::size_t need = routines / kFarPerChunk + kBuckets + 2 * kMaxRings + 2;
        if (chunks.capacity() < need) chunks.reserve(need + need / 2);
    }
    // Adds every wait due at `now` to `due` and forgets it. Called once per frame.
    void CollectDue(int64_t now, DueRanks& due);
    // Gives every wait the rank `newRanks[rank]`.
    void Renumber(const std::vector<uint32_t>& newRanks);

    // Wait lengths that have a ring of their own right now (at most kMaxRings).
    std::size_t RingCount() const { return ringCount; }

private:
    static constexpr int kBucketShift = 12;  // 4,096 us a bucket
    static constexpr int64_t kBucketSpan = int64_t{1} << kBucketShift;
    static constexpr std::size_t kBuckets = 128;  // half a second ahead
    // A wait in the wheel: its routine, and its wake as the microseconds into its bucket.
    struct NearWait {
        uint32_t rank;
        uint32_t offset;
    };
    static constexpr uint32_t kNearPerChunk = 31;
    static constexpr uint32_t kFarPerChunk = 15;
    static constexpr uint32_t kNoChunk = 0xffffffffu;
    // Four cache lines: the wheel's waits, or a ring's.
    struct alignas(64) Chunk {
        uint32_t count = 0;
        uint32_t next = kNoChunk;
        union {
            std::array<NearWait, kNearPerChunk> near;
            std::array<WaitEntry, kFarPerChunk> far;
        };
    };
    // Chunks in order, every one but the tail full.
    struct ChunkList {
        uint32_t head = kNoChunk, tail = kNoChunk;
    };
    // A wait length with a ring of its own: a list read from the front.
    struct Ring {
        int64_t length = 0;
        uint64_t lastPush = 0;  // the CollectDue count at its last wait
        ChunkList list;
        uint32_t read = 0;  // the entries of the head chunk before this are gone
        bool Empty() const { return list.head == kNoChunk; }
    };
    // A length's place in a small table: its ring, or the uses counted while it has none
    // (a length that lands on a taken place just restarts the count).
    struct Candidate {
        int64_t length = -1;
        uint32_t uses = 0;
        uint32_t ring = 0;  // 1 + the ring's index, 0 for none
    };
    // The first chunk is never handed out and always reads as full: the tail of every empty
    // bucket, so that a wait tests only whether the tail has room.
    static constexpr uint32_t kFullChunk = 0;
    // A wheel bucket is a list too, so a bucket that fills up one frame and empties the
    // next hands its room to the others.
    struct Bucket {
        uint32_t head = kNoChunk, tail = kFullChunk;
    };

    static constexpr uint32_t kUsesForRing = 8;
    static constexpr uint64_t kIdleRunsBeforeRetire = 600;  // ten seconds at 60 frames a second

    void PushFar(int64_t micros, int64_t wake, uint32_t rank);
    Ring* RingFor(int64_t micros);
    static std::size_t Place(int64_t micros) {
        return static_cast<std::size_t>((static_cast<uint64_t>(micros) * 0x9E3779B97F4A7C15ull) >> 58);
    }
    void CollectRings(int64_t now, DueRanks& due);
    void CollectRing(Ring& r, int64_t now, DueRanks& due);
    void AppendFar(ChunkList& l, const WaitEntry& e);
    void AppendToNewChunk(Bucket& b, uint32_t rank, uint32_t offset);
    void CollectBucket(Bucket& b, int64_t bucket, int64_t now, DueRanks& due);
    uint32_t TakeChunk();
    void FreeChunks(uint32_t first, uint32_t last);  // a list from `first` through `last`

    uint64_t runs = 0;  // CollectDue calls so far

    std::array<Bucket, kBuckets> wheel;
    int64_t wheelCursor = 0;  // the bucket number the last CollectDue reached
    std::vector<Chunk> chunks;
    uint32_t freeChunks = kNoChunk;

    std::array<Ring, kMaxRings> rings;
    std::size_t ringCount = 0;
    std::array<Candidate, 64> candidates;

    std::vector<WaitEntry> farWaits;  // a heap, the earliest wake on top
};

}  // namespace tf
