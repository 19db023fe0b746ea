#pragma once
#include <cstddef>
#include <new>
#include <vector>

namespace tf {

// Small blocks carved in the order they are asked for from large slabs, so that things made
// one after another (the routines and components of one scene) lie one after
// another in memory, and a pass over them in that order walks memory forward. A released
// block goes to the free list of its size (16-byte classes up to 4 KiB), and the next block
// of that size takes it; larger blocks come from the heap. Single-threaded: each thread that
// uses one has its own.
class SlabPool {
public:
    // Under AddressSanitizer every block comes from the heap, so that a block used after its
    // release is reported instead of silently reused.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kFromHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kFromHeap = true;
#else
    static constexpr bool kFromHeap = false;
#endif
#else
    static constexpr bool kFromHeap = false;
#endif

    SlabPool() = default;
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;
    // Blocks still handed out at the end (an object that outlives the pool) keep their memory.
    ~SlabPool();

    void* Allocate(std::size_t size);
    void Release(void* block, std::size_t size) noexcept;
    // Blocks handed out and not yet released.
    std::size_t LiveBlocks() const { return live; }

private:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kClasses = 256;
    static std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
    char* Carve(std::size_t bytes);
    void NewSlab();

    struct FreeBlock {
        FreeBlock* next;
    };
    struct Slab {
        void* memory;
        std::align_val_t alignment;
    };
    FreeBlock* heads[kClasses] = {};
    char* cursor = nullptr;
    char* end = nullptr;
    std::size_t nextSlab = std::size_t{64} << 10;
    std::vector<Slab> slabs;
    std::size_t live = 0;
};

}  // namespace tf
