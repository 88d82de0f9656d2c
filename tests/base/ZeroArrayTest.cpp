/*
 * Checks that a large ZeroArray reads as zero, that Swap hands all of its storage to an empty
 * array, and that destruction runs ~Counted only on the slots indexed so far.
 */
#include "base/ZeroArray.h"

#include <gtest/gtest.h>

namespace {

int g_destroyed = 0;
int g_visited = 0;

// Valid as all-zero bytes; counts how many were destroyed and with a value.
struct Counted {
    int value;
    ~Counted()
    {
        ++g_visited;
        g_destroyed += value != 0;
    }
};

} // namespace

TEST(ZeroArray, StartsZeroAndDestroysOnlyTheSlotsHandedOut)
{
    g_destroyed = g_visited = 0;
    {
        ZeroArray<Counted> a(1000000);
        EXPECT_EQ(a[999].value, 0);
        a[3].value = 7;
        a[10].value = 8;
        ZeroArray<Counted> b;
        b.Swap(a);
        EXPECT_FALSE(a.Allocated());
        EXPECT_EQ(b.Size(), 1000000u);
    }
    EXPECT_EQ(g_destroyed, 2);
    // a[999] was only read, yet it sets the bound: slots 0 to 999 are destroyed, which makes 1000,
    // and only slots 3 and 10 hold a value.
    EXPECT_EQ(g_visited, 1000) << "slots up to the highest one written, not the whole array";
}
