#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tf {

// Whether a list of pointers holds one of them twice. Lists of up to 64 (a side of a battle)
// go through a small table on the stack, longer ones through a sorted copy.
template <class T>
bool HasRepeats(const std::vector<T*>& list) {
    constexpr std::size_t kSlots = 128, kShift = 64 - 7;
    if (list.size() > kSlots / 2) {
        std::vector<T*> sorted(list);
        std::sort(sorted.begin(), sorted.end());
        return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
    }
    std::array<const T*, kSlots> seen{};
    bool seenNull = false;
    for (const T* p : list) {
        if (!p) {
            if (seenNull) return true;
            seenNull = true;
            continue;
        }
        std::size_t i = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(p) * 0x9E3779B97F4A7C15ull) >> kShift);
        for (; seen[i]; i = (i + 1) % kSlots)
            if (seen[i] == p) return true;
        seen[i] = p;
    }
    return false;
}

}  // namespace tf
