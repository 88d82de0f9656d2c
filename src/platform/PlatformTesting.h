#pragma once

#include "platform/Types.h"

#include <functional>
#include <string>
#include <vector>

class CDialog;
class CEdit;
class CWnd;

// Input as the user gives it, delivered through the window system's event
// path (so pre-translation, capture and focus apply), for offscreen tests.
namespace PlatformTesting {

// A key pressed and released at the window's focused control (or `target`).
void PressKey(CWnd& target, unsigned vk, bool bCtrl = false, bool bShift = false, bool bAlt = false);
// A key of a keyboard layout: the key at XKB key code `nScanCode` that
// produced the character `produced` (0: a dead key).
void PressLayoutKey(CWnd& target, unsigned nScanCode, char32_t produced, bool bCtrl = false, bool bShift = false);
// Text typed into an edit as one key press.
void TypeText(CEdit& edit, const std::string& text);
void PasteText(CEdit& edit, const std::string& text);
void CommitInputMethod(CEdit& edit, const std::string& text);

enum class Mouse { LeftDown, LeftUp, LeftDblClk, RightDown, RightUp, Move, Enter, Leave };
// A mouse event at a client point of the dialog; goes to the capturing
// window while there is one. nFlags: the MK_ values held after the event.
// Enter and Leave are the pointer crossing the window's edge with no move
// (as Wayland reports it); Leave ignores the point.
void SendMouse(CDialog& dialog, Mouse kind, CPoint ptClient, unsigned nFlags = 0);
// A press on the window's caption, as platforms that report their frame
// deliver it.
void SendCaptionPress(CDialog& dialog, bool bRight = false);
// A wheel message of `delta` at a client point of the window.
void SendWheel(CWnd& target, int delta, CPoint ptClient = {});
void DropFiles(CDialog& dialog, const std::vector<std::string>& paths, CPoint ptClient = {10, 10});
// Clicks the window's close button.
void CloseWindow(CDialog& dialog);
// Whether the window running modally (a file dialog or a box too) has
// `owner` as its transient parent; closes it, as its close button does.
bool ModalWindowStandsOver(const CWnd& owner);
void CloseModalWindow();

// Closes the popup menu that is open, as a click elsewhere does.
void DismissPopupMenu();
// The same from the event loop, as soon as it runs: for a menu about to
// open, with no wait for a window to become active.
void DismissPopupMenuSoon();
// Runs `action` from the event loop after `ms` milliseconds, e.g. while a
// modal window runs, once the innermost modal window is active.
void RunLater(int ms, std::function<void()> action);
// Writes what the window shows, its controls included, to a PNG file;
// false when the file cannot be written.
bool SaveWindowImage(CWnd& window, const std::string& path);

// What a screen reader finds under a window, depth first: each object's
// role ("button", "check box", "slider", "static text", "list", "list item",
// "text" for an edit, "dialog", "other"), name, state, actions and value.
struct AccessibleNode {
    int nDepth = 0;
    std::string strRole;
    std::string strName;
    bool bChecked = false;
    bool bPressed = false;
    bool bDisabled = false;
    bool bSelected = false;
    bool bInvisible = false;
    std::vector<std::string> actions;
    int nValue = 0;
    int nMin = 0;
    int nMax = 0;
};
std::vector<AccessibleNode> AccessibleTree(CWnd& window);
// A reader's action ("Press", "ShowMenu" or another name offered) on the
// first object named `name`; false when none offers it. The action runs
// from the event loop.
bool DoAccessibleAction(CWnd& window, const std::string& name, const std::string& action);
// A reader sets the slider named `name`; false when there is none.
bool SetAccessibleValue(CWnd& window, const std::string& name, int nValue);

// Processes events for `ms` milliseconds.
void ProcessEvents(int ms = 0);

}  // namespace PlatformTesting
