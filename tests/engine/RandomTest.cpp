/*
 * Checks the promises that callers of Random rely on: the bounds of its ranges, the same numbers
 * for the same seed, and scripted draws that are handed out before generated ones. The seeds are
 * fixed, so each run sees the same draws and a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Random.h"

namespace tf {
namespace {

TEST(RandomTest, IntRangeExcludesItsUpperBoundAndFloatRangeStaysInsideBothEnds) {
    struct Case {
        int lo, hi;
    };
    Random random(42);
    for (const Case c : {Case{0, 3}, Case{-1800, -1080}, Case{1, 11}}) {
        // The widest case, -1800 to -1080, holds 720 values, so 20000 draws give each about 28
        // chances to turn up.
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            const int v = random.Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo));  // every value below the bound comes up
    }
    // Both start outside the range on the wrong side, so the first draw replaces them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Range(0.01f, 0.1f);
        ASSERT_GE(v, 0.01f);
        ASSERT_LE(v, 0.1f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.011f);
    EXPECT_GT(hi, 0.099f);
    // An empty range gives its lower bound, the one case here in which an int draw equals its
    // upper bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5.f, 5.f), 5.f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(7), b(7), c(8);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 50; ++i) {
        sa.push_back(a.Range(0, 1000));
        sb.push_back(b.Range(0, 1000));
        sc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    a.Seed(7);
    // Seeding again starts the sequence over, however many numbers were drawn before.
    EXPECT_EQ(a.Range(0, 1000), sa[0]);
}

TEST(RandomTest, ScriptedDrawsComeFirstAndLeaveTheSequenceAlone) {
    Random plain(3), scripted(3);
    // Scripted values are returned as they stand, not scaled into the range: 1.6 from 0 to 10
    // gives 1.6.
    scripted.Script({1.6, 3});
    EXPECT_EQ(scripted.Range(0.f, 10.f), 1.6f);
    EXPECT_EQ(scripted.Range(0, 10), 3);
    EXPECT_EQ(scripted.ScriptedLeft(), 0u);
    EXPECT_EQ(scripted.DrawCount(), 2u);
    // Scripted draws raise DrawCount but do not advance the generator, so these match a fresh
    // Random with the same seed from its first number on.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scripted.Range(0, 1000), plain.Range(0, 1000));
}

}  // namespace
}  // namespace tf
