/*
 * Checks the bounds, repeatability and shuffling of the random number helpers, using fixed seeds
 * so that each run draws the same numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/Rng.h"

namespace {

TEST(Random, RangesExcludeTheIntegerMaximumAndIncludeTheFloatOne) {
    Rng rng(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = rng.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = rng.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // All of 0, 1 and 2 must turn up within 2000 draws.
    EXPECT_EQ(seen.size(), 3u);
    // Empty and reversed ranges return the lower argument.
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 2), 5);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Rng a(42), b(42), c(43);
    std::vector<int> va, vb, vc;
    // Interleaved draws also show that generators share no state.
    for (int i = 0; i < 16; ++i) {
        va.push_back(a.Range(0, 1000));
        vb.push_back(b.Range(0, 1000));
        vc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
}

TEST(Random, ShuffleKeepsTheElements) {
    Random::InitState(3);
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    Random::Shuffle(list);
    // A multiset ignores order but reveals a lost or doubled element.
    std::multiset<int> after(list.begin(), list.end());
    EXPECT_EQ(after, (std::multiset<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
