#include "FakeDrillWindow.h"

#include "document/DeckFile.h"

#include "DeckBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using E = DrillEngine;

// A range as start and end.
using Range = std::pair<int, int>;

// Checking or clearing every bookmark changes the bookmark list under the
// remembered block length; the automatic ranges that follow must stay inside
// the list, and the state saved must be one the reader opens again.
TEST(StateSave, AutomaticRangesAfterAllBookmarksChangedStayInTheList)
{
    const struct {
        const char* name;
        std::vector<int> bookmarks;
        void (DrillEngine::*all)();
        void (DrillEngine::*range)();
        Range expect;
        std::vector<int> shown;
    } cases[] = {
        {"cleared, next", {1, 0, 1, 1}, &E::UncheckAllBookmarks, &E::NextRange, {1, 0}, {}},
        {"cleared, previous", {1, 0, 1, 1}, &E::UncheckAllBookmarks, &E::PreviousRange, {1, 0}, {}},
        {"checked, previous", {0, 0, 0, 0}, &E::CheckAllBookmarks, &E::PreviousRange, {1, 4}, {1, 2, 3}},
        {"checked, next", {0, 0, 0, 0}, &E::CheckAllBookmarks, &E::NextRange, {1, 4}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        DeckBuilder deck;
        for (int flag : c.bookmarks)
            deck.Item("a", "b", "", "", flag);
        const std::string path = deck.WriteTo(dir.Path("d.tq7"));
        FakeDrillWindow win;
        win.LoadChosenFile(path);
        ASSERT_EQ(win.m_doc.m_strPath, path) << win.m_strLoadError;
        win.BookmarkSelection();
        (win.*c.all)();
        (win.*c.range)();
        EXPECT_EQ((Range{win.m_doc.m_bm.nStart, win.m_doc.m_bm.nEnd}), c.expect);
        EXPECT_EQ(win.Items(), c.shown);

        ASSERT_TRUE(win.SaveDrillState().Ok());
        DeckStatus status;
        DeckImagePtr back = ReadDeck(path, status);
        EXPECT_TRUE(back) << status.message;
    }
}

// A block length remembered from a longer list is cut to the list it is
// used on.
TEST(StateSave, AutomaticRangesCutAStaleBlockLengthToTheList)
{
    FakeDrillWindow win;
    win.AddItems(5);
    win.Open();
    win.m_nRangeLen = 9;
    win.NextRange();
    EXPECT_EQ((Range{win.m_doc.m_main.nStart, win.m_doc.m_main.nEnd}), (Range{1, 5}));
    win.m_nRangeLen = 0;
    win.PreviousRange();
    EXPECT_EQ((Range{win.m_doc.m_main.nStart, win.m_doc.m_main.nEnd}), (Range{5, 5}));
}

} // namespace
