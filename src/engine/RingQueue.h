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
    // The i-th entry from the front (i < Size()).
    const T& At(std::size_t i) const { return items[(head + i) & mask]; }
    void Pop() { ++head; }
    // Pops from the front while `keep` holds for it, handing each to `take`.
    template <class Keep, class Take>
    void PopWhile(Keep keep, Take take) {
        const T* data = items.data();
        std::size_t h = head;
        const std::size_t t = tail, m = mask;
        while (h != t && keep(data[h & m])) take(data[h++ & m]);
        head = h;
    }
    // Calls `f` on every entry, front to back.
    template <class F>
    void ForEach(F f) {
        for (std::size_t i = head; i != tail; ++i) f(items[i & mask]);
    }
    void Push(const T& v) {
        if (tail - head == capacity) Grow();
        items[tail & mask] = v;
        ++tail;
    }
    void Clear() { head = tail = 0; }

private:
    void Grow() {
        const std::size_t cap = capacity ? capacity * 2 : 16;
        std::vector<T> next(cap);
        for (std::size_t i = 0; i < Size(); ++i) next[i] = items[(head + i) & mask];
        tail = Size();
        head = 0;
        items.swap(next);
        mask = cap - 1;
        capacity = cap;
    }
    std::vector<T> items;
    std::size_t head = 0, tail = 0, mask = 0, capacity = 0;
};

}  // namespace tf
