/*
 * Checks the editor window's hit regions and the image chosen for each. EditRegions places a
 * rectangle for every place in kHoverOrder, given the scroll thumb's rectangle, and RegionAt maps
 * a point to the bit of the region under it, or 0 where there is none. RegionImage, MarkLook and
 * RowHighlightImage pick image numbers from a region bit, the lit state and an EditLook whose pSet
 * points at the drill settings.
 */
#include "editor/EditRegions.h"
#include "editor/RegionImages.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using R = EditRegions;

TEST(EditRegions, EveryBitHasOneRegionAndTheyDoNotOverlap)
{
    const R regions;
    const CRect rcThumb{736, 76, 751, 91};
    std::set<int> bits;
    for (const R::Place& place : R::kHoverOrder)
        bits.insert(place.nBit);
    // The hover order must cover 32 distinct bits, one for each region.
    EXPECT_EQ(bits.size(), 32u);
    for (const R::Place& a : R::kHoverOrder)
        for (const R::Place& b : R::kHoverOrder) {
            const CRect ra = regions.PlaceRect(a, rcThumb);
            const CRect rb = regions.PlaceRect(b, rcThumb);
            // The rectangles are treated as half-open, so two regions that only share an edge do
            // not count as overlapping. A place compared with itself passes through the equal-bit
            // test.
            const bool bOverlap = ra.left < rb.right && rb.left < ra.right && ra.top < rb.bottom && rb.top < ra.bottom;
            EXPECT_TRUE(a.nBit == b.nBit || !bOverlap) << a.nBit << " and " << b.nBit;
        }
}

TEST(EditRegions, PointsHitTheirRegions)
{
    const R regions;
    // The thumb sits lower than in the first test, so a point above it falls on the bare track and
    // hits no region.
    const CRect rcThumb{736, 150, 751, 165};
    const struct {
        CPoint pt;
        int nBit;
    } cases[] = {
        {{5, 5}, R::kBitNumberButton},     {{740, 70}, R::kBitScrollUp},      {{740, 270}, R::kBitScrollDown},
        {{740, 155}, R::kBitScrollThumb},  {{740, 100}, 0},                   // the track above the thumb
        {{560, 290}, R::kBitPageButton0 << 1}, {{400, 290}, R::kBitModeButton}, {{395, 290}, 0},  // the gap
        {{700, 320}, R::kBitExitButton},   {{100, 100}, 0},                   // the list
        {{70, 10}, R::kBitSideAMark},      {{405, 10}, R::kBitSideBMark},     {{745, 40}, R::kBitBookmarkButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pt.x << "," << c.pt.y);
        // RegionAt needs the thumb's rectangle because the thumb moves with the list.
        EXPECT_EQ(regions.RegionAt(c.pt, rcThumb), c.nBit);
    }
}

TEST(EditRegions, SideMarksFollowTheEntryMode)
{
    // In pare entry, side B's mark sits at x 400. In single entry the shown side's mark takes the
    // A position and the hidden side's rectangle is empty.
    const CRect home{64, 2, 79, 17}, homeB{400, 2, 415, 17};
    const struct {
        int bSingleA, bSingleB;
        CRect a, b;
    } cases[] = {
        {0, 0, home, homeB},
        {1, 0, home, CRect{}},
        {0, 1, CRect{}, home},
    };
    for (const auto& c : cases) {
        R regions;
        // Each case uses a fresh EditRegions, so the marks depend only on the flags passed here.
        regions.PlaceSideMarks(c.bSingleA, c.bSingleB);
        EXPECT_EQ(regions.m_rcSideAMark, c.a);
        EXPECT_EQ(regions.m_rcSideBMark, c.b);
    }
}

TEST(RegionImages, EachStatePicksItsImages)
{
    struct Case {
        const char* what;
        int nBit;
        // Each case's setup is a captureless lambda, which converts to this plain function
        // pointer.
        void (*pSetUp)(DrillSettings&, EditLook&);
        int nNormal, nLit;
    };
    // A single region bit can map to several images depending on the settings. For example, the
    // mode button differs by drill mode and by selection mode, and the page buttons differ by page
    // size.
    const Case cases[] = {
        {"No.", R::kBitNumberButton, [](DrillSettings&, EditLook&) {}, 274, 275},
        {"No. on", R::kBitNumberButton, [](DrillSettings& s, EditLook&) { s.m_bNumbering = 1; }, 276, 277},
        {"INSERT", R::kBitInsertButton, [](DrillSettings&, EditLook&) {}, 242, 243},
        {"MODIFY", R::kBitInsertButton, [](DrillSettings&, EditLook& l) { l.bInsertMode = 0; }, 267, 268},
        {"LIST", R::kBitModeButton, [](DrillSettings& s, EditLook&) { s.m_nDrillMode = 1; }, 238, 256},
        {"LIST selecting", R::kBitModeButton,
         [](DrillSettings& s, EditLook&) { s.m_nDrillMode = 1, s.m_bSelectionMode = 1; }, 253, 255},
        {"TEST", R::kBitModeButton, [](DrillSettings& s, EditLook&) { s.m_nDrillMode = 2; }, 338, 339},
        {"TEST selecting", R::kBitModeButton,
         [](DrillSettings& s, EditLook&) { s.m_nDrillMode = 2, s.m_bSelectionMode = 1; }, 336, 337},
        {"LEARNING", R::kBitModeButton, [](DrillSettings& s, EditLook&) { s.m_nDrillMode = 3; }, 247, 248},
        {"LEARNING selecting", R::kBitModeButton,
         [](DrillSettings& s, EditLook&) { s.m_nDrillMode = 3, s.m_bSelectionMode = 1; }, 245, 246},
        {"SHUF. on", R::kBitShuffleButton, [](DrillSettings& s, EditLook&) { s.m_bRandom = 1; }, 324, 325},
        {"REV.", R::kBitReverseButton, [](DrillSettings&, EditLook&) {}, 297, 298},
        {"page 2 of 2", R::kBitPageButton0 << 1, [](DrillSettings& s, EditLook&) { s.m_nPageSize = 2; }, 342, 343},
        {"page 1 of 2", R::kBitPageButton0, [](DrillSettings& s, EditLook&) { s.m_nPageSize = 2; }, 280, 281},
        {"page 3 of 3", R::kBitPageButton0 << 2, [](DrillSettings& s, EditLook&) { s.m_nPageSize = 3; }, 334, 335},
        {"I asked", R::kBitQuestionAButton, [](DrillSettings& s, EditLook&) { s.m_nQuestionSide = 1; }, 174, 175},
        {"II not asked", R::kBitQuestionBButton, [](DrillSettings& s, EditLook&) { s.m_nQuestionSide = 1; }, 182,
         188},
        {"[S] of II on", R::kBitAssistBButton, [](DrillSettings& s, EditLook&) { s.m_bSupportAssistB = 1; }, 180, 181},
        {"dots of I on", R::kBitAlignAButton, [](DrillSettings& s, EditLook&) { s.m_bAlignLeftA = 1; }, 251, 252},
        {"SENTRY", R::kBitEntryKindButton, [](DrillSettings&, EditLook&) {}, 177, 178},
        {"MENTRY", R::kBitEntryKindButton, [](DrillSettings&, EditLook& l) { l.bSupportMode = 1; }, 257, 258},
        {"mark A", R::kBitSideAMark, [](DrillSettings&, EditLook&) {}, 168, 173},
        {"mark A blue", R::kBitSideAMark, [](DrillSettings&, EditLook& l) { l.nMarkA = 1; }, 174, 175},
        {"mark B dark", R::kBitSideBMark, [](DrillSettings&, EditLook& l) { l.nMarkB = 2; }, 171, 172},
        {"thumb", R::kBitScrollThumb, [](DrillSettings&, EditLook&) {}, 304, 305},
        {"CUT", R::kBitCutButton, [](DrillSettings&, EditLook&) {}, 220, 203},
        {"cross", R::kBitClearButton, [](DrillSettings&, EditLook&) {}, 377, 378},
        {"up", R::kBitScrollUp, [](DrillSettings&, EditLook&) {}, 348, 349},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from drill mode 1, page size 1 and question side 2, so it states only
        // what it changes.
        DrillSettings set{};
        set.m_nDrillMode = 1;
        set.m_nPageSize = 1;
        set.m_nQuestionSide = 2;
        EditLook look;
        // pSet points at the local settings, so the setup's changes to set are what RegionImage
        // reads.
        look.pSet = &set;
        c.pSetUp(set, look);
        // The second argument selects the lit image; the case's two numbers are checked
        // separately, with no fixed offset between them.
        EXPECT_EQ(RegionImage(c.nBit, false, look), c.nNormal);
        EXPECT_EQ(RegionImage(c.nBit, true, look), c.nLit);
    }
}

TEST(RegionImages, AMarkIsBlueOrDarkOnlyWhileItsEditHadTheFocus)
{
    // MarkLook gives 1, blue, when the first two arguments are equal and neither flag is set, and
    // 2, dark, when either flag is set. It gives 0 whenever the first two differ, whatever the
    // flags.
    EXPECT_EQ(MarkLook(1003, 1003, 0, 0), 1);
    EXPECT_EQ(MarkLook(1003, 1003, 1, 0), 2);
    EXPECT_EQ(MarkLook(1003, 1003, 0, 1), 2);
    EXPECT_EQ(MarkLook(1005, 1003, 0, 1), 0);
    EXPECT_EQ(MarkLook(1002, 1005, 0, 0), 0);
}

TEST(RegionImages, RowHighlightFollowsModeColumnAndSkin)
{
    const struct {
        int bInsert, nColumn;
        bool bSingle;
        int bSupport, nImage;
    } cases[] = {
        {1, 0, false, 0, 313}, {1, 2, false, 1, 316}, {1, 1, true, 0, 356}, {1, 1, true, 1, 321},
        {0, 0, false, 0, 315}, {0, 0, true, 1, 318},  {0, 1, false, 0, 314}, {0, 1, false, 1, 317},
        {0, 2, false, 0, 358}, {0, 2, false, 1, 319}, {0, 1, true, 0, 357},  {0, 2, true, 1, 320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nImage);
        // Support mode changes the image for the same insert mode and column. For example, modify
        // in column 1 without single entry gives 314 plain and 317 with support.
        EXPECT_EQ(RowHighlightImage(c.bInsert, c.nColumn, c.bSingle, c.bSupport), c.nImage);
    }
}

}  // namespace
