#include "engine/FramePool.h"

#include <cstdint>
#include <new>
#include <vector>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace tf {
namespace {

// Frames are carved in the order they are asked for from large slabs, so routines started
// one after another lie one after another in memory and a burst of resumes in start order
// walks it forward. A released frame goes to the free list of its size, and the next frame
// of that size takes it.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 256;  // blocks up to 4 KiB are pooled
constexpr std::size_t kFirstSlab = std::size_t{64} << 10;
constexpr std::size_t kLargeSlab = std::size_t{2} << 20;

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    FreeBlock* heads[kClasses] = {};
    char* cursor = nullptr;
    char* end = nullptr;
    std::size_t nextSlab = kFirstSlab;
    struct Slab {
        void* memory;
        std::align_val_t alignment;
    };
    std::vector<Slab> slabs;
    std::size_t live = 0;
    ~Lists() {
        // Frames still alive at thread exit (a world that outlives it) keep their memory.
        if (live != 0) return;
        for (const Slab& s : slabs) ::operator delete(s.memory, s.alignment);
    }

    char* Carve(std::size_t bytes) {
        if (static_cast<std::size_t>(end - cursor) < bytes) NewSlab();
        char* b = cursor;
        cursor += bytes;
        return b;
    }
    void NewSlab() {
        const std::size_t size = nextSlab;
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_HUGEPAGE)
        // A large slab on a huge page of its own: fewer address translations per resume.
        const std::align_val_t alignment{size >= kLargeSlab ? kLargeSlab : 64};
        void* s = ::operator new(size, alignment);
        if (size >= kLargeSlab) madvise(s, size, MADV_HUGEPAGE);
#else
        const std::align_val_t alignment{64};
        void* s = ::operator new(size, alignment);
#endif
        slabs.push_back({s, alignment});
        cursor = static_cast<char*>(s);
        end = cursor + size;
        if (nextSlab < kLargeSlab) nextSlab *= 2;
    }
};

Lists& PoolLists() {
    thread_local Lists lists;
    return lists;
}

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

}  // namespace

void* FramePool::Allocate(std::size_t size) {
    Lists& l = PoolLists();
    ++l.live;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (FreeBlock* b = l.heads[c]) {
        l.heads[c] = b->next;
        return b;
    }
    return l.Carve((c + 1) * kGranule);
}

void FramePool::Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    Lists& l = PoolLists();
    --l.live;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = l.heads[c];
    l.heads[c] = b;
}

std::size_t FramePool::LiveBlocks() { return PoolLists().live; }

}  // namespace tf
