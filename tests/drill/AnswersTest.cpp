/*
 * Drives DrillEngine answer handling through FakeDrillWindow. It covers checking typed answers,
 * revealing rows and supports, focus moves, line memorization, row bookmarks, side marks,
 * drill-mode cycling and page advance. Row states are bit masks, with row r at bit 1<<(r-1): 7
 * means all three rows, and 5 means rows 1 and 3. Most tests add items, call Open, change
 * settings, and then call Refresh before acting.
 */
#include "FakeDrillWindow.h"

#include <gtest/gtest.h>

namespace {

using E = DrillEngine;

// A deck in test mode, question side A: the answers go into column B.
struct TestPage : testing::Test {
    // Three named items plus three generated ones make six. The first page shows items 1..3, and
    // the next page holds 4..6.
    void SetUp() override
    {
        win.AddItem("dog", "Hund", "animal", "der");
        win.AddItem("cat", "Katze", "pet", "die");
        win.AddItem("house", "Haus", "", "das");
        win.AddItems(3);
        win.Open();
        win.m_doc.m_set.m_nDrillMode = E::kTest;
        win.m_focus = E::kEditB1;
        win.Refresh(0, 0);
    }
    FakeDrillWindow win;
};

TEST_F(TestPage, CheckMarksExactAnswersRightAndAnyOtherTextWrong)
{
    // Only exact text counts as right: a different case, a trailing space or an empty row is
    // marked wrong. A right row becomes read-only and its saved typed text is cleared. A wrong row
    // keeps the text in m_strTyped.
    const struct {
        const char* typed;
        int circle, cross;
        bool readOnly;
    } cases[] = {
        {"Hund", 1, 0, true},
        {"hund", 0, 1, false},
        {"Hund ", 0, 1, false},
        {"", 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        win.Refresh(0, 0);
        win.Type(E::kEditB1, c.typed);
        win.CheckAnswers(1);
        EXPECT_EQ(win.m_nCircleRows & 1, c.circle);
        EXPECT_EQ(win.m_nCrossRows & 1, c.cross);
        EXPECT_EQ(win.IsReadOnly(E::kEditB1), c.readOnly);
        EXPECT_EQ(win.m_strTyped[0], c.circle ? "" : c.typed);
    }
}

// Revealing shows the answer read-only. A later check then gives the row a dash, not a circle.
TEST_F(TestPage, RevealedThenTypedRightGetsADash)
{
    win.RevealRow(1, 0);
    EXPECT_EQ(win.Shown(E::kEditB1), "Hund");
    EXPECT_TRUE(win.IsReadOnly(E::kEditB1));
    win.CheckAnswers(1);
    EXPECT_EQ(win.m_nDashRows & 1, 1);
    EXPECT_EQ(win.m_nCircleRows & 1, 0);
}

// In test mode a reveal toggles. The second reveal brings back "Hun", makes the row editable and
// clears its bit. It also records one caret-at-end request for the row.
TEST_F(TestPage, RevealTogglesInTestAndGivesBackTheTypedText)
{
    win.Type(E::kEditB1, "Hun");
    win.RevealRow(1, 0);
    EXPECT_EQ(win.Shown(E::kEditB1), "Hund");
    EXPECT_TRUE(win.m_caretAtEnd.empty());
    win.RevealRow(1, 0);
    EXPECT_EQ(win.Shown(E::kEditB1), "Hun");
    EXPECT_FALSE(win.IsReadOnly(E::kEditB1));
    EXPECT_EQ(win.m_nAnswerShownRows & 1, 0);
    EXPECT_EQ(win.m_caretAtEnd, std::vector<int>{E::kEditB1});  // typing goes on behind "Hun"
}

TEST_F(TestPage, ReopeningARowGivesBackItsTextWithTheCaretBehindIt)
{
    win.Type(E::kEditB2, "Kat");
    win.RevealRow(2, 0);
    win.ReopenRow(2);
    EXPECT_EQ(win.Shown(E::kEditB2), "Kat");
    EXPECT_EQ(win.m_caretAtEnd, std::vector<int>{E::kEditB2});
}

// A second argument of 1 reveals the support alone: "die" shows and bit 2 (row 2) is set. Focus
// goes to that row. Revealing again restores the typed text.
TEST_F(TestPage, SupportRevealShowsTheSupportAloneAndHidesBackToTheTypedText)
{
    win.Type(E::kEditB2, "Kat");
    win.RevealRow(2, 1);
    EXPECT_EQ(win.Shown(E::kEditB2), "die");
    EXPECT_EQ(win.m_nSupportShownRows, 2);
    EXPECT_EQ(win.m_focus, E::kEditB2);
    win.RevealRow(2, 1);
    EXPECT_EQ(win.Shown(E::kEditB2), "Kat");
    EXPECT_EQ(win.m_nSupportShownRows, 0);
}

// The right check cleared the typed text, so hiding the answer leaves an empty editable row and
// drops the circle.
TEST_F(TestPage, RevealAfterARightAnswerThenHidingForgetsTheTypedText)
{
    win.Type(E::kEditB1, "Hund");
    win.CheckAnswers(1);
    win.RevealRow(1, 0);
    EXPECT_EQ(win.Shown(E::kEditB1), "Hund");
    win.RevealRow(1, 0);
    EXPECT_EQ(win.Shown(E::kEditB1), "");
    EXPECT_FALSE(win.IsReadOnly(E::kEditB1));
    EXPECT_EQ(win.m_nCircleRows & 1, 0);
}

TEST_F(TestPage, DisplayAndClearAnswersShowAndHideEveryRow)
{
    // AnswerButton(0) toggles the answers on all three rows (mask 7). AnswerButton(1) toggles the
    // supports.
    win.m_doc.m_set.m_bSupportDisplayB = 1;
    win.Refresh(0, 0);
    win.AnswerButton(0);
    EXPECT_EQ(win.m_bAnswersShown, 1);
    EXPECT_EQ(win.m_nAnswerShownRows, 7);
    // The support goes in brackets only in list mode.
    EXPECT_EQ(win.Shown(E::kEditB1), "Hund");
    EXPECT_EQ(win.Shown(E::kEditB3), "Haus");
    win.AnswerButton(0);
    EXPECT_EQ(win.m_bAnswersShown, 0);
    EXPECT_EQ(win.m_nAnswerShownRows, 0);
    EXPECT_EQ(win.Shown(E::kEditB2), "");
    win.AnswerButton(1);
    EXPECT_EQ(win.m_bSupportsShown, 1);
    EXPECT_EQ(win.Shown(E::kEditB1), "der");
    win.AnswerButton(1);
    EXPECT_EQ(win.m_nSupportShownRows, 0);
}

TEST(Answers, ListModeRevealNeverHidesAndClearOnlyDropsTheFlag)
{
    FakeDrillWindow win;
    win.AddItem("dog", "Hund", "animal", "der");
    win.Open();
    win.m_doc.m_set.m_bSupportDisplayB = 1;
    win.Refresh(0, 0);
    win.RevealRow(1, 0);
    EXPECT_EQ(win.m_nAnswerShownRows & 1, 1);
    EXPECT_EQ(win.Shown(E::kEditB1), "Hund [der]");
    win.ClearAnswers();
    EXPECT_EQ(win.m_bAnswersShown, 0);
    EXPECT_EQ(win.m_nAnswerShownRows, 7);
    EXPECT_EQ(win.Shown(E::kEditB1), "Hund [der]");
    // Nothing changes focus from the position field in list mode.
    EXPECT_EQ(win.m_focus, E::kPositionField);
}

TEST(Answers, NothingIsRevealedUnderSupportReferenceOrInSelectionMode)
{
    for (int selection : {0, 1}) {
        FakeDrillWindow win;
        win.AddItem("dog", "Hund", "animal", "der");
        win.Open();
        win.m_doc.m_set.m_bSupportRefA = !selection;
        win.Refresh(selection, 0);
        const int rows = win.m_nAnswerShownRows;
        win.RevealRow(1, 1);
        win.AnswerButton(1);
        EXPECT_EQ(win.m_nAnswerShownRows, rows);
        EXPECT_EQ(win.m_bSupportsShown, selection ? 0 : 1);
    }
}

TEST_F(TestPage, CheckingOneRowMovesTheFocusToAnotherPendingRow)
{
    // After a check, focus moves to the next row still pending after the checked one, wrapping
    // round. Checking row 3 with nothing answered goes to row 1. When row 1 is already right it
    // goes to row 2. Checking row 2 when row 3 is right wraps to row 1.
    const struct {
        std::vector<int> rightRows;  // answered first, in this order
        int checked;
        int focus;
    } cases[] = {
        {{}, 3, E::kEditB1},
        {{1}, 3, E::kEditB2},
        {{1, 2}, 3, E::kEditB3},
        {{}, 2, E::kEditB3},
        {{3}, 2, E::kEditB1},
        {{}, 1, E::kEditB2},
        {{2}, 1, E::kEditB3},
        {{2, 3}, 1, E::kEditB1},
    };
    const char* answers[] = {"Hund", "Katze", "Haus"};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.checked << " after " << c.rightRows.size());
        win.Refresh(0, 0);
        for (int r : c.rightRows) {
            // kColumnB is indexed from 0, so row r uses entry r-1.
            win.Type(E::kColumnB[r - 1], answers[r - 1]);
            win.CheckAnswers(r);
        }
        win.Type(E::kColumnB[c.checked - 1], answers[c.checked - 1]);
        win.CheckAnswers(c.checked);
        EXPECT_EQ(win.m_focus, c.focus);
    }
}

TEST_F(TestPage, AWrongRowTakesTheFocusAndTheActionButtonChecksThenAdvances)
{
    // The first press checks every row: rows 1 and 3 are right (mask 5) and row 2 is wrong (mask
    // 2). Focus goes to the wrong row, the slider flag is cleared, and the last paint argument is
    // 1. After row 2 is corrected, the second press completes the page, and the third moves on to
    // items 4..6.
    win.Type(E::kEditB1, "Hund");
    win.Type(E::kEditB2, "Katz");
    win.Type(E::kEditB3, "Haus");
    win.m_bPositionSlider = 1;
    win.ActionButton();
    EXPECT_EQ(win.m_nCircleRows, 5);
    EXPECT_EQ(win.m_nCrossRows, 2);
    EXPECT_EQ(win.m_focus, E::kEditB2);
    EXPECT_EQ(win.m_bPositionSlider, 0);
    EXPECT_EQ(win.m_lastPaintArg, 1);
    win.Type(E::kEditB2, "Katze");
    win.ActionButton();
    EXPECT_TRUE(win.PageComplete());
    win.ActionButton();
    EXPECT_EQ(win.Items(), (std::vector<int>{4, 5, 6}));
}

TEST(LineMemorization, SingleShowsTheLinesAboveAndCompletesWithTheLastOne)
{
    FakeDrillWindow win;
    win.AddItems(6);
    win.Open();
    win.m_doc.m_set.m_nDrillMode = E::kTest;
    win.m_focus = E::kEditB1;
    win.LineMemorization(156);
    win.m_doc.m_main.nPos = 3;
    win.Refresh(0, 0);
    EXPECT_EQ(win.m_nDashRows, 3);
    EXPECT_EQ(win.m_focus, E::kEditA3);
    EXPECT_EQ(win.Shown(E::kEditA1), "a1");
    win.Type(E::kEditA3, "a3");
    win.ActionButton();
    EXPECT_TRUE(win.PageComplete());
    // Lines advance one at a time.
    win.ActionButton();
    EXPECT_EQ(win.m_doc.m_main.nPos, 4);
    EXPECT_EQ(win.Items(), (std::vector<int>{2, 3, 4}));
}

TEST(LineMemorization, CheckingEveryRowJudgesTheUpperLinesByWhatIsShown)
{
    FakeDrillWindow win;
    win.AddItems(6);
    win.Open();
    win.m_doc.m_set.m_nDrillMode = E::kTest;
    win.LineMemorization(159);
    win.m_doc.m_main.nPos = 3;
    win.Refresh(0, 0);
    EXPECT_EQ(win.m_doc.m_set.m_nQuestionSide, 1);
    // Hide line 1 again and type it wrong; line 2 stays shown.
    win.RevealRow(1, 0);
    win.Type(E::kEditB1, "x");
    win.Type(E::kEditB3, "b3");
    win.CheckAnswers(0);
    EXPECT_EQ(win.m_nCrossRows & 1, 1);
    EXPECT_EQ(win.m_nDashRows & 2, 2);
    EXPECT_EQ(win.m_nCircleRows & 4, 4);
    EXPECT_EQ(win.m_focus, E::kEditB1);
    win.Type(E::kEditB1, "b1");
    win.CheckAnswers(0);
    EXPECT_EQ(win.m_nCircleRows & 1, 1);
    EXPECT_TRUE(win.PageComplete());
}

TEST(LineMemorization, CommandsSetOneFlagAndTheQuestionSide)
{
    // Each command sets exactly one of the four flags and clears the preset m_bLinePareA. Command
    // 158 sets question side 2, and the others set 1.
    const struct {
        int command;
        std::array<int, 4> flags;  // single A, single B, pare A, pare B
        int questionSide;
    } cases[] = {
        {156, {1, 0, 0, 0}, 1}, {157, {0, 1, 0, 0}, 1}, {158, {0, 0, 1, 0}, 2}, {159, {0, 0, 0, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        FakeDrillWindow win;
        win.AddItems(6);
        win.Open();
        win.m_doc.m_set.m_nDrillMode = E::kTest;
        win.m_doc.m_set.m_bLinePareA = 1;
        win.LineMemorization(c.command);
        const DrillSettings& s = win.m_doc.m_set;
        EXPECT_EQ((std::array<int, 4>{s.m_bLineSingleA, s.m_bLineSingleB, s.m_bLinePareA, s.m_bLinePareB}), c.flags);
        EXPECT_EQ(s.m_nQuestionSide, c.questionSide);
    }
}

TEST(RowBookmark, TogglesTheItemsFlagOutsideBookmarkSelection)
{
    FakeDrillWindow win;
    win.AddItems(6);
    win.Open();
    win.m_doc.m_main.nPos = 4;
    win.Refresh(0, 0);
    win.ToggleRowBookmark(2);
    EXPECT_EQ(win.m_doc.m_pBookmark[4], 1);
    EXPECT_EQ(win.m_doc.m_bBookmarkListStale, 1);
    EXPECT_EQ(win.m_doc.m_bBookmarkDirty, 1);
    win.ToggleRowBookmark(2);
    EXPECT_EQ(win.m_doc.m_pBookmark[4], 0);
    win.ToggleRowBookmark(3);
    win.BookmarkSelection();
    EXPECT_EQ(win.Items(), (std::vector<int>{6}));
    win.ToggleRowBookmark(1);
    EXPECT_EQ(win.m_doc.m_pBookmark[5], 1);
    win.ToggleRowBookmark(2);
    EXPECT_EQ(win.m_doc.m_pBookmark[6], 0);
}

TEST(SideMarks, TurnTheQuestionOrSwitchTheOneSideShown)
{
    struct Case {
        const char* name;
        int side;
        void (*setup)(DrillSettings&);
        int questionSide;
        int selection;
        std::array<int, 2> single;
        std::array<int, 2> supportRef;
    };
    // Each case starts from fresh settings changed by setup, then applies side mark I (1) or II
    // (2) and checks the question side, the selection flag, single A/B and support reference A/B.
    const Case cases[] = {
        {"mark I turns question B to A", 1, [](DrillSettings& s) { s.m_nQuestionSide = 2; }, 1, 0, {0, 0}, {0, 0}},
        {"mark I with question A does nothing", 1, [](DrillSettings&) {}, 1, 0, {0, 0}, {0, 0}},
        {"mark I with single A shows B", 1, [](DrillSettings& s) { s.m_bSingleA = 1; }, 1, 0, {0, 1}, {0, 0}},
        {"mark II with reference B refers to A", 2, [](DrillSettings& s) { s.m_bSupportRefB = 1; }, 1, 0, {0, 0}, {1, 0}},
        {"mark I in selection mode only turns", 1,
         [](DrillSettings& s) { s.m_bSelectionMode = 1, s.m_nQuestionSide = 2, s.m_bSingleA = 1; }, 1, 1, {1, 0}, {0, 0}},
        {"mark II in selection mode turns and switches", 2,
         [](DrillSettings& s) { s.m_bSelectionMode = 1, s.m_bSingleB = 1; }, 2, 1, {1, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDrillWindow win;
        win.AddItems(6);
        win.Open();
        c.setup(win.m_doc.m_set);
        win.Refresh(win.m_doc.m_set.m_bSelectionMode, 0);
        win.SideMark(c.side);
        const DrillSettings& s = win.m_doc.m_set;
        EXPECT_EQ(s.m_nQuestionSide, c.questionSide);
        EXPECT_EQ(s.m_bSelectionMode, c.selection);
        EXPECT_EQ((std::array<int, 2>{s.m_bSingleA, s.m_bSingleB}), c.single);
        EXPECT_EQ((std::array<int, 2>{s.m_bSupportRefA, s.m_bSupportRefB}), c.supportRef);
    }
}

TEST(SideMarks, InTestTheyTurnLineMemorizationToTheOtherSide)
{
    FakeDrillWindow win;
    win.AddItems(6);
    win.Open();
    win.m_doc.m_set.m_nDrillMode = E::kTest;
    win.LineMemorization(156);
    win.SideMark(1);
    EXPECT_EQ(win.m_doc.m_set.m_bLineSingleB, 1);
    EXPECT_EQ(win.m_doc.m_set.m_bLineSingleA, 0);
    win.LineMemorization(158);
    win.SideMark(1);
    EXPECT_EQ(win.m_doc.m_set.m_bLinePareB, 1);
    EXPECT_EQ(win.m_doc.m_set.m_nQuestionSide, 1);
}

TEST(SideMarks, TurningTheQuestionLeavesACompletedTestPageFirst)
{
    FakeDrillWindow win;
    win.AddItems(6);
    win.Open();
    win.m_doc.m_set.m_nDrillMode = E::kTest;
    win.Refresh(0, 0);
    for (int r = 1; r <= 3; ++r)
        win.Type(E::kColumnB[r - 1], "b" + std::to_string(r));
    win.CheckAnswers(0);
    win.SideMark(2);
    EXPECT_EQ(win.m_doc.m_set.m_nQuestionSide, 2);
    EXPECT_EQ(win.Items(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(win.Shown(E::kEditA1), "");
    EXPECT_EQ(win.Shown(E::kEditB1), "b4");
}

TEST(DrillModeCycle, CyclesModesAndKeepsOneByOneForLearningOnly)
{
    FakeDrillWindow win;
    win.AddItems(6);
    win.Open();
    win.SetPageSize(2, 1, 1);
    win.m_doc.m_set.m_nDrillMode = E::kList;
    win.m_bRandomSaved = 1;
    win.StartAutoPlay(1000);
    const struct {
        int mode, oneByOne, random, focus;
    } expected[] = {
        {E::kTest, 0, 1, E::kEditB1},
        {E::kLearning, 1, 1, E::kEditB1},
        {E::kList, 0, 1, E::kPositionField},
    };
    win.m_doc.m_set.m_bRandom = 1;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.mode);
        win.CycleDrillMode();
        EXPECT_EQ(win.m_bAutoPlay, 0);
        EXPECT_EQ(win.m_doc.m_set.m_nDrillMode, e.mode);
        EXPECT_EQ(win.m_doc.m_set.m_bOneByOne, e.oneByOne);
        EXPECT_EQ(win.m_doc.m_set.m_bRandom, e.random);
        EXPECT_EQ(win.m_focus, e.focus);
    }
}

TEST(DrillModeCycle, EnteringTestReappliesLineMemorizationForTheQuestionSide)
{
    // Entering test maps the preset B line flag by question side. Single B becomes single A on
    // side 1 and stays single B on side 2. Pare B stays pare B on side 1 and becomes pare A on
    // side 2.
    const struct {
        int questionSide;
        int pare;
        std::array<int, 4> flags;
    } cases[] = {
        {1, 0, {1, 0, 0, 0}}, {2, 0, {0, 1, 0, 0}}, {1, 1, {0, 0, 0, 1}}, {2, 1, {0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.questionSide << " pare " << c.pare);
        FakeDrillWindow win;
        win.AddItems(6);
        win.Open();
        DrillSettings& s = win.m_doc.m_set;
        s.m_nQuestionSide = c.questionSide;
        (c.pare ? s.m_bLinePareB : s.m_bLineSingleB) = 1;
        win.CycleDrillMode();
        EXPECT_EQ(s.m_nDrillMode, E::kTest);
        EXPECT_EQ((std::array<int, 4>{s.m_bLineSingleA, s.m_bLineSingleB, s.m_bLinePareA, s.m_bLinePareB}), c.flags);
    }
}

TEST(AdvanceIfPageDone, OnlyACompletedTestPageMovesByPageOrByLine)
{
    // Only a completed page (circle mask 7) in test mode moves. The full variant moves a page (1
    // to 4), the pare variant one item, and line memorization one line (3 to 4). The one-by-one
    // line variant moves only once m_nRevealed reaches the page's three rows. At the end of the
    // range, 10 wraps to 1.
    const struct {
        const char* name;
        int mode;
        bool lines, oneByOne, complete;
        DrillEngine::AdvanceVariant variant;
        int revealed;
        int from, expect;
    } cases[] = {
        {"incomplete", E::kTest, false, false, false, E::kAdvanceFull, 1, 1, 1},
        {"learning", E::kLearning, false, false, true, E::kAdvanceFull, 1, 1, 1},
        {"full by page", E::kTest, false, false, true, E::kAdvanceFull, 1, 1, 4},
        {"pare by item", E::kTest, false, false, true, E::kAdvancePare, 1, 1, 2},
        {"lines by item", E::kTest, true, false, true, E::kAdvanceFull, 1, 3, 4},
        {"one by one, page not all revealed", E::kTest, true, true, true, E::kAdvanceLine, 1, 3, 3},
        {"one by one, page revealed", E::kTest, true, true, true, E::kAdvanceLine, 3, 3, 4},
        {"one by one, last of range", E::kTest, true, true, true, E::kAdvanceLine, 1, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDrillWindow win;
        win.AddItems(10);
        win.Open();
        DrillSettings& s = win.m_doc.m_set;
        s.m_nDrillMode = c.mode;
        s.m_bLineSingleA = c.lines;
        s.m_bOneByOne = c.oneByOne;
        win.m_doc.m_main.nPos = c.from;
        win.m_nRevealed = c.revealed;
        win.m_nCircleRows = c.complete ? 7 : 0;
        win.m_nDashRows = 0;
        win.AdvanceIfPageDone(c.variant);
        EXPECT_EQ(win.m_doc.m_main.nPos, c.expect);
    }
}

} // namespace
