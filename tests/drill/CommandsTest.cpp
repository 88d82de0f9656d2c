/*
 * Tests of single drill commands run on a FakeDrillWindow that SetUp fills with nine items with
 * supports and opens, so a file path is set and the first page, items 1 to 3, is drawn. Each test
 * changes settings through Set() and then reads what the fake window recorded: the shown items,
 * timers, paints, focus and box texts. SuspendRunningAutoPlay starts auto play at 2000 ms and
 * suspends it, which is the state the auto play tests begin from.
 */
#include "FakeDrillWindow.h"

#include <gtest/gtest.h>

namespace {

using E = DrillEngine;

struct CommandsFixture : testing::Test {
    void SetUp() override
    {
        win.AddItems(9, true);
        win.Open();
    }
    // Returns a reference into the document, so the tests' writes change the settings the engine
    // reads.
    DrillSettings& Set() { return win.m_doc.m_set; }
    // Auto play running, then stopped by a side menu as it opens.
    void SuspendRunningAutoPlay(int side)
    {
        win.StartAutoPlay(2000);
        win.SuspendAutoPlay(side);
        // An ASSERT failure here returns only from this helper, so the calling test goes on after
        // it.
        ASSERT_EQ(win.m_bAutoPlaySuspended, 1);
        ASSERT_FALSE(win.TimerRunning(E::kTimerAutoPlay));
    }
    FakeDrillWindow win;
};

// A finished TEST page is left before the supports show.
TEST_F(CommandsFixture, DisplaySupportsAdvancesACompletedTestPage)
{
    win.CycleDrillMode();
    ASSERT_EQ(Set().m_nDrillMode, E::kTest);
    // With nothing typed, this value is what marks the TEST page as finished for the engine.
    win.m_nCircleRows = 7;
    win.ToggleSupportDisplay(1);
    // The finished page of items 1 to 3 was left first, so the next page, 4 to 6, is on screen
    // when the supports appear.
    EXPECT_EQ(win.Items(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(Set().m_bSupportDisplayA, 1);
    win.ToggleSupportDisplay(1);  // an open page stays
    EXPECT_EQ(win.Items(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(Set().m_bSupportDisplayA, 0);
}

TEST_F(CommandsFixture, DisplayCommandsResumeASuspendedAutoPlayAndExchangeDoesNot)
{
    Set().m_bSingleA = 1;
    SuspendRunningAutoPlay(1);
    win.ExchangeItems();
    EXPECT_EQ(Set().m_bReverse, 1);
    EXPECT_EQ(win.m_bAutoPlay, 0);
    // The paint count is taken here so the check below sees that ToggleAlign painted exactly once.
    const int paints = win.m_paints;
    win.ToggleAlign(1);
    EXPECT_EQ(Set().m_bAlignLeftA, 0);  // a new deck aligns left
    EXPECT_EQ(win.m_paints, paints + 1);
    EXPECT_EQ(win.m_lastPaintArg, 1);  // repaint only
    EXPECT_EQ(win.m_bAutoPlay, 1);
    EXPECT_EQ(win.TimerInterval(E::kTimerAutoPlay), 2000);

    // Each command gets a new suspension, because the one before it resumed auto play.
    for (auto command : {&E::ToggleSupportList, &E::ToggleSupportDisplay}) {
        SuspendRunningAutoPlay(1);
        (win.*command)(1);
        EXPECT_EQ(win.m_bAutoPlay, 1);
    }
}

TEST_F(CommandsFixture, RevTurnsQuestionSideAndOrderTogether)
{
    Set().m_bSingleA = 1;
    // One Rev sets both values. MoveFocus then turns only the question side back to 1.
    win.Rev();
    EXPECT_EQ(Set().m_nQuestionSide, 2);
    EXPECT_EQ(Set().m_bReverse, 1);
    win.MoveFocus();
    EXPECT_EQ(Set().m_nQuestionSide, 1);
    EXPECT_EQ(Set().m_bReverse, 1);
}

TEST_F(CommandsFixture, PareDisplayClearsTheSingleDisplays)
{
    win.SingleDisplay(2);
    win.NextPage();
    win.PareDisplay();
    EXPECT_EQ(Set().m_bSingleA + Set().m_bSingleB + Set().m_bSupportRefA + Set().m_bSupportRefB, 0);
    // NextPage moved from items 1 to 3 to items 4 to 6, so the shown number is 4.
    EXPECT_EQ(win.m_nShownNumber, 4);
    win.CycleDrillMode();
    win.LineMemorization(156);
    ASSERT_EQ(Set().m_bLineSingleA, 1);
    win.PareDisplay();
    EXPECT_FALSE(Set().AnyLineMemorization());
}

TEST_F(CommandsFixture, SupportAssistAndNumberingNeedAFile)
{
    win.ToggleNumbering();
    EXPECT_EQ(Set().m_bNumbering, 0);  // a new deck numbers its rows
    // Without a path neither toggle takes effect: numbering stays off from the first toggle, and
    // support assist B stays 0.
    win.m_doc.m_strPath.clear();
    win.ToggleNumbering();
    win.ToggleSupportAssist(2);
    EXPECT_EQ(Set().m_bNumbering, 0);
    EXPECT_EQ(Set().m_bSupportAssistB, 0);
}

TEST_F(CommandsFixture, WheelStepsItemsOrTheSelection)
{
    // A negative wheel delta steps one item forward and a positive one steps back. In selection
    // mode a delta of -1 also moves the cursor by one, and focus stays on the position field.
    win.WheelStep(-120);
    EXPECT_EQ(*win.m_pPos, 2);
    win.WheelStep(120);
    EXPECT_EQ(*win.m_pPos, 1);
    win.EnterSelectionMode();
    ASSERT_EQ(*win.m_pSel, 1);
    win.WheelStep(-1);
    EXPECT_EQ(*win.m_pSel, 2);
    EXPECT_EQ(win.m_focus, E::kPositionField);  // the selection cursor moved, not the drill
    // Without a file the wheel leaves the selection cursor where it is.
    win.m_doc.m_strPath.clear();
    win.WheelStep(-1);
    EXPECT_EQ(*win.m_pSel, 2);
}

TEST_F(CommandsFixture, ActionButtonTogglesAutoPlayOnlyInListMode)
{
    win.ActionButtonClick();
    EXPECT_EQ(win.m_bAutoPlay, 1);
    EXPECT_EQ(win.TimerInterval(E::kTimerAutoPlay), win.m_nAutoPlayInterval);
    win.ActionButtonClick();
    EXPECT_EQ(win.m_bAutoPlay, 0);
    win.CycleDrillMode();
    // After one cycle the mode is TEST. There the button checks answers, which marks seven rows
    // crossed, and auto play stays off.
    win.ActionButtonClick();  // TEST: checks the answers
    EXPECT_EQ(win.m_bAutoPlay, 0);
    EXPECT_EQ(win.m_nCrossRows, 7);
}

TEST_F(CommandsFixture, ReopenRowGivesTheTypedTextBack)
{
    win.CycleDrillMode();
    win.Type(E::kEditB2, "typed");
    // Revealing row 2 shows the stored answer "b2". ReopenRow gives back the typed text and makes
    // the box editable again.
    win.RevealRow(2, 0);
    ASSERT_EQ(win.Shown(E::kEditB2), "b2");
    win.ReopenRow(2);
    EXPECT_EQ(win.Shown(E::kEditB2), "typed");
    EXPECT_FALSE(win.IsReadOnly(E::kEditB2));
}

// In LEARNING a finished one-by-one page starts again at its first item.
TEST_F(CommandsFixture, RestartRevealedPageInLearning)
{
    win.SetPageSize(3, 1, 1);
    ASSERT_EQ(Set().m_nDrillMode, E::kLearning);
    win.NextItem();
    win.NextItem();
    // Together with m_nCircleRows these two values make the page count as finished; the cursor is
    // on its third item.
    win.m_nRevealed = 3;
    win.m_nCircleRows = 7;
    ASSERT_EQ(*win.m_pPos, 3);
    win.RestartRevealedPage();
    EXPECT_EQ(*win.m_pPos, 1);
    EXPECT_EQ(win.m_nRevealed, 1);
}

}  // namespace
