/*
 * Runs the real main window through a drill, a search and a dropped file, each on a deck written
 * to a temporary folder. Each test sets the deck path before RunMainWindow, so the window loads
 * that deck as it starts, and then checks controls, document and flags inside the modal loop.
 */
#include "MainWindowFixture.h"

#include "search/SearchDlg.h"

#include <gtest/gtest.h>

namespace {

using namespace PlatformTesting;

// The drill on the real window: the engine's texts, read-only states and
// focus go through the real controls, and a typed answer comes back.
TEST(DrillSmoke, StepsAndChecksATypedAnswerInTheRealWindow)
{
    TempDir dir;
    const std::string path = WriteDeck(dir, "smoke.tq7", 9);
    TestMainDlg dlg;
    dlg.m_doc.m_strPath = path;
    RunMainWindow(dlg, [&] {
        // The first recorded start-up timer marks the first page as drawn, so the boxes are read
        // only after it.
        ASSERT_TRUE(WaitFor([&] { return !dlg.m_timers.empty(); }));  // the first page
        EXPECT_EQ(dlg.EntryEdit(DrillEngine::kEditA1).GetWindowText(), "a1");
        EXPECT_EQ(dlg.EntryEdit(DrillEngine::kEditB3).GetWindowText(), "b3");
        dlg.NextPage();
        EXPECT_EQ(dlg.EntryEdit(DrillEngine::kEditA1).GetWindowText(), "a4");

        dlg.CycleDrillMode();  // TEST: side A asks, side B answers
        CABEdit& answer = dlg.EntryEdit(DrillEngine::kEditB1);
        EXPECT_EQ(dlg.EntryEdit(DrillEngine::kEditA1).GetWindowText(), "a4");
        EXPECT_FALSE(answer.IsReadOnly());
        EXPECT_TRUE(dlg.EntryEdit(DrillEngine::kEditA1).IsReadOnly());
        EXPECT_EQ(dlg.GetFocus(), &answer);

        TypeText(answer, "b4");
        dlg.CheckAnswers(1);
        // Bit 0 stands for the first row: its typed "b4" is item 4's side B, so that row gets a
        // circle and no cross.
        EXPECT_EQ(dlg.m_nCircleRows & 1, 1);
        EXPECT_EQ(dlg.m_nCrossRows & 1, 0);
    });
}

TEST(DrillSmoke, SearchRunsTheSearchWindowWhileBusy)
{
    TempDir dir;
    const std::string path = WriteDeck(dir, "search.tq7", 12);
    TestMainDlg dlg;
    dlg.m_doc.m_strPath = path;
    int bBusy = 0;
    ScopedSearchHook search([&](SearchRequest& request) {
        // Read inside the hook, so it shows the busy flag while the search window runs, not after
        // Search returns.
        bBusy = dlg.m_bBusy;
        request.strSearch = "a1";
        request.bExact = 0;
        return true;
    });
    RunMainWindow(dlg, [&] {
        dlg.Search(true);
        EXPECT_EQ(dlg.m_doc.m_bSearchList, 1);
        EXPECT_EQ(dlg.m_doc.m_search.nEnd, 4);  // a1, a10, a11, a12
        EXPECT_EQ(dlg.m_bBusy, 0);
    });
    EXPECT_EQ(bBusy, 1);
    EXPECT_EQ(search.Requests().size(), 1u);
}

TEST(DrillSmoke, LargeDeckLoadsThroughTheProgressStrip)
{
    TempDir dir;
    const std::string small = WriteDeck(dir, "small.tq7", 2);
    const std::string large = WriteDeck(dir, "large.tq7", 10000);
    TestMainDlg dlg;
    dlg.m_doc.m_strPath = small;
    RunMainWindow(dlg, [&] {
        // The drop replaces the small deck, and its 10000 items load through the progress strip.
        DropFiles(dlg, {large});
        EXPECT_EQ(dlg.m_doc.m_nCount, 10000);
        EXPECT_EQ(dlg.GetWindowText(), "large.tq7 - TQ7");
    });
}

}  // namespace
