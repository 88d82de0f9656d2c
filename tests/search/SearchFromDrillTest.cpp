// The drill's search going through the real window, as the main window runs
// it: what the drill offers shows in the window, and what the user sets there
// decides what is searched and shown.

#include "FakeDrillWindow.h"

#include "platform/PlatformTesting.h"
#include "search/SearchDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace PlatformTesting;

// The fixture holds four items, and only items 2 and 4 are bookmarked by the fifth argument. Those
// two are also the only ones whose support B is "ein Tier". Side A is headed "English" and side B
// "Deutsch".
struct DrillWithSearchWindow {
    DrillWithSearchWindow()
    {
        win.AddItem("Haus", "house", "", "ein Gebäude");
        win.AddItem("Maus", "mouse", "", "ein Tier", 1);
        win.AddItem("Baum", "tree", "", "eine Pflanze");
        win.AddItem("Hund", "dog", "", "ein Tier", 1);
        win.m_doc.m_strHeadingA = "English";
        win.m_doc.m_strHeadingB = "Deutsch";
        win.Open();
        // The window's search runs the real dialog modally, and the dialog's accept or cancel
        // becomes 1 or 0 as the window's answer.
        win.m_searchAnswer = [](SearchRequest& request) { return CSearchDlg::Run(request) ? 1 : 0; };
    }

    // Runs the search with `user` acting in the window once it shows; the
    // user ends the window.
    void Search(bool wholeList, std::function<void(CSearchDlg&)> user)
    {
        // RunLater(0, ...) queues the user's actions so that they run once win.Search has entered
        // the dialog's modal loop, and the dialog is found there through ActiveModal. A failed
        // ASSERT_NE leaves only this lambda, so the user never ends the window.
        RunLater(0, [user] {
            auto* pDlg = dynamic_cast<CSearchDlg*>(CDialog::ActiveModal());
            ASSERT_NE(pDlg, nullptr);
            user(*pDlg);
        });
        win.Search(wholeList);
    }

    // The hits are the first nEnd entries of the document's search items. A negative nEnd, such as
    // the -1 left after a cancel, gives an empty list.
    std::vector<int> Hits() const
    {
        const int n = win.m_doc.m_search.nEnd;
        return {win.m_doc.m_pSearchItems.Data(), win.m_doc.m_pSearchItems.Data() + (n > 0 ? n : 0)};
    }

    FakeDrillWindow win;
};

void ClickSearchButton(CSearchDlg& dlg)
{
    // The button's rectangle is relative to the panel, so adding the panel origin gives dialog
    // coordinates. The click lands 5 pixels inside the button's top-left corner.
    const CPoint origin = CSearchDlg::PanelOrigin();
    const CPoint pt{origin.x + dlg.m_rcSearchButton.left + 5, origin.y + dlg.m_rcSearchButton.top + 5};
    SendMouse(dlg, Mouse::LeftDown, pt, MK_LBUTTON);
    SendMouse(dlg, Mouse::LeftUp, pt);
}

TEST(SearchFromDrill, SupportEntriesOfSideBChosenByKeysShowSideBWithSupports)
{
    DrillWithSearchWindow d;
    d.win.m_doc.m_set.m_bSingleA = 1;  // only side A on screen
    d.Search(true, [](CSearchDlg& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "SEARCH");
        EXPECT_EQ(dlg.m_nSide, 1);
        EXPECT_EQ(dlg.m_bExact, 1);
        EXPECT_EQ(dlg.m_bSupport, 0);
        TypeText(dlg.m_editSearch, "ein Tier");
        PressKey(dlg, 'Q', true);
        PressKey(dlg, 'Q', true, true);
        ClickSearchButton(dlg);
    });
    // Only items 2 and 4 carry "ein Tier", and they carry it as support B. The asserts after the
    // hits check that the result is shown as a list, with only side B on screen and its supports
    // displayed, even though only side A was on screen before.
    EXPECT_EQ(d.Hits(), (std::vector<int>{2, 4}));
    const DrillSettings& s = d.win.m_doc.m_set;
    EXPECT_EQ(d.win.m_doc.m_bSearchList, 1);
    EXPECT_EQ(s.m_nDrillMode, DrillEngine::kList);
    EXPECT_EQ(s.m_bSingleA, 0);
    EXPECT_EQ(s.m_bSingleB, 1);
    EXPECT_EQ(s.m_bSupportDisplayB, 1);
}

TEST(SearchFromDrill, PartialMatchWithinTheSelectedRange)
{
    DrillWithSearchWindow d;
    // The selected range covers items 2 to 4. The search is not over the whole list, which is why
    // the title names the range.
    d.win.m_doc.m_main.nStart = 2;
    d.win.m_doc.m_main.nEnd = 4;
    d.Search(false, [](CSearchDlg& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "SEARCH (WITHIN SELECTED RANGE)");
        TypeText(dlg.m_editSearch, "aus");
        PressKey(dlg, 'E', true);
        PressKey(dlg, VK_RETURN);
    });
    // Of "Haus" and "Maus", only "Maus" (item 2) lies within items 2 to 4.
    EXPECT_EQ(d.Hits(), (std::vector<int>{2}));  // item 1 matches too, outside the range
}

TEST(SearchFromDrill, BookmarkBoxSearchesAndShowsTheBookmarkList)
{
    DrillWithSearchWindow d;
    d.Search(true, [](CSearchDlg& dlg) {
        EXPECT_EQ(dlg.m_bBookmarks, 0);
        // All four words contain "u", so only the bookmark box narrows the hits to the bookmarked
        // items 2 and 4.
        TypeText(dlg.m_editSearch, "u");
        PressKey(dlg, 'E', true);
        PressKey(dlg, 'B', true);
        PressKey(dlg, VK_RETURN);
    });
    EXPECT_EQ(d.win.m_doc.m_set.m_bBookmarkList, 1);
    EXPECT_EQ(d.Hits(), (std::vector<int>{2, 4}));
}

TEST(SearchFromDrill, CancelledWindowSearchesNothing)
{
    DrillWithSearchWindow d;
    d.Search(true, [](CSearchDlg& dlg) {
        TypeText(dlg.m_editSearch, "Haus");
        // Escape cancels the dialog. The document keeps no search list, and nEnd stays -1.
        PressKey(dlg, VK_ESCAPE);
    });
    EXPECT_EQ(d.win.m_doc.m_bSearchList, 0);
    EXPECT_EQ(d.win.m_doc.m_search.nEnd, -1);
}

}  // namespace
