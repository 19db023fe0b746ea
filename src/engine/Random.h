#pragma once
#include <cstdint>
#include <deque>

namespace tf {

// The engine's random ranges on a seedable, platform-independent generator (PCG32).
// Range(int a, int b) draws from a..b-1; Range(float a, float b) from a..b, both ends
// included. Tests can script the next results: each draw takes the next scripted value
// as it is (an int draw truncates it), so a rule that needs 1.6 then 3 gets exactly that.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.f, 1.f); }

    void Script(std::initializer_list<double> values) { scripted.insert(scripted.end(), values); }
    void ClearScript() { scripted.clear(); }
    std::size_t ScriptedLeft() const { return scripted.size(); }
    uint64_t DrawCount() const { return draws; }

    uint32_t NextU32();

private:
    uint64_t state = 0, inc = 0;
    uint64_t draws = 0;
    std::deque<double> scripted;
};

}  // namespace tf
