/*
 * Checks page and item stepping, page size changes, the bookmark list and window setup and saving
 * through FakeDrillWindow, mostly on a ten-item deck. Walk tables apply one DrillEngine action
 * repeatedly through a member pointer and record the main cursor position after each call.
 * Shuffled tests read the main cursor's pOrder array and nOrderPos instead of nPos. Every case
 * starts from a freshly opened window.
 */
#include "FakeDrillWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using Action = void (DrillEngine::*)();

struct Walk {
    const char* name;
    int pageSize;
    int from;
    Action action;
    // After each call of action, in order; its size sets how many calls are made.
    std::vector<int> positions;  // after each repeated action
};

// Ten items, page size 3. Stepping back from 1 jumps to 8 so the last page ends at 10 (10 - 3 +
// 1). It then goes 5 and 2, clamps to 1 rather than going below it, and only then wraps. Stepping
// back by 2 from 1 gives 9.
TEST(Stepping, InOrderWalksPagesAndWrapsAtTheRangeEnds)
{
    const Walk walks[] = {
        {"next page", 3, 1, &DrillEngine::NextPage, {4, 7, 10, 1}},
        {"prev page from start", 3, 1, &DrillEngine::PrevPage, {8, 5, 2, 1, 8}},
        {"next page by 2", 2, 7, &DrillEngine::NextPage, {9, 1}},
        {"prev page by 2", 2, 1, &DrillEngine::PrevPage, {9, 7}},
        {"next page by 1", 1, 9, &DrillEngine::NextPage, {10, 1}},
        {"prev page by 1", 1, 1, &DrillEngine::PrevPage, {10, 9}},
        {"next item", 3, 9, &DrillEngine::NextItem, {10, 1, 2}},
        {"prev item", 3, 2, &DrillEngine::PrevItem, {1, 10, 9}},
        {"restart", 3, 7, &DrillEngine::Restart, {1, 1}},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.name);
        FakeDrillWindow win;
        win.AddItems(10);
        win.Open();
        // Set directly on the settings; the actions read it without a refresh in between.
        win.m_doc.m_set.m_nPageSize = w.pageSize;
        win.m_doc.m_main.nPos = w.from;
        std::vector<int> seen;
        for (std::size_t i = 0; i < w.positions.size(); ++i) {
            (win.*w.action)();
            seen.push_back(win.m_doc.m_main.nPos);
        }
        EXPECT_EQ(seen, w.positions);
    }
}

TEST(Stepping, PageHoldsTheItemsFromThePositionCutAtTheRangeEnd)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    EXPECT_EQ(win.Items(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(win.Shown(DrillEngine::kEditA1), "a1");
    EXPECT_EQ(win.Shown(DrillEngine::kEditB3), "b3");
    win.m_doc.m_main.nPos = 7;
    win.NextPage();
    // A page starting at 10 holds one item, so row two's box is blank.
    EXPECT_EQ(win.Items(), (std::vector<int>{10}));
    EXPECT_EQ(win.Shown(DrillEngine::kEditA2), "");
}

TEST(Stepping, ShuffledWalksTheOrderAndReshufflesAfterTheLastEntry)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    win.m_doc.m_set.m_bRandom = win.m_bRandomSaved = 1;
    // Restart in shuffled order builds a fresh order, which is captured as the first shuffle.
    win.Restart();
    const std::vector<int> first(win.m_doc.m_main.pOrder.Data(), win.m_doc.m_main.pOrder.Data() + 10);
    std::vector<int> orderPositions;
    for (int i = 0; i < 3; ++i) {
        win.NextPage();
        orderPositions.push_back(win.m_doc.m_main.nOrderPos);
    }
    // Each page advances the order position by three, and at 9 only the last order entry is shown.
    EXPECT_EQ(orderPositions, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(win.Items(), (std::vector<int>{first[9]}));
    // Stepping past the last entry reshuffles and starts again at order position 0. The new order
    // is still a permutation of items 1..10, and the expectation relies on it coming out different
    // from the first.
    win.NextPage();
    const std::vector<int> second(win.m_doc.m_main.pOrder.Data(), win.m_doc.m_main.pOrder.Data() + 10);
    EXPECT_EQ(win.m_doc.m_main.nOrderPos, 0);
    EXPECT_NE(first, second);
    std::vector<int> sorted = second;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> range(10);
    std::iota(range.begin(), range.end(), 1);
    EXPECT_EQ(sorted, range);
    EXPECT_EQ(win.Items(), (std::vector<int>{second[0], second[1], second[2]}));
}

// Going back in shuffled order clamps at order position 0 for both page and item steps.
TEST(Stepping, ShuffledDoesNotWrapBackwards)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    win.m_doc.m_set.m_bRandom = win.m_bRandomSaved = 1;
    win.m_doc.m_main.nOrderPos = 2;
    win.PrevPage();
    EXPECT_EQ(win.m_doc.m_main.nOrderPos, 0);
    win.PrevItem();
    EXPECT_EQ(win.m_doc.m_main.nOrderPos, 0);
}

// Restart in plain order only resets the position. In shuffled order it resets the order position
// and sets m_bMainOrderDirty.
TEST(Stepping, RestartReshufflesOnlyInShuffledOrder)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    win.m_doc.m_bMainOrderDirty = 0;
    win.m_doc.m_main.nPos = 7;
    win.Restart();
    EXPECT_EQ(win.m_doc.m_main.nPos, 1);
    EXPECT_EQ(win.m_doc.m_bMainOrderDirty, 0);
    win.m_doc.m_set.m_bRandom = 1;
    win.m_doc.m_main.nOrderPos = 6;
    win.Restart();
    EXPECT_EQ(win.m_doc.m_main.nOrderPos, 0);
    EXPECT_EQ(win.m_doc.m_bMainOrderDirty, 1);
}

// Learning mode moves by one item whatever the page size and shows a single row.
TEST(Stepping, LearningModeStepsOneItemAndShowsOneRow)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    win.m_doc.m_set.m_nDrillMode = DrillEngine::kLearning;
    win.NextPage();
    EXPECT_EQ(win.m_doc.m_main.nPos, 2);
    EXPECT_EQ(win.Items(), (std::vector<int>{2}));
    win.PrevPage();
    EXPECT_EQ(win.m_doc.m_main.nPos, 1);
}

TEST(Stepping, StepLeavesSelectionModeAndHidesThePositionSlider)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    win.m_bPositionSlider = 1;
    win.Refresh(DrillEngine::kSelectionMode, 0);
    win.NextItem();
    EXPECT_EQ(win.m_doc.m_set.m_bSelectionMode, 0);
    EXPECT_EQ(win.m_bPositionSlider, 0);
}

// An empty bookmark list keeps its cursor at position 1 and order position 0 through every step.
// It shows no rows, leaves all of column A blank and read-only, and sets no marks.
TEST(Stepping, EmptyBookmarkListStaysPutAndShowsNothing)
{
    FakeDrillWindow win;
    win.AddItems(5);
    win.Open();
    win.BookmarkSelection();
    EXPECT_EQ(win.m_nBookmarkCount, 0);
    EXPECT_EQ(win.m_pPos, &win.m_doc.m_bm.nPos);
    EXPECT_TRUE(win.IsReadOnly(DrillEngine::kPositionField));
    EXPECT_EQ(win.m_strText1014, "");
    for (auto action : {&DrillEngine::NextPage, &DrillEngine::PrevPage, &DrillEngine::Restart}) {
        (win.*action)();
        EXPECT_EQ(win.m_doc.m_bm.nPos, 1);
        EXPECT_EQ(win.m_doc.m_bm.nOrderPos, 0);
        EXPECT_EQ(win.m_nShown, 0);
    }
    for (int id : DrillEngine::kColumnA) {
        EXPECT_EQ(win.Shown(id), "");
        EXPECT_TRUE(win.IsReadOnly(id));
    }
    EXPECT_EQ(win.m_nCircleRows | win.m_nCrossRows | win.m_nDashRows, 0);
}

TEST(Stepping, BookmarkListWalksTheBookmarkedItems)
{
    FakeDrillWindow win;
    for (int i = 1; i <= 6; ++i)
        win.AddItem("a" + std::to_string(i), "b", "", "", i % 2 == 0);
    win.Open();
    win.BookmarkSelection();
    EXPECT_EQ(win.m_nBookmarkCount, 3);
    // The block length follows the bookmark count.
    EXPECT_EQ(win.m_nRangeLen, 3);
    EXPECT_TRUE(win.IsReadOnly(DrillEngine::kPositionField));
    EXPECT_EQ(win.Items(), (std::vector<int>{2, 4, 6}));
    win.m_doc.m_set.m_nPageSize = 2;
    // With page size 2, the next page after {2, 4} holds only item 6.
    win.NextPage();
    EXPECT_EQ(win.Items(), (std::vector<int>{6}));
    win.ExitBookmarkSelection();
    EXPECT_EQ(win.m_pPos, &win.m_doc.m_main.nPos);
    EXPECT_FALSE(win.IsReadOnly(DrillEngine::kPositionField));
}

// The cursor at 8 showed the page 8..10. Shrinking the page to two moves it to 9, so the page
// still ends at item 10 and selection mode stays on.
TEST(PageSize, InSelectionModeAPageAtTheListEndKeepsEndingThere)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    win.m_doc.m_main.nSel = 8;
    win.Refresh(DrillEngine::kSelectionMode, 0);
    win.SetPageSize(2, 0, 1);
    EXPECT_EQ(win.m_doc.m_main.nSel, 9);
    EXPECT_EQ(win.Items(), (std::vector<int>{9, 10}));
    EXPECT_EQ(win.m_doc.m_set.m_bSelectionMode, 1);
}

// Turning one-by-one on stops auto play and its timer, switches to learning and stores the page
// size. It puts focus on the answer side: B1 when the question side is 1, A1 when it is 2.
TEST(PageSize, OneByOneTurnsToLearningStopsAutoPlayAndFocusesTheAnswer)
{
    const struct {
        int questionSide;
        int focus;
    } cases[] = {{1, DrillEngine::kEditB1}, {2, DrillEngine::kEditA1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.questionSide);
        FakeDrillWindow win;
        win.AddItems(10);
        win.Open();
        win.m_doc.m_set.m_nQuestionSide = c.questionSide;
        win.StartAutoPlay(1000);
        win.SetPageSize(2, 1, 1);
        EXPECT_FALSE(win.TimerRunning(DrillEngine::kTimerAutoPlay));
        EXPECT_EQ(win.m_bAutoPlay, 0);
        EXPECT_EQ(win.m_doc.m_set.m_nDrillMode, DrillEngine::kLearning);
        EXPECT_EQ(win.m_doc.m_set.m_nPageSize, 2);
        EXPECT_EQ(win.m_bOneByOneSaved, 1);
        EXPECT_EQ(win.m_focus, c.focus);
        EXPECT_EQ(win.Items(), (std::vector<int>{1}));
    }
}

// Without an open file, the settings keep their defaults of page size 3 with one-by-one off.
TEST(PageSize, WithoutAFileOnlyAutoPlayStops)
{
    FakeDrillWindow win;
    win.StartAutoPlay(1000);
    win.SetPageSize(1, 1, 1);
    EXPECT_EQ(win.m_bAutoPlay, 0);
    EXPECT_EQ(win.m_doc.m_set.m_nPageSize, 3);
    EXPECT_EQ(win.m_doc.m_set.m_bOneByOne, 0);
}

// Checking all sets every bookmark slot, fills the list and marks it dirty. Unchecking all leaves
// the empty range 1..0.
TEST(Bookmarks, CheckAndUncheckAllRebuildTheListInSelectionMode)
{
    FakeDrillWindow win;
    win.AddItems(4);
    win.Open();
    win.CheckAllBookmarks();
    EXPECT_EQ(win.m_nBookmarkCount, 4);
    EXPECT_EQ(win.m_doc.m_bm.nEnd, 4);
    EXPECT_EQ(win.m_doc.m_bBookmarkDirty, 1);
    EXPECT_EQ(win.m_doc.m_set.m_bSelectionMode, 1);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(win.m_doc.m_pBookmark[slot], 1);
    win.UncheckAllBookmarks();
    EXPECT_EQ(win.m_nBookmarkCount, 0);
    EXPECT_EQ(win.m_doc.m_bm.nStart, 1);
    EXPECT_EQ(win.m_doc.m_bm.nEnd, 0);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(win.m_doc.m_pBookmark[slot], 0);
}

TEST(Lifecycle, InitStateResetDropsTheFileAndEmptiesTheWindow)
{
    FakeDrillWindow win;
    win.AddItems(4);
    win.Open();
    win.StartAutoPlay(2000);
    win.m_focus = DrillEngine::kEditB1;
    // The reset also puts the auto play interval back to 1000 from the 2000 set above.
    win.InitState(1);
    EXPECT_EQ(win.m_doc.m_strPath, "");
    EXPECT_EQ(win.m_doc.m_nCount, 0);
    EXPECT_EQ(win.m_nShown, 0);
    EXPECT_EQ(win.m_focus, DrillEngine::kPositionField);
    EXPECT_TRUE(win.IsReadOnly(DrillEngine::kPositionField));
    EXPECT_EQ(win.Shown(DrillEngine::kEditA1), "");
    EXPECT_EQ(win.m_nAutoPlayInterval, 1000);
    EXPECT_FALSE(win.TimerRunning(DrillEngine::kTimerAutoPlay));
    EXPECT_EQ(win.m_pActiveCount, &win.m_doc.m_nCount);
}

// Opening clears m_bOneByOne in every mode. Focus goes to the position field in list mode and to
// the answer side in test mode, and the position field is shown only when m_bSolid is 0.
TEST(Lifecycle, InitStateAfterLoadFocusesByModeAndPlacesThePositionField)
{
    const struct {
        int mode, questionSide, solid, focus;
    } cases[] = {
        {DrillEngine::kList, 1, 0, DrillEngine::kPositionField},
        {DrillEngine::kTest, 1, 0, DrillEngine::kEditB1},
        {DrillEngine::kTest, 2, 1, DrillEngine::kEditA1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        FakeDrillWindow win;
        win.AddItems(4);
        win.m_doc.m_set.m_nDrillMode = c.mode;
        win.m_doc.m_set.m_nQuestionSide = c.questionSide;
        win.m_doc.m_set.m_bSolid = c.solid;
        win.m_doc.m_set.m_bOneByOne = 1;
        win.Open();
        EXPECT_EQ(win.m_focus, c.focus);
        EXPECT_EQ(win.m_positionFieldVisible, c.solid == 0);
        EXPECT_EQ(win.m_doc.m_set.m_bOneByOne, 0);
        EXPECT_FALSE(win.IsReadOnly(DrillEngine::kPositionField));
    }
}

TEST(Lifecycle, PrepareSaveStoresTheStartOfAHalfRevealedPage)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    win.SetPageSize(3, 1, 1);
    // Three rows revealed with the cursor at 6 puts the page start at 4 (6 - 3 + 1). The
    // one-by-one setting comes back as 1 for saving.
    win.m_nRevealed = 3;
    win.m_doc.m_main.nPos = 6;
    win.PrepareSave();
    EXPECT_EQ(win.m_doc.m_main.nPos, 4);
    EXPECT_EQ(win.m_doc.m_set.m_bOneByOne, 1);
}

TEST(Lifecycle, PrepareSaveTurnsAOneByOneTestBackToLearningAtThePageStart)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    win.SetPageSize(3, 1, 1);
    win.m_doc.m_set.m_nDrillMode = DrillEngine::kTest;
    win.m_nRevealed = 3;
    // Refreshing in test mode with three rows revealed sets up the one-by-one test that
    // PrepareSave turns back into learning from item 1.
    win.Refresh(0, 0);
    win.PrepareSave();
    EXPECT_EQ(win.m_doc.m_set.m_nDrillMode, DrillEngine::kLearning);
    EXPECT_EQ(win.m_doc.m_main.nPos, 1);
    EXPECT_EQ(win.m_nRevealed, 1);
}

TEST(Lifecycle, PrepareSaveKeepsTheUsersOneByOneChoice)
{
    FakeDrillWindow win;
    win.AddItems(10);
    win.Open();
    win.SetPageSize(3, 1, 1);
    // Cycling the drill mode clears m_bOneByOne, yet PrepareSave still stores 1, the choice made
    // through SetPageSize.
    win.CycleDrillMode();
    ASSERT_EQ(win.m_doc.m_set.m_bOneByOne, 0);
    win.PrepareSave();
    EXPECT_EQ(win.m_doc.m_set.m_bOneByOne, 1);
    EXPECT_EQ(win.m_doc.m_main.nPos, 1);
}

} // namespace
