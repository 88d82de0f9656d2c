/*
 * These tests check the panel geometry and button faces computed from a DrillView: row rectangles,
 * heading marks, side mark faces, and the action, mode, page, answer and row marker faces. Table
 * tests build each view with PageWith from a Display, set the remaining fields, and compare
 * against fixed pixel rectangles or resource ids. SCOPED_TRACE tags each failure with the case's
 * text. Where a test name says "first rule that holds", the cases run in that priority order.
 */
#include "ViewCases.h"
#include "mainwnd/PanelLayout.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

namespace {

// One expected layout: the row count, the first row's four rectangles and the last laid-out row's
// marker.
struct RowCase {
    const char* what;
    Display d;
    // pageSize goes to m_nPageSize and shown to nShown. The LEARNING case shows both can differ
    // from rows: 3 and 1 give one row.
    int pageSize, shown;
    int rows;  // rows laid out
    CRect marker0, result0, number0, range0;
    CRect markerLast;  // of the last row laid out
};

TEST(PanelLayout, RowRectanglesFollowTheRowCountAndTheShifts)
{
    // The marker tops show rows spread by their count: one row at 93, two at 67 and 119, three
    // from 52 to 136. Marker lefts are 25 by default, 55 without numbering and 40 while selecting.
    const RowCase cases[] = {
        {"LIST, one row: markers 30 right", {.mode = 1}, 1, 1, 1, {55, 93, 70, 108}, {59, 93, 76, 110},
         {90, 96, 105, 108}, {73, 95, 86, 108}, {55, 93, 70, 108}},
        {"TEST, two rows with numbering: nothing moves", {.mode = 2}, 2, 2, 2, {25, 67, 40, 82}, {59, 67, 76, 84},
         {90, 69, 105, 81}, {73, 68, 86, 82}, {25, 119, 40, 134}},
        {"TEST without numbering: markers and marks 30 right", {.mode = 2, .numbering = 0}, 3, 3, 3,
         {55, 52, 70, 67}, {89, 51, 106, 68}, {90, 54, 105, 66}, {73, 53, 86, 68}, {55, 136, 70, 151}},
        {"selection mode: markers 15 right, marks stay", {.mode = 2, .numbering = 0, .selecting = 1}, 3, 3, 3,
         {40, 52, 55, 67}, {59, 51, 76, 68}, {90, 54, 105, 66}, {73, 53, 86, 68}, {40, 136, 55, 151}},
        {"solid: the result marks' second tops", {.mode = 2, .solid = 1}, 3, 3, 3, {25, 52, 40, 67},
         {59, 53, 76, 70}, {90, 54, 105, 66}, {73, 53, 86, 68}, {25, 136, 40, 151}},
        {"solid, one row", {.mode = 2, .solid = 1}, 1, 1, 1, {25, 93, 40, 108}, {59, 103, 76, 120},
         {90, 96, 105, 108}, {73, 95, 86, 108}, {25, 93, 40, 108}},
        {"LEARNING outside selection: one row whatever the page", {.mode = 3}, 3, 1, 1, {25, 93, 40, 108},
         {59, 93, 76, 110}, {90, 96, 105, 108}, {73, 95, 86, 108}, {25, 93, 40, 108}},
        {"LEARNING selecting: the page size", {.mode = 3, .selecting = 1}, 2, 2, 2, {40, 67, 55, 82},
         {59, 67, 76, 84}, {90, 69, 105, 81}, {73, 68, 86, 82}, {40, 119, 55, 134}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        DrillView v = PageWith(c.d);
        v.set.m_nPageSize = c.pageSize;
        v.nShown = c.shown;
        // ASSERT returns from the whole test, so a wrong count stops every later case too. The
        // index c.rows - 1 below is read only after the count matches.
        ASSERT_EQ(LaidOutRows(v), c.rows);
        const RowRects r = RowRectangles(v);
        EXPECT_EQ(r.marker[0], c.marker0);
        EXPECT_EQ(r.result[0], c.result0);
        EXPECT_EQ(r.number[0], c.number0);
        EXPECT_EQ(r.range[0], c.range0);
        EXPECT_EQ(r.marker[c.rows - 1], c.markerLast);
        // Rows past the laid-out count, up to three, must have empty markers; when rows is 3 this
        // loop checks nothing.
        for (int k = c.rows; k < 3; ++k)
            EXPECT_TRUE(r.marker[k].IsRectEmpty()) << "row " << k;
    }
}

// With nShown below the page size of 3, unfilled rows lose their markers and numbers, but their
// result rectangles stay.
TEST(PanelLayout, RowsNotFilledLoseTheirMarkersAndNumbers)
{
    DrillView v = OpenPage();
    v.nShown = 1;
    RowRects r = RowRectangles(v);
    EXPECT_FALSE(r.marker[0].IsRectEmpty());
    EXPECT_TRUE(r.marker[1].IsRectEmpty());
    EXPECT_TRUE(r.number[2].IsRectEmpty());
    EXPECT_FALSE(r.result[2].IsRectEmpty());  // marks keep their places
    v.nShown = 2;
    r = RowRectangles(v);
    EXPECT_FALSE(r.number[1].IsRectEmpty());
    EXPECT_TRUE(r.number[2].IsRectEmpty());
}

TEST(PanelLayout, LineMemorizationInTestGrowsThePageRowByRow)
{
    DrillView v = OpenPage();
    v.set.m_nDrillMode = 2;
    v.set.m_bLinePareA = 1;
    v.nStart = 5;
    // In mode 2 with line pare A, the expected counts match nPos - nStart + 1 capped at page size
    // 3: positions 5, 6 and 7 give 1, 2 and 3, and 40 gives 3.
    for (auto [pos, rows] : {std::pair{5, 1}, {6, 2}, {7, 3}, {40, 3}}) {
        v.nPos = pos;
        EXPECT_EQ(LaidOutRows(v), rows) << "position " << pos;
    }
}

struct MarkCase {
    const char* what;
    Display d;
    int leftA, leftB;  // -1: absent
};

// The braces fill Display's fields positionally, ten of its eleven, so solid stays 0 in every
// case. Turning numbering off shifts both lefts by 23: 159 to 136 and 439 to 416.
TEST(PanelLayout, HeadingMarksByTheFirstRuleThatHolds)
{
    // Display: mode, single A/B, line single A/B, reference A/B, reverse, numbering, selecting.
    const MarkCase cases[] = {
        {"pare display", {1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, 159, 439},
        {"pare display exchanged", {1, 0, 0, 0, 0, 0, 0, 1, 1, 0}, 439, 159},
        {"single A", {1, 1, 0, 0, 0, 0, 0, 1, 1, 0}, 159, -1},
        {"single B", {1, 0, 1, 0, 0, 0, 0, 0, 1, 0}, -1, 159},
        {"single A only counts in LIST", {2, 1, 0, 0, 0, 0, 0, 0, 1, 0}, 159, 439},
        {"line single B in TEST", {2, 0, 0, 0, 1, 0, 0, 0, 1, 0}, -1, 159},
        {"line single A in LEARNING", {3, 0, 0, 1, 0, 0, 0, 0, 1, 0}, 159, -1},
        {"support reference B", {1, 0, 0, 0, 0, 0, 1, 0, 1, 0}, -1, 159},
        {"numbering off moves marks left", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 136, 416},
        {"selection mode ignores single display and numbering", {1, 1, 0, 0, 0, 0, 0, 0, 0, 1}, 159, 439},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.what);
        const HeadingMarks m = HeadingMarkRects(PageWith(c.d));
        EXPECT_EQ(m.rcA.IsRectEmpty() ? -1 : m.rcA.left, c.leftA);
        EXPECT_EQ(m.rcB.IsRectEmpty() ? -1 : m.rcB.left, c.leftB);
        // Only rcA's full rectangle is checked: 15 by 15 at top 0, starting at the expected left.
        if (!m.rcA.IsRectEmpty()) {
            EXPECT_EQ(m.rcA, (CRect{c.leftA, 0, c.leftA + 15, 15}));
        }
    }
}

TEST(PanelLayout, SideMarkFacesCarryBracketsAndFrames)
{
    DrillView v = OpenPage();
    v.set.m_bSupportListA = 1;
    v.set.m_bSupportDisplayB = 1;
    v.set.m_nQuestionSide = 2;
    // Support list A puts the black bracket over side A's plain face. The hovered B mark, with
    // supports display B and question side 2, gets the blue hover image, a frame and no overlay.
    Face a = SideMarkFace(v, 1, false);
    EXPECT_EQ(a.nImage, IDB_SIDE_A);
    EXPECT_EQ(a.nOverlay, IDB_BRACKET_BLACK);
    EXPECT_FALSE(a.bFrame);
    const Face b = SideMarkFace(v, 2, true);
    EXPECT_EQ(b.nImage, IDB_SIDE_B_BLUE_HOVER);
    EXPECT_EQ(b.nOverlay, 0);
    EXPECT_TRUE(b.bFrame);
    // Support assistants outside LIST: grey brackets unless line pare is on.
    v.set.m_nDrillMode = 2;
    v.set.m_bSupportAssistA = 1;
    EXPECT_EQ(SideMarkFace(v, 1, false).nOverlay, IDB_BRACKET_GREY);
    v.set.m_bLinePareA = 1;
    EXPECT_EQ(SideMarkFace(v, 1, false).nOverlay, IDB_BRACKET_BLACK);
}

struct ActionCase {
    const char* what;
    // Each field goes to the matching view member, and normal and hover are the ids expected for
    // hover false and true.
    int mode, selecting, bookmarkList, circle, dash, oneByOne, revealed, pos;
    int normal, hover;
};

TEST(PanelLayout, ActionButtonFaceByTheFirstRuleThatHolds)
{
    // Selection comes first, and the bookmark list picks the exit face. LIST then plays, and
    // one-by-one cases follow by reveal and position, where pos 100 is nEnd from OpenPage. The
    // last two cases differ only in their circle and dash counts.
    const ActionCase cases[] = {
        {"selecting in the bookmark list", 2, 1, 1, 7, 0, 1, 3, 1, IDB_ACTION_EXIT_BMSEL, IDB_ACTION_EXIT_BMSEL_HOVER},
        {"selecting", 1, 1, 0, 0, 0, 0, 1, 1, IDB_ACTION_BMSEL, IDB_ACTION_BMSEL_HOVER},
        {"LIST plays", 1, 0, 0, 7, 0, 1, 3, 1, IDB_ACTION_PLAY, IDB_ACTION_PLAY_HOVER},
        {"TEST one by one, page revealed", 2, 0, 0, 3, 4, 1, 3, 1, IDB_ACTION_LEARNING, IDB_ACTION_LEARNING_HOVER},
        {"LEARNING one by one at the range's last", 3, 0, 0, 7, 0, 1, 1, 100, IDB_ACTION_TEST,
         IDB_ACTION_TEST_HOVER},
        {"one by one, not yet revealed: next", 2, 0, 0, 7, 0, 1, 1, 1, IDB_ACTION_NEXT, IDB_ACTION_NEXT_HOVER},
        {"every row marked", 2, 0, 0, 5, 2, 0, 1, 1, IDB_ACTION_NEXT, IDB_ACTION_NEXT_HOVER},
        {"a row open: check", 2, 0, 0, 3, 0, 0, 1, 1, IDB_ACTION_CHECK, IDB_ACTION_CHECK_HOVER},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.what);
        DrillView v = PageWith({.mode = c.mode, .selecting = c.selecting});
        v.set.m_bBookmarkList = c.bookmarkList;
        v.nCircleRows = c.circle;
        v.nDashRows = c.dash;
        v.set.m_bOneByOne = c.oneByOne;
        v.nRevealed = c.revealed;
        v.nPos = c.pos;
        EXPECT_EQ(ActionButtonFace(v, false), c.normal);
        EXPECT_EQ(ActionButtonFace(v, true), c.hover);
    }
}

TEST(PanelLayout, ButtonFacesShowTheActiveSettings)
{
    DrillView v = OpenPage();
    v.set.m_nDrillMode = 2;
    // In mode 2 the painted mode face is blue until selection mode greys it. ModeButtonFace
    // without hover still returns the blue face.
    EXPECT_EQ(ModeButtonPaintFace(v), IDB_MODE_TEST_BLUE);
    v.set.m_bSelectionMode = 1;
    EXPECT_EQ(ModeButtonPaintFace(v), IDB_MODE_TEST);   // grey while selecting
    EXPECT_EQ(ModeButtonFace(v, false), IDB_MODE_TEST_BLUE);  // a hover restores blue
    v.bFileOpen = 0;
    EXPECT_EQ(ModeButtonFace(v, true), IDB_MODE_TEST_HOVER);
    // Index 2 stands for page size 3. It is blue only with a file open, while index 0 stays plain
    // because the page size is 3.
    EXPECT_EQ(PageButtonFace(v, 2, false), IDB_PAGE_3);  // size 3 shows only with a file
    v.bFileOpen = 1;
    EXPECT_EQ(PageButtonFace(v, 2, true), IDB_PAGE_3_BLUE_HOVER);
    EXPECT_EQ(PageButtonFace(v, 0, false), IDB_PAGE_1);
    v.bAnswersShown = 1;
    v.bSupportsShown = 1;
    // Answers shown gives the blue answer face. With answers hidden but supports shown, the
    // hovered face is dark.
    EXPECT_EQ(AnswerButtonFace(v, false), IDB_ANSWER_BLUE);
    v.bAnswersShown = 0;
    EXPECT_EQ(AnswerButtonFace(v, true), IDB_ANSWER_DARK_HOVER);
}

TEST(PanelLayout, RowMarkerFaceShowsWhatTheRowReveals)
{
    DrillView v = OpenPage();
    v.nAnswerShownRows = 1;
    v.nSupportShownRows = 3;
    v.aBookmarked = {0, 1, 0};
    v.set.m_bBookmarkList = 1;
    // One answer-shown row and three support-shown rows: row 0 is blue and row 1 dark. Only row 1,
    // bookmarked in the bookmark list, gets the dot, and hovering adds the frame.
    EXPECT_EQ(RowMarkerFace(v, 0, false).nImage, IDB_BOX_BLUE);
    const Face second = RowMarkerFace(v, 1, true);
    EXPECT_EQ(second.nImage, IDB_BOX_DARK_HOVER);
    EXPECT_EQ(second.nDot, IDB_BOOKMARK_DOT_HOVER);
    EXPECT_TRUE(second.bFrame);
    EXPECT_EQ(RowMarkerFace(v, 2, false).nImage, IDB_BOX);
    EXPECT_EQ(RowMarkerFace(v, 2, false).nDot, 0);
}

}  // namespace
