/*
 * Drives the search window through its modal loop with synthetic keys and mouse events, and checks
 * both its state fields and the pixels it paints. SearchWindow seeds a document and the preset
 * text "house". RunWith queues the test body with RunLater so it runs inside DoModal, then cancels
 * unless the body closed the window. Shows and ShowsBarePanel compare the client area, offset by
 * the panel origin, against resource bitmaps. The last tests go through CSearchDlg::Run, which
 * copies the window's answer into a SearchRequest, and through ScopedSearchHook, which answers Run
 * in place of the window.
 */
#include "search/SearchDlg.h"

#include "document/DrillDocument.h"
#include "platform/Keys.h"
#include "platform/PlatformTesting.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace PlatformTesting;

// Points of the panel, in panel coordinates.
constexpr CPoint kOnSideMark{7, 9};
constexpr CPoint kOnExactBox{307, 9};
constexpr CPoint kOnBookmarkBox{8, 33};
constexpr CPoint kOnSearchButton{358, 33};
constexpr CPoint kOnBand{150, 10};       // the top band, no region
constexpr CPoint kOutside{-40, 120};     // out of the window
constexpr CPoint kDotPlace{6, 30};       // where the bookmark dot goes

// Turns a panel point into a client point by adding the panel origin, which is (12, 11) once the
// window is open, so kOnSideMark lands at (19, 20).
CPoint Client(CPoint pt)
{
    const CPoint origin = CSearchDlg::PanelOrigin();
    return {pt.x + origin.x, pt.y + origin.y};
}

// The search window with a document behind it, run with a test body inside
// its modal loop.
class SearchWindow : public CSearchDlg {
public:
    // Side A and side B get headings, m_pDoc points at the member document, and the field starts
    // with the five-character "house".
    SearchWindow()
    {
        m_doc.m_strHeadingA = "English";
        m_doc.m_strHeadingB = "Deutsch";
        m_pDoc = &m_doc;
        m_strSearch = "house";
    }

    // Runs `body` once the window shows; cancels the window afterwards unless
    // the body closed it.
    int RunWith(std::function<void()> body)
    {
        // RunLater holds the body back until DoModal's loop is running, so the window exists and
        // has its focus and layout when the body looks at it.
        RunLater(0, [this, body] {
            body();
            // Skipped when OnOK or OnCancel already ran, so DoModal keeps the result the body
            // caused.
            if (!m_bClosed)
                EndDialog(IDCANCEL);
        });
        // The tests read IDOK as a search and IDCANCEL as a cancel.
        return DoModal();
    }

    // Both overrides only record that the window closed itself, then pass on to the base.
    void OnOK() override
    {
        m_bClosed = true;
        CSearchDlg::OnOK();
    }
    void OnCancel() override
    {
        m_bClosed = true;
        CSearchDlg::OnCancel();
    }

    // The first move sets the hover before the press, the second moves with the button held, and
    // the release comes at `up`, as in a real drag.
    void Click(CPoint down, CPoint up)
    {
        SendMouse(*this, Mouse::Move, Client(down));
        SendMouse(*this, Mouse::LeftDown, Client(down), MK_LBUTTON);
        SendMouse(*this, Mouse::Move, Client(up), MK_LBUTTON);
        SendMouse(*this, Mouse::LeftUp, Client(up));
    }
    // Unlike Click, no move comes first, so the press happens without an earlier hover.
    void RightClick(CPoint down, CPoint up)
    {
        SendMouse(*this, Mouse::RightDown, Client(down), MK_RBUTTON);
        SendMouse(*this, Mouse::Move, Client(up), MK_RBUTTON);
        SendMouse(*this, Mouse::RightUp, Client(up));
    }

    DrillDocument m_doc;
    bool m_bClosed = false;
};

// Whether the window shows bitmap `id` with its top-left at panel point `pt`.
testing::AssertionResult Shows(CSearchDlg& dlg, int id, CPoint pt)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(id))
        return testing::AssertionFailure() << "no bitmap " << id;
    CClientDC dc(&dlg);
    const CPoint at = Client(pt);
    // Stops at the first mismatch, so the message names the offset inside the bitmap.
    for (int y = 0; y < bitmap.GetSize().cy; ++y)
        for (int x = 0; x < bitmap.GetSize().cx; ++x)
            if (dc.GetPixel(at.x + x, at.y + y) != bitmap.GetPixel(x, y))
                return testing::AssertionFailure() << "bitmap " << id << " differs at " << x << "," << y;
    return testing::AssertionSuccess();
}

// Whether the window shows the panel's own pixels in `rc` (panel coordinates).
testing::AssertionResult ShowsBarePanel(CSearchDlg& dlg, const CRect& rc)
{
    // The panel bitmap lies at the panel origin, so panel coordinates index it directly.
    CBitmap panel;
    panel.LoadBitmap(IDB_SEARCH_PANEL);
    CClientDC dc(&dlg);
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (dc.GetPixel(Client({x, y}).x, Client({x, y}).y) != panel.GetPixel(x, y))
                return testing::AssertionFailure() << "drawn over at " << x << "," << y;
    return testing::AssertionSuccess();
}

// Opening.

TEST(SearchWindow, OpensWithItsSizeFieldAndFocus)
{
    SearchWindow dlg;
    dlg.m_nPressed = dlg.m_nHoverDrawn = 4;  // left over from an earlier run
    dlg.RunWith([&] {
        EXPECT_EQ(dlg.GetClientRect(), (CRect{0, 0, 413, 74}));
        EXPECT_EQ(dlg.m_editSearch.GetWindowRect(), (CRect{30, 39, 339, 51}));
        EXPECT_EQ(dlg.m_editSearch.GetLimitText(), 2000);
        // The field has the focus at once, so typing needs no click first.
        EXPECT_EQ(dlg.GetFocus(), &dlg.m_editSearch);
        int nStart = -1, nEnd = -1;
        dlg.m_editSearch.GetSel(nStart, nEnd);
        EXPECT_EQ(nStart, 0);
        EXPECT_EQ(nEnd, 5);  // the preset text, all of it, so typing replaces it
        EXPECT_EQ(dlg.m_editSearch.GetWindowText(), "house");
        // Both were set to 4 before opening, so opening must reset them.
        EXPECT_EQ(dlg.m_nPressed, 0);
        EXPECT_EQ(dlg.m_nHoverDrawn, 0);
        EXPECT_EQ(CSearchDlg::PanelOrigin(), (CPoint{12, 11}));
    });
}

TEST(SearchWindow, CaptionSaysWhatIsSearched)
{
    struct Case {
        int bWholeList;
        const char* pCaption;
    };
    // bWholeList 1 gives the plain caption; 0 adds the range note.
    const Case cases[] = {{1, "SEARCH"}, {0, "SEARCH (WITHIN SELECTED RANGE)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pCaption);
        SearchWindow dlg;
        dlg.m_bWholeList = c.bWholeList;
        dlg.RunWith([&] { EXPECT_EQ(dlg.GetWindowText(), c.pCaption); });
    }
}

// Painting.

TEST(SearchWindow, PaintsTheMarksOfItsState)
{
    struct Case {
        int nSide, nQuestionSide, bSupport, bExact, bBookmarks;
        int idSideMark, idExactBox;
    };
    // The side mark is blue when the shown side is the question side and dark whenever support
    // entries are on, with dark winning over blue; the exact box is blue when exact matching is
    // on.
    const Case cases[] = {
        {1, 1, 0, 1, 0, IDB_SIDE_A_BLUE, IDB_BOX_BLUE},  // side A asked: blue
        {1, 2, 0, 0, 1, IDB_SIDE_A, IDB_BOX},
        {1, 1, 1, 1, 1, IDB_SIDE_A_DARK, IDB_BOX_BLUE},  // support entries: dark
        {2, 2, 0, 0, 0, IDB_SIDE_B_BLUE, IDB_BOX},
        {2, 1, 0, 1, 0, IDB_SIDE_B, IDB_BOX_BLUE},
        {2, 2, 1, 0, 1, IDB_SIDE_B_DARK, IDB_BOX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.nSide << " question " << c.nQuestionSide << " support "
                                        << c.bSupport);
        SearchWindow dlg;
        dlg.m_nSide = c.nSide;
        dlg.m_nQuestionSide = c.nQuestionSide;
        dlg.m_bSupport = c.bSupport;
        dlg.m_bExact = c.bExact;
        dlg.m_bBookmarks = c.bBookmarks;
        dlg.RunWith([&] {
            EXPECT_TRUE(Shows(dlg, c.idSideMark, {0, 2}));
            EXPECT_TRUE(Shows(dlg, c.idExactBox, {300, 2}));
            // Without bookmarks nothing is drawn in the bookmark box, so the panel's own pixels
            // show.
            EXPECT_TRUE(c.bBookmarks ? Shows(dlg, IDB_BOOKMARK_DOT, kDotPlace)
                                     : ShowsBarePanel(dlg, dlg.m_rcBookmarkBox));
            EXPECT_TRUE(Shows(dlg, IDB_SEARCH_BUTTON, {328, 24}));
        });
    }
}

TEST(SearchWindow, HeadingOfTheSearchedSideStaysClearOfTheExactMatchLabel)
{
    SearchWindow dlg;
    dlg.m_doc.m_strHeadingA = "";
    dlg.m_doc.m_strHeadingB = std::string(100, 'W');  // far wider than the band
    const CRect rcHeading{24, 4, 120, 20};
    const CRect rcLabel{300, 0, 389, 24};  // the box and "EXACT MATCH"
    dlg.m_bExact = 0;
    dlg.RunWith([&] {
        EXPECT_TRUE(ShowsBarePanel(dlg, rcHeading));  // side A has no heading
        // Ctrl+Q shows side B, whose heading is then drawn from x 24 but must stop short of x 315,
        // where the panel's label pixels stay bare.
        PressKey(dlg, 'Q', true);
        EXPECT_FALSE(ShowsBarePanel(dlg, rcHeading));
        EXPECT_TRUE(Shows(dlg, IDB_BOX, {300, 2}));
        EXPECT_TRUE(ShowsBarePanel(dlg, {315, 0, 389, 24}));
        EXPECT_FALSE(ShowsBarePanel(dlg, rcLabel));  // the box itself is drawn there
    });
}

// Keys.

TEST(SearchWindow, CtrlKeysToggleTheOptionsAndNeverReachTheField)
{
    // Ctrl+B and Ctrl+E toggle bookmarks and exact matching with or without Shift; Ctrl+Q switches
    // the side, but Ctrl+Shift+Q switches to support entries instead.
    struct Case {
        unsigned vk;
        bool bShift;
        int nSide, bExact, bSupport, bBookmarks;  // after the key
    };
    // From side A, exact, main entries, main list.
    const Case cases[] = {
        {'B', false, 1, 1, 0, 1},
        {'B', true, 1, 1, 0, 1},
        {'E', false, 1, 0, 0, 0},
        {'E', true, 1, 0, 0, 0},
        {'Q', false, 2, 1, 0, 0},
        {'Q', true, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Ctrl+" << (c.bShift ? "Shift+" : "") << char(c.vk));
        SearchWindow dlg;
        dlg.RunWith([&] {
            PressKey(dlg, c.vk, true, c.bShift);
            EXPECT_EQ(dlg.m_nSide, c.nSide);
            EXPECT_EQ(dlg.m_bExact, c.bExact);
            EXPECT_EQ(dlg.m_bSupport, c.bSupport);
            EXPECT_EQ(dlg.m_bBookmarks, c.bBookmarks);
            // The field keeps its preset text, so the key was handled before the edit control saw
            // it.
            EXPECT_EQ(dlg.m_editSearch.GetWindowText(), "house");
        });
    }
}

TEST(SearchWindow, ToggledOptionsShowAtOnce)
{
    SearchWindow dlg;
    dlg.RunWith([&] {
        PressKey(dlg, 'E', true);
        EXPECT_TRUE(Shows(dlg, IDB_BOX, {300, 2}));
        PressKey(dlg, 'B', true);
        EXPECT_TRUE(Shows(dlg, IDB_BOOKMARK_DOT, kDotPlace));
        // Side B shows without blue because side A is the question side here; Ctrl+Shift+Q then
        // darkens it.
        PressKey(dlg, 'Q', true);
        EXPECT_TRUE(Shows(dlg, IDB_SIDE_B, {0, 2}));
        PressKey(dlg, 'Q', true, true);
        EXPECT_TRUE(Shows(dlg, IDB_SIDE_B_DARK, {0, 2}));
        PressKey(dlg, 'B', true);
        EXPECT_TRUE(ShowsBarePanel(dlg, dlg.m_rcBookmarkBox));
    });
}

TEST(SearchWindow, KeysWithoutCtrlGoToTheField)
{
    SearchWindow dlg;
    dlg.RunWith([&] {
        PressKey(dlg, 'Q');
        PressKey(dlg, 'B', false, true);
        // 'Q' replaces the selected "house" with "q", and Shift+B then adds "B".
        EXPECT_EQ(dlg.m_editSearch.GetWindowText(), "qB");  // the selection was replaced
        EXPECT_EQ(dlg.m_nSide, 1);
        EXPECT_EQ(dlg.m_bBookmarks, 0);
    });
}

TEST(SearchWindow, ReturnSearchesForTheFieldsTextAndEscapeCancels)
{
    SearchWindow searched;
    EXPECT_EQ(searched.RunWith([&] {
        // Return takes the field's text into m_strSearch and ends with IDOK; Escape ends with
        // IDCANCEL and keeps the old text.
        TypeText(searched.m_editSearch, "Haus am Meer");
        PressKey(searched, VK_RETURN);
    }),
              IDOK);
    EXPECT_EQ(searched.m_strSearch, "Haus am Meer");

    SearchWindow cancelled;
    EXPECT_EQ(cancelled.RunWith([&] {
        TypeText(cancelled.m_editSearch, "x");
        PressKey(cancelled, VK_ESCAPE);
    }),
              IDCANCEL);
    EXPECT_EQ(cancelled.m_strSearch, "house");
}

// Mouse.

TEST(SearchWindow, ClicksOnTheOptionsLeaveTheTypingInTheField)
{
    // The typed "d" replaced the selected preset; a click on any option or on the bare band must
    // not take the focus or the caret from the field, so "og" continues it.
    for (const CPoint pt : {kOnSideMark, kOnExactBox, kOnBookmarkBox, kOnBand}) {
        SCOPED_TRACE(testing::Message() << pt.x << "," << pt.y);
        SearchWindow dlg;
        dlg.RunWith([&] {
            PressKey(dlg, 'D');
            dlg.Click(pt, pt);
            PressKey(dlg, 'O');
            PressKey(dlg, 'G');
            EXPECT_EQ(dlg.m_editSearch.GetWindowText(), "dog");
            PressKey(dlg, VK_RETURN);
        });
        EXPECT_EQ(dlg.m_strSearch, "dog");
    }
}

TEST(SearchWindow, LeftClickActsOnlyWhereTheButtonWentDown)
{
    struct Case {
        const char* pWhat;
        CPoint down, up;
        int nSide, bExact, bBookmarks;
        bool bSearched;
    };
    // An action happens only when the button goes down and comes up over the same region; every
    // other pairing changes nothing, and m_nPressed is cleared either way.
    const Case cases[] = {
        {"side mark", kOnSideMark, kOnSideMark, 2, 1, 0, false},
        {"exact box", kOnExactBox, kOnExactBox, 1, 0, 0, false},
        {"bookmark box", kOnBookmarkBox, kOnBookmarkBox, 1, 1, 1, false},
        {"search button", kOnSearchButton, kOnSearchButton, 1, 1, 0, true},
        {"side mark, released on the exact box", kOnSideMark, kOnExactBox, 1, 1, 0, false},
        {"exact box, released off the window", kOnExactBox, kOutside, 1, 1, 0, false},
        {"search button, released on the band", kOnSearchButton, kOnBand, 1, 1, 0, false},
        {"band, released on the exact box", kOnBand, kOnExactBox, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pWhat);
        SearchWindow dlg;
        const int nResult = dlg.RunWith([&] {
            dlg.Click(c.down, c.up);
            EXPECT_EQ(dlg.m_nPressed, 0);
            EXPECT_EQ(dlg.m_nSide, c.nSide);
            EXPECT_EQ(dlg.m_bExact, c.bExact);
            EXPECT_EQ(dlg.m_bBookmarks, c.bBookmarks);
            EXPECT_EQ(dlg.m_bSupport, 0);
        });
        // Only the search button closes the window with IDOK; otherwise RunWith cancels it.
        EXPECT_EQ(nResult, c.bSearched ? IDOK : IDCANCEL);
    }
}

TEST(SearchWindow, SearchButtonReportsTheAnswerThroughRun)
{
    DrillDocument doc;
    SearchRequest request;
    request.pDoc = &doc;
    request.strSearch = "old";
    request.nQuestionSide = 2;
    request.bWholeList = 0;
    // Run creates its own window, so the body finds it through ActiveModal.
    RunLater(0, [] {
        auto* pSearch = dynamic_cast<CSearchDlg*>(CDialog::ActiveModal());
        ASSERT_NE(pSearch, nullptr);
        EXPECT_EQ(pSearch->GetWindowText(), "SEARCH (WITHIN SELECTED RANGE)");
        TypeText(pSearch->m_editSearch, "新しい");
        PressKey(*pSearch, 'Q', true);
        PressKey(*pSearch, 'B', true);
        // No move comes before the press here, so a press without an earlier hover still counts.
        SendMouse(*pSearch, Mouse::LeftDown, Client(kOnSearchButton), MK_LBUTTON);
        SendMouse(*pSearch, Mouse::LeftUp, Client(kOnSearchButton));
    });
    // Run returns true for a search and copies the field, side, exact and bookmark settings back;
    // the question side and the range stay as the caller set them.
    EXPECT_TRUE(CSearchDlg::Run(request));
    EXPECT_EQ(request.strSearch, "新しい");
    EXPECT_EQ(request.nSide, 2);
    EXPECT_EQ(request.bExact, 1);
    EXPECT_EQ(request.bBookmarks, 1);
    EXPECT_EQ(request.nQuestionSide, 2);
    EXPECT_EQ(request.bWholeList, 0);
}

TEST(SearchWindow, CancelledRunLeavesTheRequestAlone)
{
    SearchRequest request;
    request.strSearch = "old";
    RunLater(0, [] {
        auto* pSearch = dynamic_cast<CSearchDlg*>(CDialog::ActiveModal());
        ASSERT_NE(pSearch, nullptr);
        // Ctrl+E and the typed text change only the window; on Escape none of it reaches the
        // request.
        PressKey(*pSearch, 'E', true);
        TypeText(pSearch->m_editSearch, "new");
        PressKey(*pSearch, VK_ESCAPE);
    });
    EXPECT_FALSE(CSearchDlg::Run(request));
    EXPECT_EQ(request.strSearch, "old");
    EXPECT_EQ(request.bExact, 1);
}

TEST(SearchWindow, DoubleClickCountsAsASecondPress)
{
    SearchWindow dlg;
    dlg.RunWith([&] {
        const CPoint pt = Client(kOnExactBox);
        // The first click clears exact matching; the double-click message stands in for the second
        // press and sets it again.
        SendMouse(dlg, Mouse::LeftDown, pt, MK_LBUTTON);
        SendMouse(dlg, Mouse::LeftUp, pt);
        EXPECT_EQ(dlg.m_bExact, 0);
        SendMouse(dlg, Mouse::LeftDblClk, pt, MK_LBUTTON);
        SendMouse(dlg, Mouse::LeftUp, pt);
        EXPECT_EQ(dlg.m_bExact, 1);
        const CPoint mark = Client(kOnSideMark);
        // A right click on the side mark turns support entries on, and the right double-click with
        // its release turns them off again.
        SendMouse(dlg, Mouse::RightDown, mark, MK_RBUTTON);
        SendMouse(dlg, Mouse::RightUp, mark);
        EXPECT_EQ(dlg.m_bSupport, 1);
        dlg.OnRButtonDblClk(MK_RBUTTON, mark);  // the test input has no right double click of its own
        SendMouse(dlg, Mouse::RightUp, mark);
        EXPECT_EQ(dlg.m_bSupport, 0);
    });
}

TEST(SearchWindow, RightClickOnTheSideMarkSwitchesMainAndSupportEntries)
{
    struct Case {
        const char* pWhat;
        CPoint down, up;
        int bSupport;
    };
    // Support switches only when the right button goes down and comes up on the side mark.
    const Case cases[] = {
        {"on the mark", kOnSideMark, kOnSideMark, 1},
        {"released off the mark", kOnSideMark, kOnExactBox, 0},
        {"released off the window", kOnSideMark, kOutside, 0},
        {"on the exact box", kOnExactBox, kOnExactBox, 0},
        {"pressed elsewhere, released on the mark", kOnBand, kOnSideMark, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pWhat);
        SearchWindow dlg;
        dlg.RunWith([&] {
            dlg.RightClick(c.down, c.up);
            EXPECT_EQ(dlg.m_bSupport, c.bSupport);
            // m_nRightPressed is cleared after every release.
            EXPECT_EQ(dlg.m_nRightPressed, 0);
            EXPECT_EQ(dlg.m_nSide, 1);
            EXPECT_EQ(dlg.m_bExact, 1);
            if (c.bSupport) {
                EXPECT_TRUE(Shows(dlg, IDB_SIDE_A_DARK_HOVER, {0, 2}));  // still under the pointer
            }
        });
    }
}

TEST(SearchWindow, BothButtonsReleaseTheCaptureOnlyWhenBothAreUp)
{
    SearchWindow dlg;
    dlg.RunWith([&] {
        // The right button goes down on the mark, then the left; releasing the left over the band
        // keeps the capture because the right is still down.
        SendMouse(dlg, Mouse::RightDown, Client(kOnSideMark), MK_RBUTTON);
        SendMouse(dlg, Mouse::LeftDown, Client(kOnSideMark), MK_LBUTTON | MK_RBUTTON);
        SendMouse(dlg, Mouse::Move, Client(kOnBand), MK_LBUTTON | MK_RBUTTON);
        SendMouse(dlg, Mouse::LeftUp, Client(kOnBand), MK_RBUTTON);
        EXPECT_TRUE(dlg.HasCapture());
        SendMouse(dlg, Mouse::RightUp, Client(kOnBand));
        EXPECT_FALSE(dlg.HasCapture());
        // Both releases land off the mark, so neither support nor side changes.
        EXPECT_EQ(dlg.m_bSupport, 0);
        EXPECT_EQ(dlg.m_nSide, 1);
    });
}

// Hover and capture.

TEST(SearchWindow, HoverShowsTheRegionUnderThePointer)
{
    struct Case {
        const char* pWhat;
        CPoint pt;
        int nBit, idHover;
        CPoint image;
    };
    // Each region has its own bit in m_nHoverDrawn; bookmarks are on so that the box has a dot to
    // hover.
    const Case cases[] = {
        {"side mark", kOnSideMark, CSearchDlg::kSideMark, IDB_SIDE_A_BLUE_HOVER, {0, 2}},
        {"exact box", kOnExactBox, CSearchDlg::kExactBox, IDB_BOX_BLUE_HOVER, {300, 2}},
        {"bookmark box", kOnBookmarkBox, CSearchDlg::kBookmarkBox, IDB_BOOKMARK_DOT_HOVER, kDotPlace},
        {"search button", kOnSearchButton, CSearchDlg::kSearchButton, IDB_SEARCH_BUTTON_HOVER, {328, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pWhat);
        SearchWindow dlg;
        dlg.m_bBookmarks = 1;
        dlg.RunWith([&] {
            SendMouse(dlg, Mouse::Move, Client(c.pt));
            EXPECT_EQ(dlg.m_nHoverDrawn, c.nBit);
            EXPECT_TRUE(Shows(dlg, c.idHover, c.image));
            // Hovering takes the capture and leaving gives it up, which sets m_bCaptureReleased;
            // all four marks then return to their plain look.
            EXPECT_TRUE(dlg.HasCapture());
            EXPECT_EQ(dlg.m_bCaptureReleased, 0);
            SendMouse(dlg, Mouse::Move, Client(kOutside));  // seen through the capture
            EXPECT_EQ(dlg.m_nHoverDrawn, 0);
            EXPECT_FALSE(dlg.HasCapture());
            EXPECT_EQ(dlg.m_bCaptureReleased, 1);
            EXPECT_TRUE(Shows(dlg, IDB_SIDE_A_BLUE, {0, 2}));
            EXPECT_TRUE(Shows(dlg, IDB_BOX_BLUE, {300, 2}));
            EXPECT_TRUE(Shows(dlg, IDB_BOOKMARK_DOT, kDotPlace));
            EXPECT_TRUE(Shows(dlg, IDB_SEARCH_BUTTON, {328, 24}));
        });
    }
}

TEST(SearchWindow, HoverMovesFromRegionToRegion)
{
    SearchWindow dlg;
    dlg.m_nQuestionSide = 2;
    dlg.m_bExact = 0;
    dlg.RunWith([&] {
        // With side B asked, side A hovers without blue; moving to the box hands the hover over
        // and restores the plain mark.
        SendMouse(dlg, Mouse::Move, Client(kOnSideMark));
        EXPECT_TRUE(Shows(dlg, IDB_SIDE_A_HOVER, {0, 2}));
        SendMouse(dlg, Mouse::Move, Client(kOnExactBox));
        EXPECT_EQ(dlg.m_nHoverDrawn, CSearchDlg::kExactBox);
        EXPECT_TRUE(Shows(dlg, IDB_SIDE_A, {0, 2}));
        EXPECT_TRUE(Shows(dlg, IDB_BOX_HOVER, {300, 2}));
        SendMouse(dlg, Mouse::Move, Client(kOnBand));
        EXPECT_EQ(dlg.m_nHoverDrawn, 0);
        EXPECT_TRUE(Shows(dlg, IDB_BOX, {300, 2}));
        // Over the band no region hovers, so the capture is given up.
        EXPECT_FALSE(dlg.HasCapture());
    });
}

TEST(SearchWindow, EmptyBookmarkBoxHoversWithoutADot)
{
    SearchWindow dlg;
    dlg.RunWith([&] {
        SendMouse(dlg, Mouse::Move, Client(kOnBookmarkBox));
        EXPECT_EQ(dlg.m_nHoverDrawn, CSearchDlg::kBookmarkBox);
        EXPECT_TRUE(dlg.HasCapture());
        // Hovering over an empty box draws nothing, though the capture is still taken; after the
        // click the dot appears in its hover look.
        EXPECT_TRUE(ShowsBarePanel(dlg, dlg.m_rcBookmarkBox));
        dlg.Click(kOnBookmarkBox, kOnBookmarkBox);
        EXPECT_TRUE(Shows(dlg, IDB_BOOKMARK_DOT_HOVER, kDotPlace));
    });
}

TEST(SearchWindow, PressedRegionKeepsItsHoverImageUntilRelease)
{
    SearchWindow dlg;
    dlg.RunWith([&] {
        SendMouse(dlg, Mouse::Move, Client(kOnSearchButton));
        SendMouse(dlg, Mouse::LeftDown, Client(kOnSearchButton), MK_LBUTTON);
        // While pressed, the search button keeps its hover image even when the pointer is off it,
        // other regions get no hover, and the capture holds outside the window.
        EXPECT_EQ(dlg.m_nPressed, CSearchDlg::kSearchButton);
        SendMouse(dlg, Mouse::Move, Client(kOnExactBox), MK_LBUTTON);
        EXPECT_TRUE(Shows(dlg, IDB_SEARCH_BUTTON_HOVER, {328, 24}));
        EXPECT_TRUE(Shows(dlg, IDB_BOX_BLUE, {300, 2}));  // no hover for others meanwhile
        SendMouse(dlg, Mouse::Move, Client(kOutside), MK_LBUTTON);
        EXPECT_TRUE(Shows(dlg, IDB_SEARCH_BUTTON_HOVER, {328, 24}));
        EXPECT_TRUE(dlg.HasCapture());
        // Releasing outside does not search: the button returns to normal, the capture goes and
        // the window stays open.
        SendMouse(dlg, Mouse::LeftUp, Client(kOutside));
        EXPECT_TRUE(Shows(dlg, IDB_SEARCH_BUTTON, {328, 24}));
        EXPECT_FALSE(dlg.HasCapture());
        EXPECT_FALSE(dlg.m_bClosed);
    });
}

TEST(SearchWindow, SideMarkDropsItsHoverWhilePressedButKeepsTheCapture)
{
    SearchWindow dlg;
    dlg.RunWith([&] {
        SendMouse(dlg, Mouse::Move, Client(kOnSideMark));
        SendMouse(dlg, Mouse::LeftDown, Client(kOnSideMark), MK_LBUTTON);
        // (8, 10) is still on the mark: while pressed the mark drops its hover yet keeps the
        // capture, and the release there switches the side.
        SendMouse(dlg, Mouse::Move, Client({8, 10}), MK_LBUTTON);
        EXPECT_EQ(dlg.m_nHoverDrawn, 0);
        EXPECT_TRUE(Shows(dlg, IDB_SIDE_A_BLUE, {0, 2}));
        EXPECT_TRUE(dlg.HasCapture());
        SendMouse(dlg, Mouse::LeftUp, Client({8, 10}));
        EXPECT_EQ(dlg.m_nSide, 2);
        EXPECT_TRUE(Shows(dlg, IDB_SIDE_B_HOVER, {0, 2}));  // the new side, under the pointer
        EXPECT_TRUE(dlg.HasCapture());
    });
}

TEST(SearchWindow, ClickedExactBoxShowsItsNewStateInTheHoverLook)
{
    SearchWindow dlg;
    dlg.RunWith([&] {
        // After a click the box shows its new state in the hover look, and Ctrl+E while hovering
        // redraws it blue in that look.
        dlg.Click(kOnExactBox, kOnExactBox);
        EXPECT_EQ(dlg.m_bExact, 0);
        EXPECT_TRUE(Shows(dlg, IDB_BOX_HOVER, {300, 2}));
        EXPECT_TRUE(dlg.HasCapture());
        PressKey(dlg, 'E', true);
        EXPECT_TRUE(Shows(dlg, IDB_BOX_BLUE_HOVER, {300, 2}));
    });
}

// The hook that answers the window in tests of its callers.

TEST(SearchHook, RecordsTheRequestAndReportsOnlyWhatTheWindowWould)
{
    DrillDocument doc;
    SearchRequest request;
    request.pDoc = &doc;
    request.nSide = 2;
    request.bWholeList = 0;
    // The hook answers in place of the window; Run copies back only what the window would report,
    // so bWholeList and nQuestionSide keep the values they had.
    ScopedSearchHook hook([](SearchRequest& r) {
        r.strSearch = "Haus";
        r.bSupport = 1;
        r.bBookmarks = 1;
        r.bWholeList = 1;     // not the window's to change
        r.nQuestionSide = 2;  // nor this
        return true;
    });
    EXPECT_TRUE(CSearchDlg::Run(request));
    EXPECT_EQ(request.strSearch, "Haus");
    EXPECT_EQ(request.bSupport, 1);
    EXPECT_EQ(request.bBookmarks, 1);
    EXPECT_EQ(request.bWholeList, 0);
    EXPECT_EQ(request.nQuestionSide, 1);
    // The hook records each request as Run passed it, before its own changes: empty text, side 2
    // and the caller's document.
    ASSERT_EQ(hook.Requests().size(), 1u);
    EXPECT_EQ(hook.Requests()[0].strSearch, "");
    EXPECT_EQ(hook.Requests()[0].nSide, 2);
    EXPECT_EQ(hook.Requests()[0].pDoc, &doc);
}

TEST(SearchHook, CancelChangesNothingAndTheInnermostHookAnswers)
{
    // Built from a string, the outer hook answers with that text as the search.
    ScopedSearchHook outer("outer");
    SearchRequest request;
    {
        // The innermost live hook answers; returning false leaves the request as it was, and Run
        // returns false.
        ScopedSearchHook cancel([](SearchRequest& r) {
            r.strSearch = "ignored";
            return false;
        });
        EXPECT_FALSE(CSearchDlg::Run(request));
        EXPECT_EQ(request.strSearch, "");
        EXPECT_EQ(cancel.Requests().size(), 1u);
    }
    // Once the inner hook is gone the outer one answers, and each hook has recorded only the
    // request it answered.
    EXPECT_TRUE(CSearchDlg::Run(request));
    EXPECT_EQ(request.strSearch, "outer");
    EXPECT_EQ(outer.Requests().size(), 1u);
}

}  // namespace
