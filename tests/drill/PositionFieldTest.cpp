/*
 * Tests of the position field's two free functions. ParseTypedNumber gives the kept text and its
 * value, and JumpTarget clamps a jump so that a full page still fits.
 */
#include "drill/PositionField.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct TypedCase {
    const char* text;
    const char* kept;
    int value;
};

TEST(PositionField, LeadingZerosVanishAndTheValueIsRead)
{
    // Text made only of zeros is kept as empty. A non-digit makes the value 0 but keeps the text,
    // and a number too big for int gives INT_MAX.
    const TypedCase cases[] = {
        {"0", "", 0},          {"007", "7", 7},     {"", "", 0},      {"120", "120", 120},
        {"00", "", 0},         {"7a", "7a", 0},     {"99999999999", "99999999999", INT_MAX},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.text);
        const TypedNumber t = ParseTypedNumber(c.text);
        EXPECT_EQ(t.strText, c.kept);
        EXPECT_EQ(t.nValue, c.value);
    }
}

TEST(PositionField, AJumpNearTheEndShowsTheLastFullPage)
{
    EXPECT_EQ(JumpTarget(7, 3, 100), 7);
    EXPECT_EQ(JumpTarget(98, 3, 100), 98);
    // With pages of 3 and 100 items, 99 becomes 98, so the page shows 98 to 100 in full.
    EXPECT_EQ(JumpTarget(99, 3, 100), 98);
    EXPECT_EQ(JumpTarget(2, 3, 2), 1);  // the page holds the whole list
}

}  // namespace
