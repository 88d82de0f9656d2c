/*
 * Checks the main window's hit tests. LeftPressAt and RightPressAt map a client point, the regions
 * and a DrillView to a Press of kind, bit and row, and ReleaseOver tells whether a release point
 * still lies on the region that was pressed. PageRegions sets only the marks and the three rows;
 * the other button rectangles come from a default-constructed MainRegions. ExpectPresses runs one
 * press function over a list of rectangles, probing one pixel inside each.
 */
#include "mainwnd/HitTest.h"

#include <gtest/gtest.h>

namespace {

// The regions of a page of three rows, with the marks placed as a full
// repaint places them.
MainRegions PageRegions()
{
    MainRegions rc;
    rc.m_rcSideAMark = {130, 0, 150, 15};
    rc.m_rcSideBMark = {400, 0, 420, 15};
    for (int k = 0; k < 3; ++k) {
        // Row k spans y = 30 + 50k to 42 + 50k, so rows 0, 1 and 2 start at 30, 80 and 130.
        rc.m_rcRowMark[k] = {2, 30 + 50 * k, 14, 42 + 50 * k};
        rc.m_rcRowNumber[k] = {16, 30 + 50 * k, 40, 42 + 50 * k};
    }
    return rc;
}

DrillView OpenList()
{
    DrillView v;
    // A file is open in LIST mode with side A asking, so the buttons that need a deck respond.
    v.bFileOpen = true;
    v.set.m_nDrillMode = 1;
    v.set.m_nPageSize = 3;
    v.set.m_nQuestionSide = 1;
    return v;
}

// The point lies one pixel inside the top-left corner, so it falls inside the rectangle even when
// its right and bottom edges are exclusive.
CPoint Inside(const CRect& rc) { return {rc.left + 1, rc.top + 1}; }

// A plain code press; row matters only for the row and page buttons.
Press Code(unsigned bit, int row = 0) { return {PressKind::kCode, bit, row}; }

struct PressCase {
    CRect region;
    Press expect;
};

// Taking the press function as a pointer lets the left-button and right-button tables share the
// loop.
void ExpectPresses(Press (*pressAt)(CPoint, const MainRegions&, const DrillView&), const MainRegions& rc,
                   const DrillView& v, std::initializer_list<PressCase> cases)
{
    for (const PressCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.region.left << "," << c.region.top);
        EXPECT_EQ(pressAt(Inside(c.region), rc, v), c.expect);
    }
}

TEST(HitTest, LeftPressFindsEachButton)
{
    const MainRegions rc = PageRegions();
    const DrillView v = OpenList();
    // A row mark yields its own kind rather than kCode; the page and row number buttons carry
    // their index in row, and a bar point off its thumb gives the bar's kind with bit 0.
    ExpectPresses(LeftPressAt, rc, v, {
        {rc.m_rcPrevButton, Code(kBitPrevButton)},
        {rc.m_rcPrevArrow, Code(kBitPrevArrow)},
        {rc.m_rcAnswerButton, Code(kBitAnswerButton)},
        {rc.m_rcNextButton, Code(kBitNextButton)},
        {rc.m_rcNextArrow, Code(kBitNextArrow)},
        {rc.m_rcSideAMark, Code(kBitSideAMark)},
        {rc.m_rcSideBMark, Code(kBitSideBMark)},
        {rc.m_rcNumberButton, Code(kBitNumberButton)},
        {rc.m_rcRowMark[1], {PressKind::kRowMark, kBitRowMark0 << 1, 1}},
        {rc.m_rcRowNumber[2], Code(kBitRowNumber0 << 2, 2)},
        {rc.m_rcFirstButton, Code(kBitFirstButton)},
        {rc.m_rcLastButton, Code(kBitLastButton)},
        {rc.m_rcRangePrevButton, {PressKind::kRangePrev, kBitRangePrevButton, 0}},
        {rc.m_rcRangeNextButton, {PressKind::kRangeNext, kBitRangeNextButton, 0}},
        {rc.m_rcRangeThumb, {PressKind::kRangeBar, kBitRangeThumb, 0}},
        {{100, 186, 164, 201}, {PressKind::kRangeBar, 0, 0}},
        {{400, 186, 585, 201}, {PressKind::kPositionBar, 0, 0}},
        {rc.m_rcModeButton, Code(kBitModeButton)},
        {rc.m_rcShuffleButton, Code(kBitShuffleButton)},
        {rc.m_rcPageButton[0], Code(kBitPageButton0)},
        {rc.m_rcPageButton[2], Code(kBitPageButton0 << 2, 2)},
        {rc.m_rcActionButton, Code(kBitActionButton)},
        {rc.m_rcSearchButton, Code(kBitSearchButton)},
        {rc.m_rcOpenButton, Code(kBitOpenButton)},
        {rc.m_rcEditButton, Code(kBitEditButton)},
        {rc.m_rcExitButton, Code(kBitExitButton)},
        {{300, 100, 310, 110}, {}},  // the text area, both sides shown
        {{600, 203, 610, 206}, {}},  // between the rows of buttons
    });
}

TEST(HitTest, LeftPressOnBarsAndTextAreaDependsOnTheState)
{
    const MainRegions rc = PageRegions();
    const CPoint thumb = Inside(rc.m_rcPositionThumb);
    const CPoint text{300, 100};
    DrillView v = OpenList();
    // While the position slider is hidden, its thumb's rectangle counts as bar, with no bit.
    EXPECT_EQ(LeftPressAt(thumb, rc, v), (Press{PressKind::kPositionBar, 0, 0}));  // slider hidden
    v.bPositionSlider = true;
    EXPECT_EQ(LeftPressAt(thumb, rc, v), (Press{PressKind::kPositionBar, kBitPositionThumb, 0}));
    v.set.m_bSelectionMode = 1;
    // Selection mode turns the position bar off entirely, and an open search list brings it back.
    EXPECT_EQ(LeftPressAt(thumb, rc, v), Press{});
    v.bSearchList = true;
    EXPECT_EQ(LeftPressAt(thumb, rc, v).kind, PressKind::kPositionBar);

    v = OpenList();
    v.set.m_bSingleA = 1;
    // With side A shown alone, the text area acts as the whole window; auto play or TEST mode
    // takes that away.
    EXPECT_EQ(LeftPressAt(text, rc, v), Code(kBitWholeWindow));
    v.bAutoPlay = true;
    EXPECT_EQ(LeftPressAt(text, rc, v), Press{});
    v.bAutoPlay = false;
    v.set.m_nDrillMode = 2;
    EXPECT_EQ(LeftPressAt(text, rc, v), Press{});

    v = OpenList();
    v.bFileOpen = false;  // without a file the range thumb is only a button
    EXPECT_EQ(LeftPressAt(Inside(rc.m_rcRangeThumb), rc, v), Code(kBitRangeThumb));
    // Without a file, the bar around the range thumb answers nothing.
    EXPECT_EQ(LeftPressAt({100, 190}, rc, v), Press{});
}

TEST(HitTest, SolidDisplayIsOneRegionForBothButtons)
{
    const MainRegions rc = PageRegions();
    DrillView v = OpenList();
    v.set.m_bSolid = 1;
    // In solid display, every point from (-11, -6) to (761, 248) is the whole window for both
    // buttons, and x = 762 is already outside.
    for (CPoint pt : {CPoint{-11, -6}, Inside(rc.m_rcNextButton), Inside(rc.m_rcExitButton), CPoint{761, 248}}) {
        SCOPED_TRACE(testing::Message() << pt.x << "," << pt.y);
        EXPECT_EQ(LeftPressAt(pt, rc, v), Code(kBitWholeWindow));
        EXPECT_EQ(RightPressAt(pt, rc, v), Code(kBitWholeWindow));
    }
    EXPECT_EQ(LeftPressAt({762, 100}, rc, v), Press{});
    // The last argument says whether solid display is on; without it the whole-window bit has no
    // area to release over.
    EXPECT_TRUE(ReleaseOver(kBitWholeWindow, {-11, 248}, rc, true));
    EXPECT_FALSE(ReleaseOver(kBitWholeWindow, {-11, 248}, rc, false));
}

TEST(HitTest, RightPressHasItsOwnRegions)
{
    const MainRegions rc = PageRegions();
    const DrillView v = OpenList();
    // A right press on the range thumb gives the bar's own bit, and on the position thumb the bar
    // kind with no bit.
    ExpectPresses(RightPressAt, rc, v, {
        {rc.m_rcRowNumber[0], Code(kBitRowNumber0)},
        {rc.m_rcPrevButton, Code(kBitPrevButton)},
        {rc.m_rcAnswerButton, Code(kBitAnswerButton)},
        {rc.m_rcSideBMark, Code(kBitSideBMark)},
        {rc.m_rcRowMark[2], {PressKind::kRowMark, kBitRowMark0 << 2, 2}},
        {{300, 100, 310, 110}, Code(kBitWholeWindow)},
        {rc.m_rcFirstButton, Code(kBitFirstButton)},
        {rc.m_rcRangePrevButton, Code(kBitRangePrevButton)},
        {rc.m_rcRangeThumb, Code(kBitRangeBar)},
        {rc.m_rcPositionThumb, {PressKind::kPositionBar, 0, 0}},
        {rc.m_rcModeButton, Code(kBitModeButton)},
        {rc.m_rcPageButton[1], Code(kBitPageButton0 << 1, 1)},
        {rc.m_rcEditButton, Code(kBitEditButton)},
        // No right-button function.
        {rc.m_rcPrevArrow, {}},
        {rc.m_rcNextButton, {}},
        {rc.m_rcNumberButton, {}},
        {rc.m_rcShuffleButton, {}},
        {rc.m_rcExitButton, {}},
    });
}

TEST(HitTest, ReleaseActsOnlyOverThePressedRegion)
{
    const MainRegions rc = PageRegions();
    // A release over any other region does not act, even another button.
    EXPECT_TRUE(ReleaseOver(kBitNextButton, Inside(rc.m_rcNextButton), rc, false));
    EXPECT_FALSE(ReleaseOver(kBitNextButton, Inside(rc.m_rcPrevButton), rc, false));
    EXPECT_TRUE(ReleaseOver(kBitRowMark0 << 1, Inside(rc.m_rcRowMark[1]), rc, false));
    EXPECT_FALSE(ReleaseOver(kBitRowMark0 << 1, Inside(rc.m_rcRowMark[0]), rc, false));
    EXPECT_TRUE(ReleaseOver(kBitPageButton0 << 2, Inside(rc.m_rcPageButton[2]), rc, false));
    // The range bar's bit counts a point on the bar off the thumb as over it, while bit 0 matches
    // nowhere.
    EXPECT_TRUE(ReleaseOver(kBitRangeBar, {150, 190}, rc, false));
    EXPECT_FALSE(ReleaseOver(0, {150, 190}, rc, false));
    EXPECT_FALSE(ReleaseOver(kBitSideAMark, {0, 0}, MainRegions{}, false));  // an empty mark is never hit
}

}  // namespace
