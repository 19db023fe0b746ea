#pragma once
#include <cstddef>

namespace tf {

// Size-class free lists for coroutine frames. Frames of one routine function have
// one size, so after warm-up starting a routine reuses a block instead of asking
// the heap. Single-threaded like the rest of the game; each thread has its own lists.
class FramePool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;
    // Blocks handed out and not yet released (for leak tests).
    static std::size_t LiveBlocks();
};

}  // namespace tf
