/*
 * Checks that integer draws stay below their upper bound while float draws may reach it, and that
 * equal seeds give equal streams.
 */
#include "engine/Random.h"
#include <gtest/gtest.h>

TEST(Random, IntRangeExcludesUpperBoundAndFloatIncludesBoth) {
    engine::Random r;
    r.seed(1);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        int v = r.range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawLow |= v == 3;
        sawHigh |= v == 6;
        float f = r.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range gives its lower bound: 5 to 2 yields 5.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}

TEST(Random, SameSeedSameStream) {
    engine::Random a, b;
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}
