#pragma once
#include <cstddef>
#include <vector>

namespace tf {

// FIFO on a power-of-two ring: pushing and popping never touch the heap once the
// ring has grown to its working size.
template <class T>
class RingQueue {
public:
    bool Empty() const { return head == tail; }
    std::size_t Size() const { return tail - head; }
    T& Front() { return items[head & mask]; }
    void Pop() { ++head; }
    void Push(const T& v) {
        if (Size() == items.size()) Grow();
        items[tail & mask] = v;
        ++tail;
    }
    void Clear() { head = tail = 0; }

private:
    void Grow() {
        std::size_t cap = items.empty() ? 16 : items.size() * 2;
        std::vector<T> next(cap);
        for (std::size_t i = 0; i < Size(); ++i) next[i] = items[(head + i) & mask];
        tail = Size();
        head = 0;
        items.swap(next);
        mask = cap - 1;
    }
    std::vector<T> items;
    std::size_t head = 0, tail = 0, mask = 0;
};

}  // namespace tf
