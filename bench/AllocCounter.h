#pragma once
#include <cstdint>

namespace bench {

// Heap allocations made through the global operator new since the program started
// (the bench binary replaces operator new to count them).
uint64_t AllocationCount();

}  // namespace bench
