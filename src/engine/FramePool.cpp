#include "engine/FramePool.h"

#include "engine/SlabPool.h"

namespace tf {
namespace {

// Frames of routines started one after another lie one after another, so a burst of resumes
// in start order walks memory forward.
SlabPool& Frames() {
    thread_local SlabPool frames;
    return frames;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) { return Frames().Allocate(size); }
void FramePool::Release(void* block, std::size_t size) noexcept { Frames().Release(block, size); }
std::size_t FramePool::LiveBlocks() { return Frames().LiveBlocks(); }

}  // namespace tf
