/*
 * Tests auto play, showing one side at a time in alternation, flipping by hand, suspension by side
 * menus, solid display and the start-up timer, all through FakeDrillWindow timer ticks. Now
 * reduces the window to the side shown alone ('A', 'B' or '-' for both) and the page's first item.
 * Tick collects one such value per auto-play tick, so whole sequences compare as vectors. The
 * fixture's nine items give pages starting at 1, 4 and 7.
 */
#include "FakeDrillWindow.h"

#include <gtest/gtest.h>

namespace {

using E = DrillEngine;

// Which side shows alone, and the page's first item.
struct Shown {
    char side;
    int first;
    bool operator==(const Shown&) const = default;
};

// Lets gtest print a Shown as, for example, "A4" in failure messages.
void PrintTo(const Shown& s, std::ostream* os) { *os << s.side << s.first; }

Shown Now(const FakeDrillWindow& win)
{
    const DrillSettings& s = win.m_doc.m_set;
    // An empty page gives 0 as the first item.
    return {s.m_bSingleA ? 'A' : s.m_bSingleB ? 'B' : '-', win.m_nShown ? win.m_aShown[0] : 0};
}

struct AlternateFixture : testing::Test {
    void SetUp() override
    {
        win.AddItems(9);
        win.Open();
    }
    std::vector<Shown> Tick(int n)
    {
        std::vector<Shown> seen;
        for (int i = 0; i < n; ++i) {
            win.TimerTick(E::kTimerAutoPlay);
            seen.push_back(Now(win));
        }
        return seen;
    }
    FakeDrillWindow win;
};

TEST_F(AlternateFixture, SideAFirstThenBThenTheNextPage)
{
    // DisplayAlternately(1) starts auto play at 1000 with side A alone. Each tick first shows side
    // B of the same page, then side A of the next page.
    win.DisplayAlternately(1);
    EXPECT_EQ(Now(win), (Shown{'A', 1}));
    EXPECT_EQ(win.TimerInterval(E::kTimerAutoPlay), 1000);
    EXPECT_EQ(win.m_bAutoPlay, 1);
    EXPECT_EQ(win.m_doc.m_set.m_nQuestionSide, 1);
    EXPECT_EQ(Tick(4), (std::vector<Shown>{{'B', 1}, {'A', 4}, {'B', 4}, {'A', 7}}));
}

TEST_F(AlternateFixture, SideBFirstWithTheSidesExchanged)
{
    // Side 2 first sets m_bReverse and question side 2, so each page shows B, then A.
    win.DisplayAlternately(2);
    EXPECT_EQ(Now(win), (Shown{'B', 1}));
    EXPECT_EQ(win.m_doc.m_set.m_bReverse, 1);
    EXPECT_EQ(win.m_doc.m_set.m_nQuestionSide, 2);
    EXPECT_EQ(Tick(3), (std::vector<Shown>{{'A', 1}, {'B', 4}, {'A', 4}}));
}

TEST_F(AlternateFixture, AutoPlayDisplayAlternatelyWhileRunningStopsTheAlternation)
{
    win.DisplayAlternately(1);
    win.AutoPlayAlternately(2000);
    EXPECT_EQ(win.m_bAutoAlternate, 0);
    EXPECT_EQ(win.TimerInterval(E::kTimerAutoPlay), 2000);
    EXPECT_EQ(Tick(2), (std::vector<Shown>{{'A', 4}, {'A', 7}}));
    win.AutoPlayAlternately(5000);
    EXPECT_EQ(win.m_bAutoAlternate, 1);
    EXPECT_EQ(Tick(2), (std::vector<Shown>{{'B', 7}, {'A', 1}}));
}

TEST_F(AlternateFixture, PlainAutoPlayStepsByPageAndKeepsTheAlternationFlag)
{
    // StartAutoPlay keeps m_bAutoAlternate but steps page by page with both sides shown.
    win.m_bAutoAlternate = 1;
    win.StartAutoPlay(5000);
    EXPECT_EQ(win.m_bAutoAlternate, 1);
    EXPECT_EQ(Tick(2), (std::vector<Shown>{{'-', 4}, {'-', 7}}));
    win.AutoPlayWithoutAlternation(2000);
    EXPECT_EQ(win.m_bAutoAlternate, 0);
    EXPECT_EQ(win.TimerInterval(E::kTimerAutoPlay), 2000);
    win.ExitAutoPlay();
    EXPECT_FALSE(win.TimerRunning(E::kTimerAutoPlay));
    EXPECT_EQ(win.m_bAutoPlay, 0);
}

TEST_F(AlternateFixture, TheActionButtonTogglesAutoPlayAtTheLastInterval)
{
    win.StartAutoPlay(5000);
    const int paints = win.m_paints;
    win.ToggleAutoPlay();
    EXPECT_EQ(win.m_bAutoPlay, 0);
    EXPECT_FALSE(win.TimerRunning(E::kTimerAutoPlay));
    win.ToggleAutoPlay();
    EXPECT_EQ(win.m_bAutoPlay, 1);
    EXPECT_EQ(win.TimerInterval(E::kTimerAutoPlay), 5000);
    EXPECT_EQ(win.m_paints, paints);
}

TEST_F(AlternateFixture, FlipByHandGoesForwardByPageAndBackByItem)
{
    // Flipping goes A to B on a page, then to side A of the next page, 4. Flipping back goes one
    // item at a time: side B of item 3, then side A of item 3.
    win.SingleDisplay(1);
    win.SideFlip();
    win.SideFlip();
    EXPECT_EQ(Now(win), (Shown{'A', 4}));
    win.SideFlipBack();
    EXPECT_EQ(Now(win), (Shown{'B', 3}));
    win.SideFlipBack();
    EXPECT_EQ(Now(win), (Shown{'A', 3}));
}

TEST_F(AlternateFixture, FlipBackAtTheStartOfAShuffledRangeDoesNothing)
{
    // At the start of a shuffled range, flipping back stays put. A flip forward followed by a flip
    // back also returns to the start.
    win.SingleDisplay(1);
    win.ToggleRandom();
    win.Restart();
    const Shown start = Now(win);
    win.SideFlipBack();
    EXPECT_EQ(Now(win), start);
    win.SideFlip();
    win.SideFlipBack();
    EXPECT_EQ(Now(win), start);
}

TEST_F(AlternateFixture, FlipWithoutSingleDisplayDoesNothing)
{
    win.SideFlip();
    win.SideFlipBack();
    EXPECT_EQ(Now(win), (Shown{'-', 1}));
}

TEST_F(AlternateFixture, ASideMenuSuspendsAutoPlayUntilAResumingCommand)
{
    win.StartAutoPlay(2000);
    win.SuspendAutoPlay(1);
    EXPECT_EQ(win.m_bAutoPlay, 0);
    EXPECT_EQ(win.m_bAutoPlaySuspended, 1);
    EXPECT_FALSE(win.TimerRunning(E::kTimerAutoPlay));
    win.LineMemorization(156);
    EXPECT_EQ(win.m_bAutoPlay, 0);
    win.SingleDisplay(1);
    EXPECT_EQ(win.m_bAutoPlay, 1);
    EXPECT_EQ(win.m_bAutoPlaySuspended, 0);
    EXPECT_EQ(win.TimerInterval(E::kTimerAutoPlay), 2000);
    win.ResumeAutoPlay();
    EXPECT_EQ(win.m_bAutoPlay, 1);
}

TEST_F(AlternateFixture, ASideMenuKeepsTheAlternationOnlyOverAPlayingSingleSide)
{
    // The alternation survives the side menu only while auto play runs with one side shown alone
    // and no support reference on that side. Auto play is marked suspended only when it was
    // running.
    const struct {
        const char* name;
        bool playing, single, supportRef;
        int keeps;
    } cases[] = {
        {"playing one side", true, true, false, 1},
        {"stopped", false, true, false, 0},
        {"both sides shown", true, false, false, 0},
        {"support reference of the side", true, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        win.m_doc.m_set.m_bSingleA = c.single;
        win.m_doc.m_set.m_bSupportRefA = c.supportRef;
        win.m_bAutoAlternate = 1;
        win.m_bAutoPlay = c.playing;
        win.m_bAutoPlaySuspended = 0;
        win.SuspendAutoPlay(1);
        EXPECT_EQ(win.m_bAutoAlternate, c.keeps);
        EXPECT_EQ(win.m_bAutoPlaySuspended, c.playing ? 1 : 0);
    }
}

TEST_F(AlternateFixture, SolidDisplayHidesThePositionFieldAndLeavingPutsItBack)
{
    win.m_strText1014 = "1";
    win.ToggleSolid();
    EXPECT_EQ(win.m_doc.m_set.m_bSolid, 1);
    EXPECT_FALSE(win.m_positionFieldVisible);
    EXPECT_EQ(win.Shown(E::kPositionField), "");
    win.ToggleSolid();
    EXPECT_EQ(win.m_doc.m_set.m_bSolid, 0);
    EXPECT_TRUE(win.m_positionFieldVisible);
}

TEST_F(AlternateFixture, AlternatelyBlankShowsTheFirstSideAloneInSolidDisplay)
{
    // Whatever was set before, DisplayAlternatelyBlank turns on solid and alternate blank, clears
    // support reference B, stops auto play and hides the position field. The first side shown
    // alone is A, or B when reversed. Leaving solid display also clears alternate blank.
    for (int reverse : {0, 1}) {
        SCOPED_TRACE(reverse);
        win.m_doc.m_set.m_bReverse = reverse;
        win.m_doc.m_set.m_bSingleA = win.m_doc.m_set.m_bSingleB = 0;
        win.m_doc.m_set.m_bSupportRefB = 1;
        win.StartAutoPlay(1000);
        win.DisplayAlternatelyBlank();
        const DrillSettings& s = win.m_doc.m_set;
        EXPECT_EQ(s.m_bSolid, 1);
        EXPECT_EQ(s.m_bAlternateBlank, 1);
        EXPECT_EQ(s.m_bSupportRefB, 0);
        EXPECT_EQ(win.m_bAutoPlay, 0);
        EXPECT_FALSE(win.m_positionFieldVisible);
        EXPECT_EQ(Now(win).side, reverse ? 'B' : 'A');
        win.ToggleSolid();
        EXPECT_EQ(s.m_bAlternateBlank, 0);
    }
}

TEST_F(AlternateFixture, StartUpTimerRefreshesOnce)
{
    // One start-up tick stops its timer and refreshes the page at nPos 4, with both sides shown.
    win.m_doc.m_main.nPos = 4;
    win.TimerTick(E::kTimerStartup);
    EXPECT_FALSE(win.TimerRunning(E::kTimerStartup));
    EXPECT_EQ(Now(win), (Shown{'-', 4}));
}

} // namespace
