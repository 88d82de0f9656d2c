#pragma once

// The key messages a window's pre-translation sees, and the key state; the
// codes come from base.

#include "base/KeyCodes.h"

// A key message before the focused control gets it.
struct MSG {
    unsigned message = 0;  // WM_KEYDOWN or WM_SYSKEYDOWN
    unsigned wParam = 0;   // the key code
    int nCtrlID = 0;       // the control the key is addressed to; 0 = the window itself
};

// Whether Ctrl, Shift or Alt is held, as the input event being handled says
// (VK_CONTROL, VK_SHIFT, VK_MENU).
bool KeyDown(unsigned vk);

// Makes KeyDown answer as if these modifiers were held, for as long as it
// lives; tests use it to drive handlers that read the key state.
class ScopedKeyState {
public:
    ScopedKeyState(bool bCtrl, bool bShift, bool bAlt = false);
    ~ScopedKeyState();
    ScopedKeyState(const ScopedKeyState&) = delete;
    ScopedKeyState& operator=(const ScopedKeyState&) = delete;

private:
    unsigned m_nSaved;
};
