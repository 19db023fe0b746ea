#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#ifdef TENFOLD_MIMALLOC
#include <mimalloc.h>
#endif

namespace tf {
namespace {

// The native programs link mimalloc ahead of the C library so that it takes every malloc of
// the process; linked after it, or dropped by the linker, it would silently take none.
TEST(Allocator, MallocAndNewComeFromMimallocWhereTheBuildLinksIt) {
#ifdef TENFOLD_MIMALLOC
    void* block = std::malloc(48);
    auto object = std::make_unique<std::string>(100, 'x');  // new, and the string's own room
    EXPECT_TRUE(mi_is_in_heap_region(block));
    EXPECT_TRUE(mi_is_in_heap_region(object.get()));
    EXPECT_TRUE(mi_is_in_heap_region(object->data()));
    std::free(block);
#else
    GTEST_SKIP() << "this build keeps the C library's malloc";
#endif
}

}  // namespace
}  // namespace tf
