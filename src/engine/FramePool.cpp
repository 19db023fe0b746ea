#include "engine/FramePool.h"

#include <new>
#include <vector>

namespace tf {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // blocks up to 4 KiB are pooled

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    FreeBlock* heads[kClasses] = {};
    std::size_t live = 0;
    ~Lists() {
        for (auto& head : heads) {
            while (head) {
                FreeBlock* n = head->next;
                ::operator delete(head);
                head = n;
            }
        }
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
    return ::operator new((c + 1) * kGranule);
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
