#include "TestDialog.h"

#include "platform/DC.h"
#include "platform/FileDialog.h"
#include "platform/Keys.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using namespace PlatformTesting;

TEST(Dialog, EndDialogFromInitEndsWithoutALoop)
{
    TestDialog dlg;
    dlg.m_onInit = [&] { dlg.EndDialog(7); };
    EXPECT_EQ(dlg.DoModal(), 7);
    EXPECT_FALSE(dlg.IsModalRunning());
    EXPECT_FALSE(dlg.IsWindow());
}

TEST(Dialog, ClientSizeAndCaptionAreExact)
{
    TestDialog dlg;
    dlg.SetWindowText("vocabulary.tq7 - TQ7");
    dlg.m_onInit = [&] { dlg.SetClientSize(773, 255); };
    dlg.RunWith([&] {
        EXPECT_EQ(dlg.GetClientRect(), (CRect{0, 0, 773, 255}));
        EXPECT_EQ(dlg.GetWindowText(), "vocabulary.tq7 - TQ7");
        EXPECT_TRUE(dlg.IsWindowVisible());
    });
}

TEST(Dialog, NestedModalsEndInnermostFirst)
{
    TestDialog outer, inner;
    std::vector<std::string> order;
    outer.RunWith([&] {
        EXPECT_EQ(CDialog::ActiveModal(), &outer);
        inner.RunWith([&] { EXPECT_EQ(CDialog::ActiveModal(), &inner); });
        order.push_back("inner ended");
        EXPECT_EQ(CDialog::ActiveModal(), &outer);
    });
    EXPECT_EQ(order, (std::vector<std::string>{"inner ended"}));
    EXPECT_EQ(CDialog::ActiveModal(), nullptr);
}

TEST(Dialog, TimersFireByIdAndStopWhenKilled)
{
    TestDialog dlg;
    dlg.m_onTimer = [&](int nID) {
        if (nID == 2)
            dlg.KillTimer(2);  // a one-shot
        if (dlg.m_timers.size() >= 4) {
            dlg.KillTimer(1);
            dlg.EndDialog(IDOK);
        }
    };
    dlg.m_onInit = [&] {
        dlg.SetTimer(1, 5);
        dlg.SetTimer(2, 1);
    };
    dlg.DoModal();
    ASSERT_GE(dlg.m_timers.size(), 4u);
    EXPECT_EQ(std::count(dlg.m_timers.begin(), dlg.m_timers.end(), 2), 1);
    EXPECT_FALSE(dlg.HasTimer(1));
}

TEST(Dialog, KeysForAChildEditArePreTranslatedFirst)
{
    TestDialog dlg;
    dlg.m_swallow = [](const MSG& msg) { return msg.wParam == 'Q'; };
    dlg.RunWith([&] {
        dlg.m_edit.SetFocus();
        PressKey(dlg, 'Q', false, true);  // swallowed: the edit never sees it
        PressKey(dlg, 'W', false, true);  // goes on to the edit
        PressKey(dlg, 'J', false, false, true);
        ASSERT_EQ(dlg.m_keys.size(), 3u);
        EXPECT_EQ(dlg.m_keys[0].message, WM_KEYDOWN);
        EXPECT_EQ(dlg.m_keys[0].nCtrlID, 1015);
        EXPECT_EQ(dlg.m_keys[2].message, WM_SYSKEYDOWN);
        EXPECT_EQ(dlg.m_edit.GetWindowText(), "W");
    });
}

// The range keys by the character they produce, and by their place where the
// character names no key: Cyrillic, dead keys. A letter always wins.
TEST(Dialog, PunctuationKeysOfAnyLayout)
{
    TestDialog dlg;
    dlg.m_swallow = [](const MSG&) { return true; };
    dlg.RunWith([&] {
        PressLayoutKey(dlg, 21, U'=', true);   // US
        PressLayoutKey(dlg, 35, U'=', true);   // "=" elsewhere
        PressLayoutKey(dlg, 21, 0, true);      // German: a dead key there
        PressLayoutKey(dlg, 59, U'б', true);   // Russian
        PressLayoutKey(dlg, 60, U'ю', true);
        PressLayoutKey(dlg, 58, U',', true);   // French: "," on another key
        PressLayoutKey(dlg, 59, U'w', true);   // Dvorak: the letter counts
        PressLayoutKey(dlg, 59, U'Б', true, true);
    });
    std::vector<unsigned> keys;
    for (const MSG& msg : dlg.m_keys)
        keys.push_back(msg.wParam);
    EXPECT_EQ(keys, (std::vector<unsigned>{VK_OEM_PLUS, VK_OEM_PLUS, VK_OEM_PLUS, VK_OEM_COMMA, VK_OEM_PERIOD,
                                           VK_OEM_COMMA, 'W', VK_OEM_COMMA}));
}

TEST(Dialog, KeyStateIsTheModifiersOfTheKeyBeingHandled)
{
    TestDialog dlg;
    std::vector<std::pair<bool, bool>> seen;
    dlg.m_swallow = [&](const MSG&) {
        seen.emplace_back(KeyDown(VK_CONTROL), KeyDown(VK_SHIFT));
        return true;
    };
    dlg.RunWith([&] {
        PressKey(dlg, 'A', true, false);
        PressKey(dlg, '1', true, true);
        PressKey(dlg, 'B');
    });
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}, {false, false}}));
    {
        ScopedKeyState state(false, true);
        EXPECT_TRUE(KeyDown(VK_SHIFT));
        EXPECT_FALSE(KeyDown(VK_CONTROL));
    }
}

TEST(Dialog, EscapeCancelsAndReturnGoesToAMultiLineEdit)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        dlg.m_edit.SetFocus();
        PressKey(dlg, VK_RETURN);
        EXPECT_EQ(dlg.m_edit.GetWindowText(), "\r\n");
        EXPECT_TRUE(dlg.IsModalRunning());
    });
    TestDialog cancelled;
    PlatformTesting::RunLater(0, [&] { PressKey(cancelled, VK_ESCAPE); });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.m_nCancels, 1);
}

TEST(Dialog, F1RunsTheFirstWindowMenuItem)
{
    TestDialog dlg;
    dlg.m_onInit = [&] {
        dlg.GetSystemMenu()->AppendMenu(MF_SEPARATOR);
        dlg.GetSystemMenu()->AppendMenu(MF_STRING, 16, "About TQ7(&A)...");
    };
    dlg.RunWith([&] {
        dlg.m_edit.SetFocus();
        PressKey(dlg, VK_F1);
    });
    EXPECT_EQ(dlg.m_sysCommands, (std::vector<unsigned>{16}));
}

TEST(Dialog, AltSpaceOpensTheWindowMenu)
{
    TestDialog dlg;
    dlg.m_onInit = [&] { dlg.GetSystemMenu()->AppendMenu(MF_STRING, 16, "About TQ7(&A)..."); };
    ScopedMenuHook menus(16u);
    dlg.RunWith([&] { PressKey(dlg, VK_SPACE, false, false, true); });
    ASSERT_EQ(menus.Menus().size(), 1u);
    EXPECT_EQ(menus.Menus()[0], (std::vector<std::string>{"16 About TQ7(&A)..."}));
    EXPECT_EQ(dlg.m_sysCommands, (std::vector<unsigned>{16}));
}

TEST(Dialog, DroppedFilesArriveInOrderOnlyWhenAccepted)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        DropFiles(dlg, {"/tmp/ignored.tq7"});
        dlg.DragAcceptFiles(true);
        DropFiles(dlg, {"/tmp/a b.tq7", "/tmp/c.tq7"}, {20, 20});
    });
    ASSERT_EQ(dlg.m_drops.size(), 1u);
    EXPECT_EQ(dlg.m_drops[0], (std::vector<std::string>{"/tmp/a b.tq7", "/tmp/c.tq7"}));
}

TEST(Dialog, CursorPositionIsTheLastMouseEventInClientCoordinates)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        SendMouse(dlg, Mouse::Move, {40, 150});
        EXPECT_EQ(dlg.GetCursorPos(), (CPoint{40, 150}));
        SendMouse(dlg, Mouse::LeftDown, {41, 151}, MK_LBUTTON);
        EXPECT_EQ(dlg.GetCursorPos(), (CPoint{41, 151}));
    });
    EXPECT_EQ(dlg.m_mouse, (std::vector<std::string>{"move 40,150", "down 41,151"}));
}

// Wayland tells a window only that the pointer came in or went out: coming
// in is a move to where it came, going out a move off the window, so hover
// lights and goes out without a move inside.
TEST(Dialog, ThePointerCrossingTheEdgeIsAMoveInOrOut)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        SendMouse(dlg, Mouse::Enter, {40, 150});
        EXPECT_EQ(dlg.GetCursorPos(), (CPoint{40, 150}));
        SendMouse(dlg, Mouse::Leave, {});
        EXPECT_FALSE(dlg.GetClientRect().PtInRect(dlg.GetCursorPos()));
    });
    EXPECT_EQ(dlg.m_mouse, (std::vector<std::string>{"move 40,150", "move -1,-1"}));
}

TEST(Dialog, CaptureSendsMovesOutsideTheWindowHere)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        dlg.SetCapture();
        EXPECT_TRUE(dlg.HasCapture());
        SendMouse(dlg, Mouse::Move, {-30, 500});
        dlg.ReleaseCapture();
        EXPECT_FALSE(dlg.HasCapture());
    });
    EXPECT_EQ(dlg.m_mouse, (std::vector<std::string>{"move -30,500"}));
}

// A window that opens another modally from a press it holds the mouse for
// must not keep it: the new window gets the clicks.
TEST(Dialog, EveryModalWindowTakesTheCaptureFromTheWindowBelow)
{
    const std::pair<const char*, std::function<void()>> modals[] = {
        {"dialog", [] { TestDialog().RunWith([] {}); }},
        {"file dialog", [] { CFileDialog(true, "", "", 0, "", nullptr).DoModal(); }},
        {"message box", [] { MessageBox(nullptr, "text", "TQ7", MB_OK); }},
    };
    ScopedFileDialogHook files(std::string{});
    ScopedMessageBoxHook boxes;
    for (const auto& [pWhat, run] : modals) {
        SCOPED_TRACE(pWhat);
        TestDialog dlg;
        dlg.RunWith([&] {
            dlg.SetCapture();
            run();
            EXPECT_FALSE(dlg.HasCapture());
        });
    }
}

// A release or a key queued behind the close reaches a window that has
// ended: it is dropped, as for a window already gone.
TEST(Dialog, InputAfterTheEndIsDropped)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        SendMouse(dlg, Mouse::LeftDown, {20, 30});
        dlg.EndDialog(IDCANCEL);
        SendMouse(dlg, Mouse::LeftDown, {40, 50});
        SendMouse(dlg, Mouse::Move, {41, 50});
        PressKey(dlg, VK_RETURN);
    });
    EXPECT_EQ(dlg.m_mouse, (std::vector<std::string>{"down 20,30"}));
    EXPECT_TRUE(dlg.m_keys.empty());
}

// A screen reader's action or value that arrives once the window has ended
// is dropped like any other input.
TEST(Dialog, AReadersActionAfterTheEndIsDropped)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        dlg.RunAccessibleAction(3, false);
        dlg.RunAccessibleValue(4, 40);
        dlg.EndDialog(IDCANCEL);
        dlg.RunAccessibleAction(5, true);
        dlg.RunAccessibleValue(6, 60);
    });
    EXPECT_EQ(dlg.m_accessible, (std::vector<int>{3, 40}));
}

// A Wayland compositor places a window over another only as its transient
// parent: a file dialog or a box opened with no owner stands over the
// window that runs.
TEST(Dialog, FileDialogsAndBoxesWithNoOwnerStandOverTheRunningWindow)
{
    const std::pair<const char*, std::function<void()>> modals[] = {
        {"file dialog", [] { CFileDialog(true, "", "", 0, "", nullptr).DoModal(); }},
        {"message box", [] { MessageBox(nullptr, "text", "TQ7", MB_OK); }},
    };
    for (const auto& [pWhat, run] : modals) {
        SCOPED_TRACE(pWhat);
        TestDialog dlg;
        bool bOver = false;
        dlg.RunWith([&] {
            RunLater(0, [&] {
                bOver = ModalWindowStandsOver(dlg);
                CloseModalWindow();
            });
            run();
        });
        EXPECT_TRUE(bOver);
    }
}

TEST(Dialog, ClientDrawingShowsInTheBackingImage)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        {
            CClientDC dc(&dlg);
            dc.SetViewportOrg(11, 6);
            dc.FillSolidRect({0, 0, 2, 2}, RGB(1, 2, 3));
        }
        CDC probe;
        probe.CreateCompatibleDC(1, 1);
        CClientDC dc(&dlg);
        EXPECT_EQ(dc.GetPixel(11, 6), RGB(1, 2, 3));
        EXPECT_EQ(dc.GetPixel(10, 6), RGB(220, 220, 220));
    });
}

}  // namespace
