/*
 * Checks the hover table: a fixed list of HoverRegion entries, each with its own bit and a face
 * function that picks the image for a given view and hover state. ActiveHoverRegion decides which
 * entry is lit from the pointer, the held left-button bit and the held right-button bit.
 * HoverRegionOfBit looks an entry up by bit and returns null for regions with no hover. The
 * rectangles are mostly those of a default-constructed MainRegions.
 */
#include "ViewCases.h"
#include "mainwnd/HoverTable.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

namespace {

CPoint Inside(const CRect& rc) { return {rc.left + 1, rc.top + 1}; }

unsigned LitBit(const MainRegions& r, const DrillView& v, CPoint pt, int pressed = 0, int rightPressed = 0)
{
    // The bit of the lit entry, or 0 when nothing lights up.
    const HoverRegion* p = ActiveHoverRegion(r, v, pt, pressed, rightPressed);
    return p ? p->nBit : 0;
}

TEST(HoverTable, HoldsTheTwentyFiveRegionsInOrder)
{
    const auto regions = HoverRegions();
    ASSERT_EQ(regions.size(), 25u);
    EXPECT_EQ(regions.front().nBit, kBitRangePrevButton);
    EXPECT_EQ(regions[8].nBit, kBitRowMark0);
    EXPECT_EQ(regions.back().nBit, kBitExitButton);
    unsigned all = 0;
    for (const HoverRegion& h : regions) {
        // ORing each bit into all catches any bit that two entries share.
        EXPECT_EQ(all & h.nBit, 0u) << "bit twice";
        all |= h.nBit;
    }
}

TEST(HoverTable, ThePointerLightsTheRegionUnderIt)
{
    MainRegions r;
    r.m_rcRowMark[0] = {25, 52, 40, 67};
    r.m_rcSideAMark = {159, 0, 174, 15};
    const DrillView v = OpenPage();
    EXPECT_EQ(LitBit(r, v, Inside(r.m_rcExitButton)), kBitExitButton);
    EXPECT_EQ(LitBit(r, v, Inside(r.m_rcRowMark[0])), kBitRowMark0);
    EXPECT_EQ(LitBit(r, v, Inside(r.m_rcSideAMark)), kBitSideAMark);
    EXPECT_EQ(LitBit(r, v, {400, 100}), 0u);          // the entry area has no hover
    EXPECT_EQ(LitBit(r, v, Inside(r.m_rcNextButton)), 0u);  // nor has NEXT
    DrillView closed = v;
    closed.bFileOpen = 0;
    // With no file open, the side mark does not light; with no filled rows, neither does row 0's
    // mark.
    EXPECT_EQ(LitBit(r, closed, Inside(r.m_rcSideAMark)), 0u);
    DrillView oneRow = v;
    oneRow.nShown = 0;
    EXPECT_EQ(LitBit(r, oneRow, Inside(r.m_rcRowMark[0])), 0u);
}

TEST(HoverTable, APressedRegionStaysLitWhereverThePointerGoes)
{
    MainRegions r;
    const DrillView v = OpenPage();
    // A held left button keeps its region lit even with the pointer over the entry area.
    EXPECT_EQ(LitBit(r, v, {400, 100}, kBitOpenButton), kBitOpenButton);
    // While a button is held, nothing else lights up under the pointer.
    EXPECT_EQ(LitBit(r, v, Inside(r.m_rcExitButton), kBitOpenButton), kBitOpenButton);
    // A right-held OPEN lights nothing, since OPEN does not answer the right button.
    EXPECT_EQ(LitBit(r, v, Inside(r.m_rcExitButton), 0, kBitOpenButton), 0u);
    // The range arrows answer the pointer only.
    EXPECT_EQ(LitBit(r, v, Inside(r.m_rcRangePrevButton), kBitRangePrevButton), 0u);
}

TEST(HoverTable, SomeRegionsAnswerTheRightButtonToo)
{
    MainRegions r;
    DrillView v = OpenPage();
    // These regions stay lit under a held right button wherever the pointer is; the action button
    // does so only in LIST, and search not at all.
    EXPECT_EQ(LitBit(r, v, {400, 100}, 0, kBitModeButton), kBitModeButton);
    EXPECT_EQ(LitBit(r, v, {400, 100}, 0, kBitAnswerButton), kBitAnswerButton);
    EXPECT_EQ(LitBit(r, v, {400, 100}, 0, kBitActionButton), kBitActionButton);  // in LIST
    v.set.m_nDrillMode = 2;
    EXPECT_EQ(LitBit(r, v, {400, 100}, 0, kBitActionButton), 0u);
    EXPECT_EQ(LitBit(r, v, {400, 100}, 0, kBitSearchButton), 0u);
}

TEST(HoverTable, ThePositionThumbLightsOnlyWhileShown)
{
    MainRegions r;
    DrillView v = OpenPage();
    const CPoint pt = Inside(r.m_rcPositionThumb);
    EXPECT_EQ(LitBit(r, v, pt), 0u);
    v.bPositionSlider = 1;
    EXPECT_EQ(LitBit(r, v, pt), kBitPositionThumb);
    v.set.m_bSelectionMode = 1;
    // The thumb lights only while the slider is shown, and selection mode turns it off again.
    EXPECT_EQ(LitBit(r, v, pt), 0u);
}

TEST(HoverTable, FacesFollowTheState)
{
    DrillView v = OpenPage();
    v.set.m_bRandom = 1;
    v.set.m_nPageSize = 2;
    const HoverRegion* shuffle = HoverRegionOfBit(kBitShuffleButton);
    ASSERT_NE(shuffle, nullptr);
    // Random order gives shuffle the blue face, and page size 2 gives the second page button its
    // blue face; the first page button keeps the plain one.
    EXPECT_EQ(shuffle->face(v, true).nImage, IDB_SHUFFLE_BLUE_HOVER);
    EXPECT_EQ(shuffle->face(v, false).nImage, IDB_SHUFFLE_BLUE);
    EXPECT_EQ(HoverRegionOfBit(kBitPageButton0 << 1)->face(v, true).nImage, IDB_PAGE_2_BLUE_HOVER);
    EXPECT_EQ(HoverRegionOfBit(kBitPageButton0)->face(v, true).nImage, IDB_PAGE_1_HOVER);
    EXPECT_EQ(HoverRegionOfBit(kBitExitButton)->face(v, true).nImage, IDB_EXIT_HOVER);
    EXPECT_EQ(HoverRegionOfBit(kBitNextButton), nullptr);
}

}  // namespace
