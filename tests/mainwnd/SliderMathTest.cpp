/*
 * These tests check the slider arithmetic. One part is the fill of the range and position bars
 * derived from a DrillView. The other is TrackRange and TrackPosition, which take a bar, an item
 * count, a third count of 3 or 1, a SliderState, an event and an x, and return the next state.
 * Calls with event 0 and x 0 just place the thumb. kSliderDown beside the thumb steps the value,
 * on it starts a drag that later calls follow, and kSliderUp ends the drag.
 */
#include "ViewCases.h"
#include "mainwnd/SliderMath.h"

#include <gtest/gtest.h>

namespace {

// 134 pixels wide: the full range fill reaches 133, and the thumb stops at left 158, six short of
// the right edge.
constexpr CRect kRangeBar{30, 186, 164, 201};
constexpr CRect kPositionBar{254, 186, 585, 201};

struct FillCase {
    const char* what;
    int count, start, end;
    int y, z;
};

TEST(SliderMath, RangeFillCoversTheSelectedRange)
{
    // A range of 1 to 50 of 100 items fills 0 to 66. A single item is one pixel wide wherever it
    // sits: item 50 covers 66 to 67.
    const FillCase cases[] = {
        {"a one-item list fills the bar", 1, 1, 1, 0, 133},
        {"a range from item 1 starts at the inner edge", 100, 1, 50, 0, 66},
        {"the whole list", 100, 1, 100, 0, 133},
        {"one item at the list's end is one pixel", 100, 100, 100, 132, 133},
        {"one item inside is one pixel", 100, 50, 50, 66, 67},
        {"item 1 alone is one pixel", 100, 1, 1, 0, 1},
        {"an empty deck has no fill", 0, 1, 0, 0, 0},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        DrillView v = OpenPage();
        v.nActiveCount = c.count;
        v.nStart = c.start;
        v.nEnd = c.end;
        const RangeFill f = RangeFillOf(v, kRangeBar.Width());
        EXPECT_EQ(f.nY, c.y);
        EXPECT_EQ(f.nZ, c.z);
    }
    DrillView closed = OpenPage();
    // Clearing bTitle leaves no fill even though the range still covers all 100 items.
    closed.bTitle = 0;
    EXPECT_EQ(RangeFillOf(closed, 134).nZ, 0);
}

TEST(SliderMath, PositionFillCountsTheItemsBefore)
{
    DrillView v = OpenPage();
    EXPECT_EQ(PositionFillWidth(v, 331), 0);
    // nPos 51 with nStart 1 leaves 50 items before the page.
    v.nPos = 51;
    EXPECT_EQ(PositionFillWidth(v, 331), 169);  // 329 x 50 / 97 in LIST
    v.set.m_nDrillMode = 2;
    EXPECT_EQ(PositionFillWidth(v, 331), 164);  // 329 x 50 / 100
    v.nCircleRows = 7;                          // a finished page counts its rows
    EXPECT_EQ(PositionFillWidth(v, 331), 174);
    v.set.m_bLinePareA = 1;                     // line memorization counts one line
    EXPECT_EQ(PositionFillWidth(v, 331), 167);
    // With m_bRandom set, the count comes from nOrderPos: 329 x 99 / 100 gives 325.
    v.set.m_bRandom = 1;
    v.nOrderPos = 99;
    v.nCircleRows = 0;
    EXPECT_EQ(PositionFillWidth(v, 331), 325);
    v.set.m_bSelectionMode = 1;
    EXPECT_EQ(PositionFillWidth(v, 331), 0);
    v.set.m_bSelectionMode = 0;
    v.nEnd = 0;
    EXPECT_EQ(PositionFillWidth(v, 331), 0);  // an empty range
}

TEST(SliderMath, PositionFillOfAWholeRangeOnOnePageIsFull)
{
    DrillView v = OpenPage();
    // A range of 3 items on a page of 3 is all one page, so the fill takes the full 329.
    v.nEnd = 3;
    EXPECT_EQ(PositionFillWidth(v, 331), 329);
}

// Thumb left comes second so callers can omit dragging and grab, which SliderState holds before
// it.
SliderState At(int value, int thumbLeft = 0, int dragging = 0, int grab = 0)
{
    return {value, dragging, grab, thumbLeft};
}

TEST(SliderMath, RangeThumbFollowsTheSelection)
{
    // Value 1 puts the thumb at the bar's left, 30, and value 2 at 32. For 100 items the top value
    // is 98, at 158; with 4 items value 2 is already the top.
    EXPECT_EQ(TrackRange(kRangeBar, 100, 3, At(1), 0, 0).nThumbLeft, 30);
    EXPECT_EQ(TrackRange(kRangeBar, 100, 3, At(2), 0, 0).nThumbLeft, 32);
    const int far = TrackRange(kRangeBar, 100, 3, At(98), 0, 0).nThumbLeft;
    EXPECT_EQ(far, 158);
    EXPECT_EQ(RangeThumbRight(kRangeBar, far) - far, 6);  // cut at the bar's end
    EXPECT_EQ(TrackRange(kRangeBar, 4, 3, At(2), 0, 0).nThumbLeft, 158);
    EXPECT_EQ(TrackRange(kRangeBar, 1, 3, At(1), 0, 0).nThumbLeft, 30);  // one item
    EXPECT_EQ(TrackRange(kRangeBar, 0, 3, At(1), 0, 0).nThumbLeft, 30);
}

TEST(SliderMath, ClicksBesideTheThumbStepByTenWithinTheList)
{
    struct Case {
        int value, x, count;
        int expect;
    } cases[] = {{5, 31, 100, 1}, {15, 31, 100, 5}, {90, 163, 100, 98}, {50, 163, 100, 60}, {1, 163, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " x " << c.x);
        const SliderState s = TrackRange(kRangeBar, c.count, 3, At(c.value, 90), kSliderDown, c.x);
        EXPECT_EQ(s.nValue, c.expect);
        EXPECT_EQ(s.nThumbLeft, 90);  // placed by the repaint that follows
        EXPECT_EQ(s.bDragging, 0);
    }
}

TEST(SliderMath, DraggingTheRangeThumbMapsPixelsToTheSelection)
{
    // Pressing at 96 on a thumb at 94 starts a drag with grab 2. Later moves subtract the grab
    // before mapping x to a value.
    SliderState s = TrackRange(kRangeBar, 100, 3, At(50, 94), kSliderDown, 96);
    ASSERT_EQ(s.bDragging, 1);
    EXPECT_EQ(s.nGrab, 2);
    s = TrackRange(kRangeBar, 100, 3, s, 0, 2 + 30 + 64);
    EXPECT_EQ(s.nValue, 50);  // 64 / 128 x 98 + 1
    EXPECT_EQ(s.nThumbLeft, 94);
    // Values clamp to 1 and 98 and the thumb to 30 and 158, however far the pointer leaves the
    // bar.
    s = TrackRange(kRangeBar, 100, 3, s, 0, 400);
    EXPECT_EQ(s.nValue, 98);
    EXPECT_EQ(s.nThumbLeft, 158);  // kept on the bar
    s = TrackRange(kRangeBar, 100, 3, s, 0, -50);
    EXPECT_EQ(s.nValue, 1);
    EXPECT_EQ(s.nThumbLeft, 30);
    s = TrackRange(kRangeBar, 100, 3, s, kSliderUp, -50);
    EXPECT_EQ(s.bDragging, 0);
}

TEST(SliderMath, PositionThumbAndSteps)
{
    // The position thumb ends at 570, 15 short of the bar's right edge at 585. With a third count
    // of 3, value 98 reaches it; with 1, value 100 does.
    EXPECT_EQ(TrackPosition(kPositionBar, 100, 3, At(98), 0, 0).nThumbLeft, 570);
    EXPECT_EQ(TrackPosition(kPositionBar, 100, 3, At(1), 0, 0).nThumbLeft, 254);
    // Learning counts single items: the last item reaches the far end.
    EXPECT_EQ(TrackPosition(kPositionBar, 100, 1, At(100), 0, 0).nThumbLeft, 570);
    EXPECT_EQ(TrackPosition(kPositionBar, 100, 1, At(99), 0, 0).nThumbLeft, 566);
    EXPECT_EQ(TrackPosition(kPositionBar, 1, 3, At(1), 0, 0).nThumbLeft, 254);
    // Clicks step by ten and clamp: 95 gives 98 and 4 gives 1. With no items the value stays 1.
    EXPECT_EQ(TrackPosition(kPositionBar, 100, 3, At(95, 400), kSliderDown, 500).nValue, 98);
    EXPECT_EQ(TrackPosition(kPositionBar, 100, 3, At(4, 400), kSliderDown, 300).nValue, 1);
    EXPECT_EQ(TrackPosition(kPositionBar, 0, 3, At(1, 254), kSliderDown, 500).nValue, 1);
    SliderState s = TrackPosition(kPositionBar, 100, 1, At(10, 300), kSliderDown, 305);
    ASSERT_EQ(s.bDragging, 1);
    s = TrackPosition(kPositionBar, 100, 1, s, 0, 5 + 254 + 158);
    EXPECT_EQ(s.nValue, 51);  // 158 / 316 x 100 + 1
}

TEST(SliderMath, PositionValueIsThePlaceInTheRange)
{
    DrillView v = OpenPage();
    v.nStart = 10;
    v.nPos = 12;
    // Outside random order the value is nPos - nStart + 1, here 12 - 10 + 1 = 3. In random order
    // it is nOrderPos + 1, here 7.
    EXPECT_EQ(PositionValue(v), 3);
    v.set.m_bRandom = 1;
    v.nOrderPos = 6;
    EXPECT_EQ(PositionValue(v), 7);
}

}  // namespace
