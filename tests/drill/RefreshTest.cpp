/*
 * Checks DrillEngine::Refresh through FakeDrillWindow. Each case builds a small deck, opens it,
 * changes the document's settings or cursors, and calls Refresh. It then reads back the box texts,
 * read-only flags, answer-mark row counts, shown flags, focus and the item numbers on the page.
 * The later tests reach Refresh through ActionButton, Search and SetPageSize to cover paging,
 * wrapping, shuffled order and selection mode. Every case uses a fresh window, so no state carries
 * over from one case to the next.
 */
#include "FakeDrillWindow.h"

#include <gtest/gtest.h>

namespace {

using E = DrillEngine;

// What a page shows: the six boxes (A1 A2 A3 B1 B2 B3), which take typing,
// the answer marks and the answer display, and where the focus went.
struct PageCase {
    const char* name;
    // Called after Open and before Refresh with the opened document's settings and main cursor, so
    // it overrides whatever Open set up.
    void (*setup)(DrillSettings&, ListCursor&);
    std::array<const char*, 6> texts;
    // Compared as booleans against !IsReadOnly, so an empty {} means every box is read-only and
    // any nonzero entry means writable.
    std::array<int, 6> writable;
    // Expected values of m_nCircleRows, m_nCrossRows and m_nDashRows after the refresh.
    int circle, cross, dash;
    int answersShown, supportsShown, answerRows, supportRows;
    // The test moves focus to kEditA2 before refreshing, so an expected kPositionField or kEditB1
    // shows that Refresh moved the focus itself.
    int focus;
};

// Index i here lines up with index i of texts and writable in every PageCase.
constexpr std::array<int, 6> kBoxes = {E::kEditA1, E::kEditA2, E::kEditA3, E::kEditB1, E::kEditB2, E::kEditB3};

// The expected strings show the three-item deck carries "a1".."a3" and "b1".."b3" on the sides and
// "sa1".."sb3" as supports; a support display appends the support in brackets, as in "a1 [sa1]".
const PageCase kPages[] = {
    {"list", [](DrillSettings&, ListCursor&) {},
     {"a1", "a2", "a3", "b1", "b2", "b3"}, {}, 0, 0, 0, 1, 0, 7, 0, E::kPositionField},
    {"list, support reference A",
     [](DrillSettings& s, ListCursor&) { s.m_bSupportRefA = 1; },
     {"a1", "a2", "a3", "sa1", "sa2", "sa3"}, {}, 0, 0, 0, 0, 1, 0, 7, E::kPositionField},
    {"list, support list B facing question A",
     [](DrillSettings& s, ListCursor&) { s.m_bSupportListB = 1; },
     {"a1", "a2", "a3", "sb1", "sb2", "sb3"}, {}, 0, 0, 0, 0, 1, 0, 7, E::kPositionField},
    {"list, support list A under single display B",
     [](DrillSettings& s, ListCursor&) { s.m_bSupportListA = 1, s.m_bSingleB = 1; },
     {"sa1", "sa2", "sa3", "b1", "b2", "b3"}, {}, 0, 0, 0, 1, 0, 7, 0, E::kPositionField},
    {"list, support display A",
     [](DrillSettings& s, ListCursor&) { s.m_bSupportDisplayA = 1; },
     {"a1 [sa1]", "a2 [sa2]", "a3 [sa3]", "b1", "b2", "b3"}, {}, 0, 0, 0, 1, 0, 7, 0, E::kPositionField},
    {"selection mode ignores support lists",
     [](DrillSettings& s, ListCursor&) { s.m_bSelectionMode = 1, s.m_bSupportListA = 1, s.m_nDrillMode = 2; },
     {"a1", "a2", "a3", "b1", "b2", "b3"}, {}, 0, 0, 0, 1, 0, 7, 0, E::kPositionField},
    {"test, question A",
     [](DrillSettings& s, ListCursor&) { s.m_nDrillMode = 2; },
     {"a1", "a2", "a3", "", "", ""}, {0, 0, 0, 1, 1, 1}, 0, 0, 0, 0, 0, 0, 0, E::kEditB1},
    {"test, question B with support assistants A",
     [](DrillSettings& s, ListCursor&) { s.m_nDrillMode = 2, s.m_nQuestionSide = 2, s.m_bSupportAssistA = 1; },
     {"sa1", "sa2", "sa3", "b1", "b2", "b3"}, {}, 0, 0, 0, 0, 1, 0, 7, E::kEditA1},
    {"test, line memorization single A",
     [](DrillSettings& s, ListCursor& l) { s.m_nDrillMode = 2, s.m_bLineSingleA = 1, l.nPos = 3; },
     {"a1", "a2", "", "b1", "b2", "b3"}, {0, 0, 1, 0, 0, 0}, 0, 0, 3, 0, 0, 3, 0, E::kEditA3},
    {"test, line memorization pare B assisted, two lines",
     [](DrillSettings& s, ListCursor& l) { s.m_nDrillMode = 2, s.m_bLinePareB = 1, s.m_bSupportAssistB = 1, l.nPos = 2; },
     {"a1", "a2", "", "b1", "sb2", ""}, {}, 4, 4, 5, 0, 0, 1, 2, E::kEditB2},
    {"learning, question A",
     [](DrillSettings& s, ListCursor&) { s.m_nDrillMode = 3; },
     {"a1", "a1", "", "", "b1", ""}, {0, 1, 0, 1, 0, 0}, 6, 6, 6, 0, 0, 0, 0, E::kEditB1},
    {"learning, question B assisted shows the support once",
     [](DrillSettings& s, ListCursor&) { s.m_nDrillMode = 3, s.m_nQuestionSide = 2, s.m_bSupportAssistA = 1, s.m_bSupportDisplayA = 1; },
     {"sa1", "a1", "", "b1", "b1", ""}, {0, 0, 0, 0, 1, 0}, 6, 6, 6, 0, 1, 0, 7, E::kEditA1},
    {"learning, line memorization single A",
     [](DrillSettings& s, ListCursor&) { s.m_nDrillMode = 3, s.m_bLineSingleA = 1; },
     {"", "", "", "a1", "", ""}, {1, 0, 0, 0, 0, 0}, 6, 6, 6, 0, 0, 0, 0, E::kEditA1},
    {"learning, line memorization single B assisted",
     [](DrillSettings& s, ListCursor&) { s.m_nDrillMode = 3, s.m_bLineSingleB = 1, s.m_bSupportAssistB = 1; },
     {"b1", "", "", "sb1", "", ""}, {}, 6, 6, 6, 0, 0, 0, 1, E::kEditB1},
};

TEST(Refresh, TextsWritableBoxesAnswerStateAndFocusFollowTheSettings)
{
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.name);
        FakeDrillWindow win;
        // Three items fill exactly one default page, so all three rows of every box column are in
        // play.
        win.AddItems(3, true);
        win.Open();
        c.setup(win.m_doc.m_set, win.m_doc.m_main);
        win.m_focus = E::kEditA2;
        // The case's own selection flag is passed on, so the selection-mode case stays in
        // selection mode through the refresh.
        win.Refresh(win.m_doc.m_set.m_bSelectionMode, 0);
        for (std::size_t i = 0; i < kBoxes.size(); ++i) {
            SCOPED_TRACE(kBoxes[i]);
            EXPECT_EQ(win.Shown(kBoxes[i]), c.texts[i]);
            EXPECT_EQ(!win.IsReadOnly(kBoxes[i]), c.writable[i] != 0);
        }
        EXPECT_EQ(win.m_nCircleRows, c.circle);
        EXPECT_EQ(win.m_nCrossRows, c.cross);
        EXPECT_EQ(win.m_nDashRows, c.dash);
        EXPECT_EQ(win.m_bAnswersShown, c.answersShown);
        EXPECT_EQ(win.m_bSupportsShown, c.supportsShown);
        EXPECT_EQ(win.m_nAnswerShownRows, c.answerRows);
        EXPECT_EQ(win.m_nSupportShownRows, c.supportRows);
        EXPECT_EQ(win.m_focus, c.focus);
        EXPECT_EQ(win.m_lastPaintArg, 0);
    }
}

// In test mode the table case moves focus to kEditB1, but a window with no focus or focus already
// in the position field keeps it there.
TEST(Refresh, FocusStaysWhereItIsWithoutAFocusedWindowOrInThePositionField)
{
    for (int focus : {E::kFocusNone, E::kPositionField}) {
        FakeDrillWindow win;
        win.AddItems(3);
        win.Open();
        win.m_doc.m_set.m_nDrillMode = E::kTest;
        win.m_focus = focus;
        win.Refresh(0, 0);
        EXPECT_EQ(win.m_focus, focus);
    }
}

// The third AddItem argument is the A support and the fourth the B support; an empty support adds
// no " []" even with display on.
TEST(Refresh, EmptySupportShowsNoBrackets)
{
    FakeDrillWindow win;
    win.AddItem("cat", "Katze", "", "die");
    win.Open();
    win.m_doc.m_set.m_bSupportDisplayA = win.m_doc.m_set.m_bSupportDisplayB = 1;
    win.Refresh(0, 0);
    EXPECT_EQ(win.Shown(E::kEditA1), "cat");
    EXPECT_EQ(win.Shown(E::kEditB1), "Katze [die]");
}

// Ten items and page size 3. In list mode a position past 10 wraps to 1. With line memorization
// the page ends at the position, so 12 still shows item 10 (10..12 cut at the end); only 13, where
// no row exists, falls back to 1.
TEST(Refresh, PositionBeyondTheRangeIsClampedUnlessLinesRunPastTheEnd)
{
    const struct {
        int position;
        bool lines;
        int expectPosition;
        std::vector<int> items;
    } cases[] = {
        {10, false, 10, {10}}, {11, false, 1, {1, 2, 3}}, {12, false, 1, {1, 2, 3}},
        {10, true, 10, {8, 9, 10}}, {11, true, 11, {9, 10}}, {12, true, 12, {10}},
        {13, true, 1, {1}}, {2, true, 2, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " lines " << c.lines);
        FakeDrillWindow win;
        win.AddItems(10);
        win.Open();
        DrillSettings& s = win.m_doc.m_set;
        if (c.lines)
            s.m_nDrillMode = E::kTest, s.m_bLineSingleA = 1;
        win.m_doc.m_main.nPos = c.position;
        win.Refresh(0, 0);
        EXPECT_EQ(win.m_doc.m_main.nPos, c.expectPosition);
        EXPECT_EQ(win.Items(), c.items);
    }
}

// Line memorization turns shuffling off in the settings while m_bRandomSaved keeps the choice.
// Position 2 shows items 1..2: row one keeps both texts read-only, and row two blanks side A for
// typing.
TEST(Refresh, LineMemorizationPutsRowOneTextsAboveAnEmptyWritableLine)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    win.m_doc.m_set.m_nDrillMode = E::kTest;
    win.m_doc.m_set.m_bLineSingleA = 1;
    win.m_doc.m_set.m_bRandom = win.m_bRandomSaved = 1;
    win.m_doc.m_main.nPos = 2;
    win.Refresh(0, 0);
    EXPECT_EQ(win.m_doc.m_set.m_bRandom, 0);
    EXPECT_EQ(win.m_bRandomSaved, 1);
    EXPECT_EQ(win.Items(), (std::vector<int>{1, 2}));
    EXPECT_EQ(win.Shown(E::kEditA1), "a1");
    EXPECT_EQ(win.Shown(E::kEditB1), "b1");
    EXPECT_EQ(win.Shown(E::kEditA2), "");
    EXPECT_EQ(win.Shown(E::kEditB2), "b2");
    EXPECT_FALSE(win.IsReadOnly(E::kEditA2));
    EXPECT_TRUE(win.IsReadOnly(E::kEditA1));
}

TEST(Refresh, ShuffledPageTakesTheOrderFromTheIndexOneRowWhenLearning)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    win.m_doc.m_set.m_bRandom = 1;
    // The order array is read once before refreshing; the expectations rely on Refresh not
    // reshuffling it.
    const int* order = win.m_doc.m_main.pOrder.Data();
    win.m_doc.m_main.nOrderPos = 4;
    win.Refresh(0, 0);
    // Order position 4 of ten entries gives a three-row page taken from order[4..6]. At 9 only
    // order[9] is left, and in learning mode only one row is shown.
    EXPECT_EQ(win.Items(), (std::vector<int>{order[4], order[5], order[6]}));
    win.m_doc.m_main.nOrderPos = 9;
    win.Refresh(0, 0);
    EXPECT_EQ(win.Items(), (std::vector<int>{order[9]}));
    win.m_doc.m_set.m_nDrillMode = E::kLearning;
    win.m_doc.m_main.nOrderPos = 2;
    win.Refresh(0, 0);
    EXPECT_EQ(win.Items(), (std::vector<int>{order[2]}));
}

// Search with a callback returning 1 builds a search list. Refreshing into selection mode must
// drop it (nEnd -1), restore m_bRandom from m_bRandomSaved, stop auto play and point m_pPos back
// at the main cursor.
TEST(Refresh, SelectionModeLeavesTheSearchListAndRestoresRandom)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    win.m_searchAnswer = [](SearchRequest& r) {
        r.strSearch = "a";
        r.bExact = 0;
        return 1;
    };
    win.Search(true);
    ASSERT_EQ(win.m_doc.m_bSearchList, 1);
    win.m_bRandomSaved = 1;
    win.StartAutoPlay(1000);
    win.Refresh(E::kSelectionMode, 0);
    EXPECT_EQ(win.m_doc.m_bSearchList, 0);
    EXPECT_EQ(win.m_doc.m_search.nEnd, -1);
    EXPECT_EQ(win.m_doc.m_set.m_bRandom, 1);
    EXPECT_EQ(win.m_bAutoPlay, 0);
    EXPECT_EQ(win.m_pPos, &win.m_doc.m_main.nPos);
}

// The range 3..5 does not bound the selection page. The cursor at 9 is pulled back to 8 so a full
// page of three ends at item 10 (10 - 3 + 1 = 8).
TEST(Refresh, SelectionModePageStartsAtTheCursorInsideTheList)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    win.m_doc.m_main.nStart = 3, win.m_doc.m_main.nEnd = 5;
    win.m_doc.m_main.nSel = 9;
    win.Refresh(E::kSelectionMode, 0);
    EXPECT_EQ(win.m_doc.m_main.nSel, 8);
    EXPECT_EQ(win.Items(), (std::vector<int>{8, 9, 10}));
}

// Answers every row of the page on side B, checks and moves on: what the
// action button does twice.
void AnswerAndAdvance(FakeDrillWindow& win)
{
    // Typing "b" plus the shown item number is the right answer for AddItems decks, so each press
    // of the action button finds a fully correct page.
    for (int r = 1; r <= win.m_nShown; ++r)
        win.Type(E::kColumnB[r - 1], "b" + std::to_string(win.m_aShown[r - 1]));
    win.ActionButton();
    // The first press checks the answers; only a completed page lets the second press advance.
    ASSERT_TRUE(win.PageComplete());
    win.ActionButton();
}

// Expected drill mode and shown items after one AnswerAndAdvance.
struct PageStep {
    int mode;
    std::vector<int> items;
};

// With page size 2 the run learns items one by one (1, then 2) and then tests the page {1, 2}. It
// repeats this with 3, 4 and then 5, tests {5} cut at the range end, and wraps back to learning
// item 1.
TEST(Refresh, OneByOneLearnsItemsThenTestsThePageUntilTheRangeEndAndWraps)
{
    const struct {
        int pageSize;
        std::vector<PageStep> steps;
    } cases[] = {
        {2,
         {{3, {2}}, {2, {1, 2}}, {3, {3}}, {3, {4}}, {2, {3, 4}}, {3, {5}}, {2, {5}}, {3, {1}}}},
        {3, {{3, {2}}, {3, {3}}, {2, {1, 2, 3}}, {3, {4}}, {3, {5}}, {2, {4, 5}}, {3, {1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageSize);
        FakeDrillWindow win;
        win.AddItems(5);
        win.Open();
        // Turns one-by-one on, which switches to learning and shows only item 1 first.
        win.SetPageSize(c.pageSize, 1, 1);
        ASSERT_EQ(win.Items(), (std::vector<int>{1}));
        for (const PageStep& step : c.steps) {
            AnswerAndAdvance(win);
            EXPECT_EQ(win.m_doc.m_set.m_nDrillMode, step.mode);
            EXPECT_EQ(win.Items(), step.items);
        }
    }
}

// Test mode with page size 3 over ten items. A page starting at 10 holds only item 10 and the next
// page wraps to 1. Opened at 2, pages start at 5 and 8, and 8..10 is followed by 1 rather than 11.
TEST(Refresh, CompletedTestPageAdvancesByAPageAndWrapsToTheRangeStart)
{
    const struct {
        int openedAt;
        std::vector<int> firsts;
    } cases[] = {{1, {4, 7, 10, 1, 4}}, {7, {10, 1, 4}}, {10, {1, 4}}, {2, {5, 8, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openedAt);
        FakeDrillWindow win;
        win.AddItems(10);
        win.m_doc.m_set.m_nDrillMode = E::kTest;
        win.m_doc.m_main.nPos = c.openedAt;
        win.Open();
        std::vector<int> firsts;
        for (std::size_t i = 0; i < c.firsts.size(); ++i) {
            AnswerAndAdvance(win);
            firsts.push_back(win.m_aShown[0]);
        }
        EXPECT_EQ(firsts, c.firsts);
    }
}

} // namespace
