#include "engine/SlabPool.h"

#include <cstdint>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace tf {

namespace {
constexpr std::size_t kLargeSlab = std::size_t{2} << 20;
}  // namespace

SlabPool::~SlabPool() {
    if (live != 0) return;
    for (const Slab& s : slabs) ::operator delete(s.memory, s.alignment);
}

void* SlabPool::Allocate(std::size_t size) {
    ++live;
    const std::size_t c = ClassOf(size);
    if (kFromHeap || c >= kClasses) return ::operator new(size);
    if (FreeBlock* b = heads[c]) {
        heads[c] = b->next;
        return b;
    }
    return Carve((c + 1) * kGranule);
}

void SlabPool::Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    --live;
    const std::size_t c = ClassOf(size);
    if (kFromHeap || c >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = heads[c];
    heads[c] = b;
}

// A block of a whole number of cache lines starts on a line (a routine's frame of 64 bytes is
// then one line to a resume, not two); the room skipped goes to the free list of its size.
// Other blocks are carved tight.
char* SlabPool::Carve(std::size_t bytes) {
    constexpr std::size_t kLine = 64;
    const std::size_t into = reinterpret_cast<uintptr_t>(cursor) & (kLine - 1);
    if (into != 0 && bytes % kLine == 0) {
        const std::size_t gap = kLine - into;
        if (static_cast<std::size_t>(end - cursor) >= gap) {
            auto* b = reinterpret_cast<FreeBlock*>(cursor);
            b->next = heads[ClassOf(gap)];
            heads[ClassOf(gap)] = b;
            cursor += gap;
        }
    }
    if (static_cast<std::size_t>(end - cursor) < bytes) NewSlab();
    char* b = cursor;
    cursor += bytes;
    return b;
}

void SlabPool::NewSlab() {
    const std::size_t size = nextSlab;
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_HUGEPAGE)
    // A large slab on a huge page of its own: fewer address translations per pass.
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

}  // namespace tf
