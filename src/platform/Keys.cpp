#include "platform/Keys.h"
#include "platform/DialogHost.h"

#include <utility>

namespace {

constexpr unsigned kCtrl = 1, kShift = 2, kAlt = 4;

unsigned g_nModifiers = 0;
int g_nOverrides = 0;

// Keys whose code is not their letter or digit. The shifted digits of the
// usual layout map back to their digit, so Ctrl+Shift+1 is still "1".
constexpr std::pair<int, unsigned> kKeyTable[] = {
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},      {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},          {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},            {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},    {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS},    {Qt::Key_Comma, VK_OEM_COMMA}, {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Period, VK_OEM_PERIOD}, {Qt::Key_Greater, VK_OEM_PERIOD}, {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Underscore, VK_OEM_MINUS}, {Qt::Key_Exclam, '1'},     {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},      {Qt::Key_Dollar, '4'},         {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},     {Qt::Key_Ampersand, '7'},      {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},       {Qt::Key_ParenRight, '0'},     {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},
};

// Where the US layout has "=", "," and ".": XKB key codes (evdev + 8), as
// the X11 and Wayland platforms report them.
constexpr std::pair<unsigned, unsigned> kPositionTable[] = {
    {21, VK_OEM_PLUS},
    {59, VK_OEM_COMMA},
    {60, VK_OEM_PERIOD},
};

unsigned VirtualKeyOfCharacter(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<unsigned>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<unsigned>('0' + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + static_cast<unsigned>(qtKey - Qt::Key_F1);
    for (const auto& [key, vk] : kKeyTable)
        if (key == qtKey)
            return vk;
    return 0;
}

}  // namespace

// The character decides; a key whose character names no code (a letter of
// another script, a dead key) counts by its place on the keyboard, so that
// the range shortcuts work on every layout.
unsigned VirtualKeyOf(int qtKey, unsigned nativeScanCode)
{
    if (const unsigned vk = VirtualKeyOfCharacter(qtKey))
        return vk;
    for (const auto& [code, vk] : kPositionTable)
        if (code == nativeScanCode)
            return vk;
    return 0;
}

void NoteModifiers(Qt::KeyboardModifiers modifiers)
{
    if (g_nOverrides > 0)
        return;
    g_nModifiers = ((modifiers & Qt::ControlModifier) ? kCtrl : 0u) | ((modifiers & Qt::ShiftModifier) ? kShift : 0u) |
                   ((modifiers & Qt::AltModifier) ? kAlt : 0u);
}

bool KeyDown(unsigned vk)
{
    switch (vk) {
    case VK_CONTROL:
        return (g_nModifiers & kCtrl) != 0;
    case VK_SHIFT:
        return (g_nModifiers & kShift) != 0;
    case VK_MENU:
        return (g_nModifiers & kAlt) != 0;
    default:
        return false;
    }
}

ScopedKeyState::ScopedKeyState(bool bCtrl, bool bShift, bool bAlt) : m_nSaved(g_nModifiers)
{
    g_nModifiers = (bCtrl ? kCtrl : 0u) | (bShift ? kShift : 0u) | (bAlt ? kAlt : 0u);
    ++g_nOverrides;
}

ScopedKeyState::~ScopedKeyState()
{
    --g_nOverrides;
    g_nModifiers = m_nSaved;
}
