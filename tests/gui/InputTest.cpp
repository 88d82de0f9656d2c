#include "MainWindowFixture.h"

#include "platform/FileDialog.h"
#include "platform/Keys.h"
#include "platform/Menu.h"
#include "res/Resource.h"
#include "search/SearchDlg.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

using namespace PlatformTesting;

// A client point inside a panel region.
CPoint At(const CRect& rc)
{
    return {rc.left + 2 + CTQ7Dlg::kPanelOrigin.x, rc.top + 2 + CTQ7Dlg::kPanelOrigin.y};
}

void Click(CTQ7Dlg& dlg, CPoint pt)
{
    SendMouse(dlg, Mouse::LeftDown, pt, MK_LBUTTON);
    SendMouse(dlg, Mouse::LeftUp, pt);
}

void RightClick(CTQ7Dlg& dlg, CPoint pt)
{
    SendMouse(dlg, Mouse::RightDown, pt, MK_RBUTTON);
    SendMouse(dlg, Mouse::RightUp, pt);
}

// The main window on a deck of `n` items, its first page shown.
struct InputFixture : testing::Test {
    void Run(int n, const std::function<void()>& body)
    {
        path = WriteDeck(dir, "input.tq7", n);
        dlg.m_doc.m_strPath = path;
        RunMainWindow(dlg, [&] {
            ASSERT_TRUE(WaitFor([&] { return !dlg.m_timers.empty(); }));
            body();
        });
    }
    int Pos() const { return dlg.m_doc.m_main.nPos; }

    TempDir dir;
    std::string path;
    TestMainDlg dlg;
};

TEST_F(InputFixture, NextActsOnlyWhenReleasedOverIt)
{
    Run(30, [&] {
        const CPoint next = At(dlg.m_rcNextButton);
        const CPoint away = At(dlg.m_rcExitButton);
        SendMouse(dlg, Mouse::LeftDown, next, MK_LBUTTON);
        EXPECT_TRUE(dlg.HasCapture());
        Shot(dlg, "next-pressed");
        SendMouse(dlg, Mouse::Move, away, MK_LBUTTON);
        SendMouse(dlg, Mouse::LeftUp, away);
        EXPECT_EQ(Pos(), 1);
        EXPECT_EQ(dlg.m_nPressed, 0);

        SendMouse(dlg, Mouse::LeftDown, next, MK_LBUTTON);
        SendMouse(dlg, Mouse::Move, away, MK_LBUTTON);
        SendMouse(dlg, Mouse::Move, next, MK_LBUTTON);
        SendMouse(dlg, Mouse::LeftUp, next);
        EXPECT_EQ(Pos(), 4);
    });
}

TEST_F(InputFixture, DoubleClickOnNextStepsTwice)
{
    Run(30, [&] {
        const CPoint next = At(dlg.m_rcNextButton);
        SendMouse(dlg, Mouse::LeftDown, next, MK_LBUTTON);
        SendMouse(dlg, Mouse::LeftUp, next);
        SendMouse(dlg, Mouse::LeftDblClk, next, MK_LBUTTON);
        SendMouse(dlg, Mouse::LeftUp, next);
        EXPECT_EQ(Pos(), 7);
    });
}

TEST_F(InputFixture, KeysWaitWhileAButtonIsHeld)
{
    Run(30, [&] {
        const CPoint next = At(dlg.m_rcNextButton);
        SendMouse(dlg, Mouse::LeftDown, next, MK_LBUTTON);
        PressKey(dlg, VK_NEXT);
        PressKey(dlg, 'S', true);
        EXPECT_EQ(Pos(), 1);
        EXPECT_EQ(dlg.m_doc.m_set.m_bRandom, 0);
        SendMouse(dlg, Mouse::LeftUp, next);
        EXPECT_EQ(Pos(), 4);
        PressKey(dlg, VK_NEXT);
        EXPECT_EQ(Pos(), 7);
    });
}

// Both buttons on row mark 2, in either order: the second item's bookmark
// toggles once and no answer shows.
TEST_F(InputFixture, ChordOnRowMarkTogglesTheBookmarkOnce)
{
    Run(9, [&] {
        PressKey(dlg, 'U', true);  // TEST: the answers are hidden
        const CPoint mark = At(dlg.m_rcRowMark[1]);
        ASSERT_FALSE(dlg.m_rcRowMark[1].IsRectEmpty());
        const int answers = dlg.m_nAnswerShownRows, supports = dlg.m_nSupportShownRows;
        SendMouse(dlg, Mouse::LeftDown, mark, MK_LBUTTON);
        SendMouse(dlg, Mouse::RightDown, mark, MK_LBUTTON | MK_RBUTTON);
        SendMouse(dlg, Mouse::RightUp, mark, MK_LBUTTON);
        SendMouse(dlg, Mouse::LeftUp, mark);
        EXPECT_EQ(dlg.m_doc.m_pBookmark[1], 1);
        EXPECT_EQ(dlg.m_nAnswerShownRows, answers);
        EXPECT_EQ(dlg.m_nSupportShownRows, supports);

        SendMouse(dlg, Mouse::RightDown, mark, MK_RBUTTON);
        SendMouse(dlg, Mouse::LeftDown, mark, MK_LBUTTON | MK_RBUTTON);
        SendMouse(dlg, Mouse::LeftUp, mark, MK_RBUTTON);
        SendMouse(dlg, Mouse::RightUp, mark);
        EXPECT_EQ(dlg.m_doc.m_pBookmark[1], 0);
        EXPECT_EQ(dlg.m_nAnswerShownRows, answers);
        EXPECT_FALSE(dlg.HasCapture());

        Click(dlg, mark);  // a left click alone turns the row's answer
        EXPECT_EQ(dlg.m_doc.m_pBookmark[1], 0);
        EXPECT_EQ(dlg.m_nAnswerShownRows ^ answers, 2);
        EXPECT_EQ(dlg.m_nRowChord, 0);
    });
}

TEST_F(InputFixture, WheelMovesTheSelectionInSelectionMode)
{
    Run(30, [&] {
        const CPoint panel = At(dlg.m_rcNumberButton);
        SendWheel(dlg, -120, panel);
        EXPECT_EQ(Pos(), 2);
        SendWheel(dlg, 120, panel);
        EXPECT_EQ(Pos(), 1);
        PressKey(dlg, 'P', true);  // selection mode
        ASSERT_EQ(dlg.m_doc.m_set.m_bSelectionMode, 1);
        SendWheel(dlg, -120, panel);
        SendWheel(dlg, -120, panel);
        EXPECT_EQ(dlg.m_doc.m_main.nSel, 3);
    });
}

// The range keys on a Russian keyboard: the keys where "," and "." are on a
// US one.
TEST_F(InputFixture, RangeKeysByTheirPlace)
{
    Run(30, [&] {
        const CPoint panel = At(dlg.m_rcNumberButton);
        PressKey(dlg, 'P', true);
        for (int i = 0; i < 3; ++i)
            SendWheel(dlg, -120, panel);
        PressLayoutKey(dlg, 59, U'б', true);
        EXPECT_EQ(dlg.m_doc.m_main.nStart, 4);
        EXPECT_EQ(dlg.m_doc.m_main.nEnd, 30);
        PressLayoutKey(dlg, 60, U'ю', true);
        EXPECT_EQ(dlg.m_doc.m_main.nEnd, 6);  // the page's last item
    });
}

TEST_F(InputFixture, MenusComeFromTheirRegionsAndRunTheirCommands)
{
    Run(30, [&] {
        ScopedMenuHook menus(ID_AUTO_PLAY_2S);
        RightClick(dlg, At(dlg.m_rcActionButton));
        ASSERT_EQ(menus.Menus().size(), 1u);
        EXPECT_EQ(menus.Menus()[0],
                  (std::vector<std::string>{"166 1 sec. interval", "167 2 secs. interval", "168 5 secs. interval"}));
        EXPECT_TRUE(dlg.HasTimer(DrillEngine::kTimerAutoPlay));
        EXPECT_EQ(dlg.m_nAutoPlayInterval, 2000);
        EXPECT_EQ(dlg.m_bAutoPlay, 1);
        EXPECT_FALSE(dlg.HasCapture());

        // Slid off before the release: no menu.
        SendMouse(dlg, Mouse::RightDown, At(dlg.m_rcOpenButton), MK_RBUTTON);
        SendMouse(dlg, Mouse::RightUp, At(dlg.m_rcEditButton));
        EXPECT_EQ(menus.Menus().size(), 1u);
    });
}

// A side menu suspends auto play; the next press in the window resumes it.
TEST_F(InputFixture, SideMenuByShortcutStandsAtItsMarkAndSuspendsAutoPlay)
{
    Run(30, [&] {
        dlg.StartAutoPlay(1000);
        std::vector<CPoint> where;
        ScopedMenuHook menus([&](const CMenu&, int x, int y) {
            where.push_back({x, y});
            return 0u;
        });
        PressKey(dlg, 'G', true);
        ASSERT_EQ(menus.Menus().size(), 1u);
        EXPECT_EQ(menus.Menus()[0][2], "136 Align center");
        const CRect& mark = dlg.m_rcSideAMark;
        EXPECT_EQ(where[0], dlg.ClientToScreen({mark.left + 11, mark.bottom + 6}));
        EXPECT_EQ(dlg.m_bAutoPlay, 0);
        EXPECT_EQ(dlg.m_bAutoPlaySuspended, 1);
        EXPECT_FALSE(dlg.HasTimer(DrillEngine::kTimerAutoPlay));

        SendMouse(dlg, Mouse::LeftDblClk, At(dlg.m_rcTextArea), MK_LBUTTON);  // not a resume
        SendMouse(dlg, Mouse::LeftUp, At(dlg.m_rcTextArea));
        EXPECT_EQ(dlg.m_bAutoPlay, 0);
        Click(dlg, At(dlg.m_rcTextArea));
        EXPECT_EQ(dlg.m_bAutoPlay, 1);
        EXPECT_TRUE(dlg.HasTimer(DrillEngine::kTimerAutoPlay));

        PressKey(dlg, 'H', true);  // the side B menu
        EXPECT_EQ(dlg.m_bAutoPlaySuspended, 1);
        SendCaptionPress(dlg, true);  // where the platform reports it
        EXPECT_EQ(dlg.m_bAutoPlay, 1);
        EXPECT_EQ(dlg.m_bAutoPlaySuspended, 0);
    });
}

TEST_F(InputFixture, PositionBarShowsTheSliderThenDragsIt)
{
    Run(300, [&] {
        const CRect bar = dlg.m_rcPositionBar;
        Click(dlg, At({bar.right - 20, bar.top, bar.right, bar.bottom}));
        EXPECT_EQ(dlg.m_bPositionSlider, 1);
        EXPECT_EQ(Pos(), 1);  // the first click only shows the slider
        Click(dlg, At({bar.right - 20, bar.top, bar.right, bar.bottom}));
        EXPECT_EQ(Pos(), 11);  // beside the thumb: ten items on

        const CPoint thumb = At(dlg.m_rcPositionThumb);
        SendMouse(dlg, Mouse::LeftDown, thumb, MK_LBUTTON);
        EXPECT_EQ(dlg.m_bDragging, 1);
        SendMouse(dlg, Mouse::Move, {thumb.x + 150, thumb.y}, MK_LBUTTON);
        SendMouse(dlg, Mouse::LeftUp, {thumb.x + 150, thumb.y + 40});
        EXPECT_EQ(dlg.m_bDragging, 0);
        EXPECT_GT(Pos(), 100);
        EXPECT_EQ(dlg.m_nShownNumber, Pos());
        const int dragged = Pos();

        RightClick(dlg, At(bar));  // hides the slider again
        EXPECT_EQ(dlg.m_bPositionSlider, 0);
        EXPECT_EQ(Pos(), dragged);
    });
}

// Single display A in LIST: a click on the text shows side B, the next one
// side A of the next page.
TEST_F(InputFixture, TextAreaClickFlipsTheSides)
{
    Run(30, [&] {
        dlg.SingleDisplay(1);
        const CPoint text = At({300, 100, 310, 110});
        Click(dlg, text);
        EXPECT_EQ(dlg.m_doc.m_set.m_bSingleB, 1);
        EXPECT_EQ(Pos(), 1);
        Click(dlg, text);
        EXPECT_EQ(dlg.m_doc.m_set.m_bSingleA, 1);
        EXPECT_EQ(Pos(), 4);
    });
}

// Solid display without blank alternation: a left click anywhere does
// nothing, a right click anywhere opens the auto-play menu.
TEST_F(InputFixture, SolidDisplayIsOneRegion)
{
    Run(30, [&] {
        dlg.ToggleSolid();
        ASSERT_EQ(dlg.m_doc.m_set.m_bSolid, 1);
        Click(dlg, At(dlg.m_rcNextButton));
        Shot(dlg, "solid-clicked");
        EXPECT_EQ(Pos(), 1);
        ScopedMenuHook menus(0u);
        RightClick(dlg, {2, 2});
        ASSERT_EQ(menus.Menus().size(), 1u);
        EXPECT_EQ(menus.Menus()[0].back(), "178 exit");
        PressKey(dlg, 'P', true);  // no selection mode in solid display
        EXPECT_EQ(dlg.m_doc.m_set.m_bSelectionMode, 0);
    });
}

// Left and right clicks on a grid over the whole skin but EXIT.
void ClickEverywhere(CTQ7Dlg& dlg)
{
    for (int x = 0; x < 751; x += 9) {
        for (int y = 0; y < 233; y += 9) {
            if (dlg.m_rcExitButton.PtInRect({x, y}))
                continue;
            const CPoint pt{x + CTQ7Dlg::kPanelOrigin.x, y + CTQ7Dlg::kPanelOrigin.y};
            Click(dlg, pt);
            RightClick(dlg, pt);
        }
    }
}

// Without a deck every button, menu and key either does nothing or asks for
// a deck; nothing breaks.
TEST(Input, EveryRegionAndKeyWithoutADeck)
{
    TestMainDlg dlg;
    ScopedMenuHook menus(0u);
    ScopedFileDialogHook files(std::string{});
    ScopedSearchHook search([](SearchRequest&) { return false; });
    RunMainWindow(dlg, [&] {
        ClickEverywhere(dlg);
        for (unsigned vk : {unsigned(VK_RETURN), unsigned(VK_NEXT), unsigned(VK_F9), unsigned('K'), unsigned('Q')})
            PressKey(dlg, vk, vk >= 'A');
        EXPECT_TRUE(dlg.IsModalRunning());
        EXPECT_TRUE(dlg.m_doc.m_strPath.empty());
        ASSERT_FALSE(dlg.m_editorRuns.empty());
        for (const auto& run : dlg.m_editorRuns)
            EXPECT_EQ(run.newFile, 1);  // EDIT without a deck: a new one
        EXPECT_FALSE(files.Requests().empty());  // OPEN, and Enter
    });
    // Without a deck only the range menus and the selection menu open.
    for (const auto& menu : menus.Menus())
        EXPECT_TRUE(menu[0].starts_with("147") || menu[0].starts_with("141") || menu[0].starts_with("163") ||
                    menu[0].starts_with("134") || menu[0].starts_with("15"))
            << menu[0];
}

// Every button in every drill mode, each menu offered and dismissed.
TEST_F(InputFixture, EveryRegionWithADeckInEachMode)
{
    ScopedMenuHook menus(0u);
    ScopedFileDialogHook files(std::string{});
    ScopedSearchHook search([](SearchRequest&) { return false; });
    Run(30, [&] {
        for (int mode = 0; mode < 3; ++mode) {
            ClickEverywhere(dlg);
            dlg.CycleDrillMode();
        }
        EXPECT_TRUE(dlg.IsModalRunning());
        EXPECT_EQ(dlg.m_doc.m_strPath, path);
        EXPECT_EQ(dlg.m_nPressed | dlg.m_nRightPressed, 0);
    });
    EXPECT_GT(menus.Menus().size(), 100u);
}

// Up steps back out of a box of one line, and moves the caret in a box of
// two.
TEST(Input, UpStepsOnlyOutOfOneLineBoxes)
{
    TempDir dir;
    const std::string path =
        DeckBuilder().Item("a1", "b1").Item("a2", "first\r\nsecond").Items(4).WriteTo(dir.Path("lines.tq7"));
    TestMainDlg dlg;
    dlg.m_doc.m_strPath = path;
    RunMainWindow(dlg, [&] {
        ASSERT_TRUE(WaitFor([&] { return !dlg.m_timers.empty(); }));
        dlg.NextItem();
        ASSERT_EQ(dlg.m_doc.m_main.nPos, 2);
        dlg.EntryEdit(DrillEngine::kEditB1).SetFocus();
        PressKey(dlg, VK_UP);
        EXPECT_EQ(dlg.m_doc.m_main.nPos, 2);
        dlg.EntryEdit(DrillEngine::kEditA1).SetFocus();
        PressKey(dlg, VK_UP);
        EXPECT_EQ(dlg.m_doc.m_main.nPos, 1);
    });
}

// A click at a client point of a window other than the main one.
void ClickIn(CDialog& window, CPoint pt)
{
    SendMouse(window, Mouse::Move, pt);
    SendMouse(window, Mouse::LeftDown, pt, MK_LBUTTON);
    SendMouse(window, Mouse::LeftUp, pt);
}

// A window opened by a click on the skin gets the clicks made in it: the
// hold the main window took on the mouse for the press ends when the window
// opens, not when it closes.
TEST_F(InputFixture, WindowsOpenedByAClickGetTheClicksMadeInThem)
{
    Run(20, [&] {
        dlg.m_bCloseEditorAtOnce = false;
        int nCurrent = 0, nRow3 = -1;
        RunLater(0, [&] {
            auto* pEditor = dynamic_cast<CEditDlg*>(CDialog::ActiveModal());
            ASSERT_NE(pEditor, nullptr);
            const CPoint row3{CEditDlg::kCanvasOrigin.x + 200, CEditDlg::kCanvasOrigin.y + 62 + 18 * 2 + 9};
            nRow3 = pEditor->m_nTop + 2;
            ClickIn(*pEditor, row3);
            nCurrent = pEditor->m_nCurrent;
            CloseWindow(*pEditor);
        });
        Click(dlg, At(dlg.m_rcEditButton));
        EXPECT_EQ(nCurrent, nRow3);

        int bExact = -1;
        RunLater(0, [&] {
            auto* pSearch = dynamic_cast<CSearchDlg*>(CDialog::ActiveModal());
            ASSERT_NE(pSearch, nullptr);
            const CPoint origin = CSearchDlg::PanelOrigin();
            ClickIn(*pSearch, {origin.x + pSearch->m_rcExactBox.left + 5, origin.y + pSearch->m_rcExactBox.top + 5});
            bExact = pSearch->m_bExact;
            PressKey(*pSearch, VK_ESCAPE);
        });
        Click(dlg, At(dlg.m_rcSearchButton));
        EXPECT_EQ(bExact, 0);

        bool bHeldByMain = true;
        ScopedFileDialogHook files([&](const CFileDialog&) -> std::optional<std::string> {
            bHeldByMain = dlg.HasCapture();
            return std::nullopt;
        });
        Click(dlg, At(dlg.m_rcOpenButton));
        ASSERT_EQ(files.Requests().size(), 1u);
        EXPECT_FALSE(bHeldByMain);
    });
}

// Backspace in an answer box whose answer shows gives the typed text back
// with the caret behind it, so typing goes on where it stopped.
TEST_F(InputFixture, BackspaceGivesTheTypedTextBackWithTheCaretBehindIt)
{
    Run(5, [&] {
        PressKey(dlg, 'U', true);  // TEST, answers in column B
        CEdit& box = dlg.EntryEdit(DrillEngine::kEditB1);
        box.SetFocus();
        TypeText(box, "a");
        PressKey(dlg, 'J', true);  // show the answer of row 1
        ASSERT_TRUE(box.IsReadOnly());
        PressKey(dlg, VK_BACK);
        ASSERT_EQ(box.GetWindowText(), "a");
        TypeText(box, "b");
        EXPECT_EQ(box.GetWindowText(), "ab");
        PressKey(dlg, VK_BACK);
        EXPECT_EQ(box.GetWindowText(), "a");
    });
}

}  // namespace
