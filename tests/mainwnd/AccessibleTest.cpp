/*
 * Checks DescribeMainWindow, which turns the main window's regions and a DrillView into a list of
 * AccessibleRegion entries carrying an ID, name, role, state flags, rectangle, slider values and a
 * second action. RegionsOf computes the heading marks and row rectangles from the view as a
 * repaint would, and Describe passes them with fixed side texts and an optional pressed bit. ByID
 * and ByBit find one entry, and map a hover bit to its ID through AccessibleIDOfBit. The views
 * come from the local NoDeck and TestPage builders and from the shared PageWith and OpenPage
 * cases.
 */
#include "mainwnd/HitTest.h"
#include "mainwnd/MainAccessible.h"
#include "mainwnd/PanelLayout.h"
#include "mainwnd/SliderMath.h"

#include "ViewCases.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The two side headings, which show up in names such as "side mark I, German".
const MainTexts kTexts{"German", "English"};

// The regions as a full repaint of the view leaves them.
MainRegions RegionsOf(const DrillView& v)
{
    // Only the marks and the row rectangles are computed from the view; every other rectangle
    // keeps the value of a default-constructed MainRegions.
    MainRegions rc;
    const HeadingMarks marks = HeadingMarkRects(v);
    rc.m_rcSideAMark = marks.rcA;
    rc.m_rcSideBMark = marks.rcB;
    const RowRects rows = RowRectangles(v);
    rc.m_rcRowMark = rows.marker;
    rc.m_rcResultMark = rows.result;
    rc.m_rcRowNumber = rows.number;
    rc.m_rcRangeMark = rows.range;
    return rc;
}

AccessibleRegions Describe(const DrillView& v, unsigned nPressed = 0)
{
    // The final argument is the same in every test, so only the view and the pressed bit vary.
    return DescribeMainWindow(RegionsOf(v), v, kTexts, nPressed, {11, 6});
}

const AccessibleRegion& ByID(const AccessibleRegions& regions, int nID)
{
    for (const AccessibleRegion& r : regions)
        if (r.nID == nID)
            return r;
    // A missing region is recorded with a non-fatal failure, and an empty static region is
    // returned so the caller's own expectations can still run.
    static const AccessibleRegion kNone{};
    ADD_FAILURE() << "no region " << nID;
    return kNone;
}

const AccessibleRegion& ByBit(const AccessibleRegions& regions, unsigned bit)
{
    return ByID(regions, AccessibleIDOfBit(bit));
}

DrillView NoDeck()
{
    // No file is opened, so the buttons that need a deck are described as disabled.
    DrillView v;
    v.set.m_nDrillMode = 1;
    v.set.m_nPageSize = 3;
    return v;
}

DrillView TestPage()
{
    DrillView v = PageWith({.mode = 2});
    // The row marks act as bit masks of rows: 1 makes row 1 right and 2 makes row 2 wrong, leaving
    // row 3 unanswered, as RowsReadTheirMarksAndBookmarks expects.
    v.nCircleRows = 1;
    v.nCrossRows = 2;
    v.aBookmarked = {0, 1, 0};
    // Random order on makes the shuffle check box read as checked.
    v.set.m_bRandom = 1;
    return v;
}

TEST(MainAccessible, EveryRegionBitIsNamedOnceInEveryState)
{
    // The five views cover no deck, LIST, TEST, selecting and solid display.
    const DrillView views[] = {NoDeck(), OpenPage(), TestPage(), PageWith({.selecting = 1}), PageWith({.solid = 1})};
    for (const DrillView& v : views) {
        SCOPED_TRACE(testing::Message() << "mode " << v.Mode() << " open " << v.bFileOpen);
        const AccessibleRegions regions = Describe(v);
        std::set<int> ids;
        for (const AccessibleRegion& r : regions) {
            EXPECT_FALSE(r.strName.empty()) << "id " << r.nID;
            // insert returns false in second when the ID is already in the set, which exposes a
            // duplicate.
            EXPECT_TRUE(ids.insert(r.nID).second) << "id " << r.nID << " twice";
        }
        // The range bar's own bit (the right button's) is the range slider's.
        for (unsigned n = 0; n < 32; ++n)
            EXPECT_TRUE((1u << n) == kBitRangeBar || ids.count(AccessibleIDOfBit(1u << n))) << "bit " << n;
    }
}

struct RegionCase {
    const char* what;
    DrillView view;
    unsigned bit;
    AccessibleRole role;
    const char* name;
    // The exact set of kAcc flags expected, compared as a whole rather than flag by flag.
    unsigned state;
};

TEST(MainAccessible, NamesRolesAndStatesFollowTheDrill)
{
    using Role = AccessibleRole;
    // Page button k is kBitPageButton0 shifted by k, so a shift of 2 is the "page of 3 items" box,
    // checked because OpenPage shows three rows.
    const RegionCase cases[] = {
        {"NEXT needs a deck", NoDeck(), kBitNextButton, Role::kButton, "NEXT", kAccDisabled},
        {"OPEN works without one", NoDeck(), kBitOpenButton, Role::kButton, "OPEN", 0},
        {"NEXT with a deck", OpenPage(), kBitNextButton, Role::kButton, "NEXT", 0},
        {"previous item", OpenPage(), kBitPrevArrow, Role::kButton, "previous item", 0},
        {"mode in LIST", OpenPage(), kBitModeButton, Role::kButton, "LIST mode", 0},
        {"mode in TEST", TestPage(), kBitModeButton, Role::kButton, "TEST mode", 0},
        {"shuffle off", OpenPage(), kBitShuffleButton, Role::kCheckBox, "shuffle", 0},
        {"shuffle on", TestPage(), kBitShuffleButton, Role::kCheckBox, "shuffle", kAccChecked},
        {"page size 3", OpenPage(), kBitPageButton0 << 2, Role::kCheckBox, "page of 3 items", kAccChecked},
        {"page size 1 not chosen", OpenPage(), kBitPageButton0, Role::kCheckBox, "page of 1 item", 0},
        {"numbering on", OpenPage(), kBitNumberButton, Role::kCheckBox, "numbering", kAccChecked},
        {"side mark with its heading", OpenPage(), kBitSideAMark, Role::kButton, "side mark I, German", 0},
        {"row number label", OpenPage(), kBitRowNumber0 << 1, Role::kButton, "No. 2", 0},
        {"action button in LIST", OpenPage(), kBitActionButton, Role::kButton, "auto play", 0},
        {"action button in TEST", TestPage(), kBitActionButton, Role::kButton, "CHECK", 0},
        {"action button selecting", PageWith({.selecting = 1}), kBitActionButton, Role::kButton,
         "bookmark selection", 0},
        {"the range bar", OpenPage(), kBitRangeThumb, Role::kSlider, "range", 0},
        {"the position bar selecting", PageWith({.selecting = 1}), kBitPositionThumb, Role::kSlider, "position",
         kAccDisabled},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case describes its own view afresh, with nothing pressed.
        const AccessibleRegions regions = Describe(c.view);
        const AccessibleRegion& r = ByBit(regions, c.bit);
        EXPECT_EQ(r.role, c.role);
        EXPECT_EQ(r.strName, c.name);
        EXPECT_EQ(r.nState, c.state);
    }
}

TEST(MainAccessible, PressedRegionAndSecondActions)
{
    // Passing the NEXT bit as pressed marks that region alone as pressed; the PREV button next to
    // it keeps state 0.
    const AccessibleRegions regions = Describe(OpenPage(), kBitNextButton);
    EXPECT_EQ(ByBit(regions, kBitNextButton).nState, kAccPressed);
    EXPECT_EQ(ByBit(regions, kBitPrevButton).nState, 0u);
    EXPECT_EQ(ByBit(regions, kBitSearchButton).strSecondAction, kShowMenuAction);
    EXPECT_EQ(ByBit(regions, kBitModeButton).strSecondAction, "selection mode");
    // An empty string means the region has no second action.
    EXPECT_EQ(ByBit(regions, kBitExitButton).strSecondAction, "");
}

TEST(MainAccessible, RowsReadTheirMarksAndBookmarks)
{
    // The IDs of per-row entries run consecutively from kAccResultMark0 and kAccBookmark0, with
    // row k at an offset of k.
    const AccessibleRegions regions = Describe(TestPage());
    EXPECT_EQ(ByID(regions, kAccResultMark0).strName, "row 1: right");
    EXPECT_EQ(ByID(regions, kAccResultMark0 + 1).strName, "row 2: wrong");
    EXPECT_EQ(ByID(regions, kAccResultMark0 + 2).strName, "row 3: not answered");
    EXPECT_EQ(ByID(regions, kAccBookmark0).nState, 0u);
    EXPECT_EQ(ByID(regions, kAccBookmark0 + 1).strName, "bookmark row 2");
    EXPECT_EQ(ByID(regions, kAccBookmark0 + 1).nState, kAccChecked);
    EXPECT_EQ(ByBit(regions, kBitRowMark0 << 2).strName, "row 3, show answer");
}

TEST(MainAccessible, RowsNotFilledAreHiddenAndCannotAct)
{
    DrillView v = TestPage();
    // With one row filled, rows 2 and 3 keep entries, but with empty rectangles and the disabled
    // flag.
    v.nShown = 1;
    const AccessibleRegions regions = Describe(v);
    for (int k = 1; k < 3; ++k) {
        SCOPED_TRACE(k);
        for (int nID : {kAccResultMark0 + k, kAccBookmark0 + k, AccessibleIDOfBit(kBitRowMark0 << k)}) {
            EXPECT_TRUE(ByID(regions, nID).rc.IsRectEmpty());
            EXPECT_TRUE(ByID(regions, nID).nState & kAccDisabled);
        }
    }
    EXPECT_FALSE(ByID(regions, kAccResultMark0).rc.IsRectEmpty());
}

TEST(MainAccessible, LISTHasNoMarksToRead)
{
    // OpenPage is in LIST mode, where the result mark has an empty rectangle.
    EXPECT_TRUE(ByID(Describe(OpenPage()), kAccResultMark0).rc.IsRectEmpty());
}

TEST(MainAccessible, SlidersReportValueAndRange)
{
    DrillView v = OpenPage();
    // nSel becomes the range slider's value and nPos feeds PositionValue, which the position
    // slider reports.
    v.nSel = 40;
    v.nPos = 7;
    const AccessibleRegions regions = Describe(v);
    const AccessibleRegion& range = ByBit(regions, kBitRangeThumb);
    EXPECT_EQ(range.nValue, 40);
    EXPECT_EQ(range.nMax, 100);
    // The slider's rectangle spans the whole bar, not only the thumb.
    EXPECT_EQ(range.rc, (CRect{41, 192, 175, 207}));  // the whole bar, on the client
    const AccessibleRegion& position = ByBit(regions, kBitPositionThumb);
    EXPECT_EQ(position.nMin, 1);
    EXPECT_EQ(position.nMax, 100);
    EXPECT_EQ(position.nValue, PositionValue(v));
}

TEST(MainAccessible, EntryBoxesNameRowSideAndRole)
{
    DrillView v = TestPage();
    v.set.m_nQuestionSide = 1;
    // The row argument counts from 0 and is shown counting from 1; side 1 asks because
    // m_nQuestionSide is 1, and an empty text set falls back to the generic "side B".
    EXPECT_EQ(EntryBoxName(v, kTexts, 1, 1), "row 2, German, question");
    EXPECT_EQ(EntryBoxName(v, kTexts, 1, 2), "row 2, English, answer");
    EXPECT_EQ(EntryBoxName(v, {}, 0, 2), "row 1, side B, answer");
}

}  // namespace
