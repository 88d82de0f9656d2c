/*
 * Tests of range marking, range stepping, selection cursor jumps and entering and leaving
 * selection mode. RangeDeck opens a deck, writes the chosen range, position, m_nRangeLen and
 * cursor straight into the engine, and refreshes into selection mode. Tests that need the drill
 * call Refresh(0, 0) afterwards. Range compares start and end, and PrintTo lets gtest print
 * failures as start..end.
 */
#include "FakeDrillWindow.h"

#include <gtest/gtest.h>

namespace {

using E = DrillEngine;

struct Range {
    int start, end;
    // Defaulted equality (C++20) lets EXPECT_EQ compare ranges and vectors of ranges.
    bool operator==(const Range&) const = default;
};

void PrintTo(const Range& r, std::ostream* os) { *os << r.start << ".." << r.end; }

// A deck with a chosen range and selection cursor, in selection mode.
struct RangeDeck {
    void Open(int items, Range range, int sel = 1)
    {
        win.AddItems(items);
        win.Open();
        win.m_doc.m_main.nStart = range.start;
        win.m_doc.m_main.nEnd = range.end;
        win.m_doc.m_main.nPos = range.start;
        // m_nRangeLen is kept in step with start and end, as the tests check after each mark.
        win.m_nRangeLen = range.end - range.start + 1;
        win.m_doc.m_main.nSel = sel;
        win.Refresh(E::kSelectionMode, 0);
    }
    Range Now() const { return {win.m_doc.m_main.nStart, win.m_doc.m_main.nEnd}; }
    int Selecting() const { return win.m_doc.m_set.m_bSelectionMode; }
    FakeDrillWindow win;
};

TEST(Ranges, MarkingTheStartRepairsAnEmptyRangeAndStaysToMarkTheEnd)
{
    const struct {
        Range range;
        int sel;
        Range expect;
        int selecting;
    } cases[] = {
        {{1, 10}, 5, {5, 10}, 0},
        {{6, 10}, 2, {2, 10}, 0},
        {{1, 4}, 7, {7, 10}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cursor " << c.sel);
        RangeDeck f;
        f.Open(10, c.range, c.sel);
        f.win.SetRangeStart();
        EXPECT_EQ(f.Now(), c.expect);
        EXPECT_EQ(f.Selecting(), c.selecting);
        EXPECT_EQ(f.win.m_nRangeLen, c.expect.end - c.expect.start + 1);
        EXPECT_EQ(f.win.m_doc.m_main.nPos, c.expect.start);
    }
}

TEST(Ranges, MarkingTheEndTakesThePageAtTheCursorCutAtTheLastItem)
{
    const struct {
        Range range;
        int sel;
        Range expect;
        int selecting;
    } cases[] = {
        {{1, 10}, 4, {1, 6}, 0},
        {{1, 10}, 9, {1, 10}, 0},
        {{8, 10}, 2, {1, 4}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cursor " << c.sel);
        RangeDeck f;
        f.Open(10, c.range, c.sel);
        f.win.SetRangeEnd();
        EXPECT_EQ(f.Now(), c.expect);
        EXPECT_EQ(f.Selecting(), c.selecting);
    }
}

TEST(Ranges, NextAndPreviousRangeKeepTheLengthAndWrap)
{
    RangeDeck d;
    auto& win = d.win;
    d.Open(25, {1, 10});
    std::vector<Range> next;
    for (int i = 0; i < 3; ++i) {
        win.NextRange();
        next.push_back(d.Now());
    }
    // A length of 10 on 25 items steps to 11-20, then 21-25 cut at the end, then wraps back to
    // 1-10.
    EXPECT_EQ(next, (std::vector<Range>{{11, 20}, {21, 25}, {1, 10}}));
    EXPECT_EQ(d.Selecting(), 0);
    win.PreviousRange();
    // From 1-10, stepping back wraps to the last ten items, and both the page and the cursor start
    // at 16.
    EXPECT_EQ(d.Now(), (Range{16, 25}));
    EXPECT_EQ(win.Items(), (std::vector<int>{16, 17, 18}));
    EXPECT_EQ(win.m_doc.m_main.nSel, 16);
}

TEST(Ranges, PreviousRangeIsCutAtItemOne)
{
    RangeDeck d;
    auto& win = d.win;
    d.Open(25, {3, 12});
    win.PreviousRange();
    // Stepping back from 3-12 is cut at item 1, giving 1-2. The next step wraps to 16-25.
    EXPECT_EQ(d.Now(), (Range{1, 2}));
    win.PreviousRange();
    EXPECT_EQ(d.Now(), (Range{16, 25}));
}

TEST(Ranges, CursorJumps)
{
    const struct {
        const char* name;
        void (DrillEngine::*jump)();
        Range range;
        int sel;
    } cases[] = {
        {"to top", &E::ToTop, {5, 9}, 1},
        {"to range top", &E::ToRangeTop, {5, 9}, 5},
        {"to end", &E::ToEnd, {5, 9}, 23},
        // 24, then the page at the cursor is kept inside the list.
        {"to next range top", &E::ToNextRangeTop, {5, 23}, 23},
        {"to next range top from 24", &E::ToNextRangeTop, {5, 24}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RangeDeck f;
        f.Open(25, c.range, 12);
        f.win.Refresh(0, 0);
        f.win.m_focus = E::kEditB1;
        (f.win.*c.jump)();
        // Every jump puts the cursor on the first shown item, enters selection mode and focuses
        // the position field. The last full page of 25 with pages of three starts at 23.
        EXPECT_EQ(f.win.m_doc.m_main.nSel, c.sel);
        EXPECT_EQ(f.win.m_aShown[0], c.sel);
        // The drill position stays inside the range.
        EXPECT_EQ(f.win.m_doc.m_main.nPos, c.range.start);
        EXPECT_EQ(f.Selecting(), 1);
        EXPECT_EQ(f.win.m_focus, E::kPositionField);
    }
}

TEST(Ranges, MoveSelectionStopsAtTheLastFullPageAndAtItemOne)
{
    const struct {
        int sel, d, expect;
    } cases[] = {{23, 1, 23}, {22, 1, 23}, {5, 3, 8}, {3, -5, 1}, {4, -3, 1}, {5, -3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sel << " by " << c.d);
        RangeDeck f;
        f.Open(25, {1, 25}, c.sel);
        f.win.MoveSelection(c.d);
        EXPECT_EQ(f.win.m_doc.m_main.nSel, c.expect);
        EXPECT_EQ(f.win.m_doc.m_main.nPos, c.expect);
    }
}

TEST(Ranges, MoveSelectionEntersSelectionModeFromTheDrill)
{
    RangeDeck d;
    auto& win = d.win;
    d.Open(25, {1, 25}, 4);
    win.Refresh(0, 0);
    win.MoveSelection(1);
    EXPECT_EQ(d.Selecting(), 1);
    // Moving from the drill switches to selection mode and shows the page from the new cursor, 5.
    EXPECT_EQ(win.Items(), (std::vector<int>{5, 6, 7}));
}

TEST(Ranges, SelectAllTakesTheWholeListAndKeepsTheMode)
{
    for (int selecting : {0, 1}) {
        RangeDeck f;
        f.Open(25, {5, 9}, 12);
        f.win.Refresh(selecting, 0);
        const int paints = f.win.m_paints;
        f.win.SelectAll();
        EXPECT_EQ(f.Now(), (Range{1, 25}));
        EXPECT_EQ(f.win.m_nRangeLen, 25);
        EXPECT_EQ(f.win.m_doc.m_main.nSel, 1);
        EXPECT_EQ(f.Selecting(), selecting);
        // The whole list is taken in either mode, with exactly one repaint.
        EXPECT_EQ(f.win.m_paints, paints + 1);
    }
}

TEST(Ranges, RowNumbersMarkTheRangeInSelectionMode)
{
    RangeDeck d;
    auto& win = d.win;
    d.Open(10, {1, 4}, 6);
    // With the cursor at 6, rows show 6 to 8. A second argument of 1 marks the start at that row's
    // item (7, so the empty 1-4 becomes 7-10). A 0 marks the end: 6 gives 1-6 and 8 gives 1-8.
    win.RowNumberClick(2, 1);
    EXPECT_EQ(d.Now(), (Range{7, 10}));
    win.RowNumberClick(1, 0);
    EXPECT_EQ(d.Now(), (Range{1, 6}));
    win.RowNumberClick(3, 0);
    EXPECT_EQ(d.Now(), (Range{1, 8}));
    EXPECT_EQ(win.m_nRangeLen, 8);
    EXPECT_EQ(d.Selecting(), 1);
}

TEST(Ranges, RowNumbersOutsideSelectionModeFocusTheRowOrAskForTheMenu)
{
    RangeDeck d;
    auto& win = d.win;
    d.Open(10, {1, 10});
    win.m_doc.m_set.m_nDrillMode = E::kTest;
    win.Refresh(0, 0);
    // Outside selection mode in TEST, a numbered row click focuses that row's B box and returns 0.
    // With numbering off the focus does not move, and a click with 0 returns 1.
    EXPECT_EQ(win.RowNumberClick(3, 1), 0);
    EXPECT_EQ(win.m_focus, E::kEditB3);
    win.m_doc.m_set.m_bNumbering = 0;
    EXPECT_EQ(win.RowNumberClick(2, 1), 0);
    EXPECT_EQ(win.m_focus, E::kEditB3);
    EXPECT_EQ(win.RowNumberClick(2, 0), 1);
    win.m_doc.m_main.nPos = 10;
    win.Refresh(0, 0);
    // With the position at the last item, row 2 holds no item, and the click returns 0.
    EXPECT_EQ(win.RowNumberClick(2, 0), 0);
}

TEST(Ranges, EnteringAndLeavingSelectionMode)
{
    RangeDeck d;
    auto& win = d.win;
    d.Open(10, {4, 9});
    win.Refresh(0, 0);
    win.NextPage();
    win.EnterSelectionMode();
    // After NextPage from 4 the page starts at 7, and entering selection puts the cursor there.
    EXPECT_EQ(win.m_doc.m_main.nSel, 7);
    EXPECT_EQ(d.Selecting(), 1);
    EXPECT_EQ(win.m_focus, E::kPositionField);
    win.m_doc.m_set.m_nDrillMode = E::kTest;
    win.ExitSelectionMode();
    EXPECT_EQ(d.Selecting(), 0);
    // Leaving selection mode puts the drill back at the range start. In TEST, focus goes to B1.
    EXPECT_EQ(win.m_doc.m_main.nPos, 4);
    EXPECT_EQ(win.m_focus, E::kEditB1);
}

TEST(Ranges, ActionButtonInSelectionModeSwitchesTheBookmarkList)
{
    RangeDeck d;
    auto& win = d.win;
    // Only this first item is bookmarked, so the bookmark list shows just item 1.
    win.AddItem("a", "b", "", "", 1);
    win.AddItems(3);
    win.Open();
    win.Refresh(E::kSelectionMode, 0);
    win.ActionButton();
    EXPECT_EQ(win.m_doc.m_set.m_bBookmarkList, 1);
    EXPECT_EQ(win.Items(), (std::vector<int>{1}));
    EXPECT_EQ(d.Selecting(), 1);
    win.ActionButton();
    EXPECT_EQ(win.m_doc.m_set.m_bBookmarkList, 0);
    EXPECT_EQ(win.Items(), (std::vector<int>{1, 2, 3}));
}

TEST(Ranges, ToggleRandomIsRefusedUnderLineMemorizationInTest)
{
    RangeDeck d;
    auto& win = d.win;
    d.Open(10, {1, 10});
    win.Refresh(0, 0);
    win.m_doc.m_set.m_nDrillMode = E::kTest;
    win.LineMemorization(156);
    win.ToggleRandom();
    // In TEST under line memorization both the setting and the saved flag stay 0. In LIST the
    // toggle changes both.
    EXPECT_EQ(win.m_doc.m_set.m_bRandom, 0);
    EXPECT_EQ(win.m_bRandomSaved, 0);
    win.CycleDrillMode();
    win.CycleDrillMode();
    ASSERT_EQ(win.m_doc.m_set.m_nDrillMode, E::kList);
    win.ToggleRandom();
    EXPECT_EQ(win.m_doc.m_set.m_bRandom, 1);
    EXPECT_EQ(win.m_bRandomSaved, 1);
    win.ToggleRandom();
    EXPECT_EQ(win.m_bRandomSaved, 0);
}

TEST(Ranges, ToggleRandomLeavesACompletedPageFirst)
{
    RangeDeck d;
    auto& win = d.win;
    d.Open(10, {1, 10});
    win.m_doc.m_set.m_nDrillMode = E::kTest;
    win.Refresh(0, 0);
    win.DisplayAnswers();
    win.CheckAnswers(0);
    ASSERT_TRUE(win.PageComplete());
    win.ToggleRandom();
    // The checked page is complete, so the toggle moves to the next page (position 4) before
    // turning on random.
    EXPECT_EQ(win.m_doc.m_main.nPos, 4);
    EXPECT_EQ(win.m_doc.m_set.m_bRandom, 1);
}

TEST(Ranges, RangeOperationsNeedAFile)
{
    FakeDrillWindow empty;
    for (auto op : {&E::SetRangeStart, &E::SetRangeEnd, &E::SelectAll, &E::PreviousRange, &E::NextRange, &E::ToTop,
                    &E::ToEnd, &E::ToggleRandom}) {
        (empty.*op)();
        // m_paints adds up over the loop, so it stays 0 only if no operation painted without a
        // file.
        EXPECT_EQ(empty.m_paints, 0);
    }
}

} // namespace
