/*
 * Pins Random to a fixed sequence from seed 1, and checks Below against one Next draw.
 */
#include "base/Random.h"

#include <gtest/gtest.h>

TEST(Random, FollowsTheFixedSequence)
{
    Random r(1);
    const int expect[] = {41, 18467, 6334, 26500, 19169, 15724};
    for (int e : expect)
        EXPECT_EQ(r.Next(), e);
}

TEST(Random, BelowScalesOneDrawIntoTheRange)
{
    Random a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        const int draw = b.Next();
        const int r = a.Below(10);
        // For example, a draw of 18467 gives 184670 / 32768, which is 5.
        EXPECT_EQ(r, draw * 10 / 32768);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 10);
    }
}
