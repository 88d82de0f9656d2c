#pragma once

// Key codes and the key messages a window's pre-translation sees. The codes
// are the classic virtual-key numbers, so key tables read as they always did.

enum : unsigned {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
    VK_F2,
    VK_F3,
    VK_F4,
    VK_F5,
    VK_F6,
    VK_F7,
    VK_F8,
    VK_F9,
    VK_F10,
    VK_F11,
    VK_F12,
    VK_OEM_PLUS = 187,    // the key that gives "="
    VK_OEM_COMMA = 188,   // ","
    VK_OEM_MINUS = 189,   // "-"
    VK_OEM_PERIOD = 190,  // "."
};

enum : unsigned {
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_SYSKEYDOWN = 0x0104,  // a key pressed with Alt held
};

// Mouse message flags: the buttons and modifiers held.
enum : unsigned {
    MK_LBUTTON = 0x0001,
    MK_RBUTTON = 0x0002,
    MK_SHIFT = 0x0004,
    MK_CONTROL = 0x0008,
    MK_MBUTTON = 0x0010,
};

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
