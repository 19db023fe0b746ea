#include "engine/SlabPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace tf {
namespace {

struct Block {
    char* at;
    std::size_t size;
};

// Sizes in an order that leaves the cursor off a line before every size that is a whole
// number of lines, so that each such block has to skip ahead.
constexpr std::size_t kSizes[] = {16, 64, 48, 128, 80, 64, 32, 192, 96, 64, 8, 4000, 5000};

TEST(SlabPool, BlocksOfWholeLinesStartOnALineAndNoBlocksOverlap) {
    if (SlabPool::kFromHeap) GTEST_SKIP() << "blocks come from the heap in this build";
    SlabPool pool;
    std::vector<Block> blocks;
    for (int round = 0; round < 200; ++round) {
        for (std::size_t size : kSizes) {
            auto* b = static_cast<char*>(pool.Allocate(size));
            std::memset(b, round & 0xff, size);
            blocks.push_back({b, size});
        }
    }
    for (const Block& b : blocks) {
        if (b.size % 64 == 0) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(b.at) % 64, 0u) << b.size;
        }
    }
    // Every block still holds what was written into it last: none overlaps a later one.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const char expected = static_cast<char>((i / std::size(kSizes)) & 0xff);
        for (std::size_t k = 0; k < blocks[i].size; ++k) {
            if (blocks[i].at[k] != expected) {
                ADD_FAILURE() << "block " << i << " of " << blocks[i].size << " bytes overwritten";
                break;
            }
        }
    }
    EXPECT_EQ(pool.LiveBlocks(), blocks.size());
    for (const Block& b : blocks) pool.Release(b.at, b.size);
    EXPECT_EQ(pool.LiveBlocks(), 0u);
}

TEST(SlabPool, ARoomSkippedForAlignmentServesASmallBlockLater) {
    if (SlabPool::kFromHeap) GTEST_SKIP() << "blocks come from the heap in this build";
    SlabPool pool;
    char* first = static_cast<char*>(pool.Allocate(16));   // the cursor is 16 bytes into a line
    char* line = static_cast<char*>(pool.Allocate(64));    // skips 48 bytes
    char* small = static_cast<char*>(pool.Allocate(48));   // takes the room skipped
    EXPECT_EQ(small, first + 16);
    EXPECT_EQ(line, first + 64);
}

}  // namespace
}  // namespace tf
