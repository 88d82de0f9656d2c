/*
 * Turns a key press into a KeyAction as a pure function of the key, the focus and the drill state;
 * the window carries the action out. KeyActionFor sends system keys to SysKey. It sends plain
 * key-downs through PlainKey first, and on to CtrlKey only when that passes and Ctrl is held.
 * CtrlKey splits digits, punctuation and the two letter ranges among helpers. TabTarget and
 * EnterTarget choose focus moves from the entry-box ids in kColumnA and kColumnB. Rows are 0..2
 * inside this code, but every row argument in an action is 1-based.
 */
#include "mainwnd/KeyTable.h"

#include "drill/DrillEngine.h"
#include "base/KeyCodes.h"
#include "res/Resource.h"

#include <algorithm>

namespace {

using Column = std::array<int, 3>;
// The engine's entry-box ids: row r of column A is kColumnA[r].
constexpr const Column& kColumnA = DrillEngine::kColumnA;
constexpr const Column& kColumnB = DrillEngine::kColumnB;

constexpr KeyAction kPass{KeyOp::kPass};
constexpr KeyAction kSwallow{KeyOp::kSwallow};

// Arguments that are not given stay 0, which is what kinds without arguments expect.
KeyAction Do(KeyOp op, int arg = 0, int arg2 = 0) { return {op, arg, arg2}; }
KeyAction Command(int id) { return {KeyOp::kCommand, id}; }

// The column (true: A) and row 0..2 of an entry box; false for other controls.
bool BoxPlace(int id, bool& bColumnA, int& row)
{
    // If an id appeared in both columns, column A would win. For example, focus on kColumnB[1]
    // gives bColumnA false and row 1.
    for (int r = 0; r < 3; ++r) {
        if (kColumnA[r] == id || kColumnB[r] == id) {
            bColumnA = kColumnA[r] == id;
            row = r;
            return true;
        }
    }
    return false;
}

const Column& AnswerColumn(const DrillView& v) { return v.AnswerColumnIsA() ? kColumnA : kColumnB; }

// The box's column takes the answers now.
bool Answering(bool bColumnA, const DrillView& v)
{
    // Column A takes answers when side 2 asks the questions or A's line-single flag is set; column
    // B mirrors this with side 1.
    return bColumnA ? v.set.m_nQuestionSide == 2 || v.set.m_bLineSingleA
                    : v.set.m_nQuestionSide == 1 || v.set.m_bLineSingleB;
}

KeyAction Backspace(const KeyInput& key, const DrillView& v)
{
    // In LIST and selection mode, Backspace goes to the control, so it edits text as usual.
    if (v.List() || v.Selecting())
        return kPass;
    if (key.nFocus == DrillEngine::kFocusNone)
        return kSwallow;
    bool bColumnA = false;
    int row = 0;
    // Only a box in the answering column can reopen its row.
    if (!BoxPlace(key.nFocus, bColumnA, row) || !Answering(bColumnA, v))
        return kPass;
    // Bit k of each mask stands for row k. For example, row 2 with a dash mark tests bit 4 and
    // gives kReopenRow with argument 3.
    const int shown = v.nAnswerShownRows | v.nSupportShownRows | v.nCircleRows | v.nDashRows;
    return (shown & (1 << row)) ? Do(KeyOp::kReopenRow, row + 1) : kPass;
}

KeyAction Tab(const KeyInput& key, const DrillView& v)
{
    // With no focused control, Tab is consumed instead of moving the focus.
    if (key.nFocus == DrillEngine::kFocusNone)
        return kSwallow;
    return Do(KeyOp::kFocus, TabTarget(key.nFocus, key.bShift, v));
}

KeyAction ShiftEnter(const KeyInput& key, const DrillView& v)
{
    // In selection, Shift+Enter moves the selection back by one page size; in LIST it turns to the
    // previous page.
    if (v.Selecting())
        return Do(KeyOp::kMoveSelection, -v.set.m_nPageSize);
    if (v.List())
        return Do(KeyOp::kPrevPage);
    return key.nFocus == DrillEngine::kPositionField ? kSwallow : kPass;
}

KeyAction CtrlEnter(const KeyInput& key, const DrillView& v)
{
    if (v.Selecting() || v.List())
        return kSwallow;
    // A finished one-by-one page restarts before any box is looked at, so the focus does not
    // matter then.
    if (v.PageComplete() && v.set.m_bOneByOne)
        return Do(KeyOp::kRestartPage);
    bool bColumnA = false;
    int row = 0;
    if (BoxPlace(key.nFocus, bColumnA, row))
        return Answering(bColumnA, v) ? Do(KeyOp::kCheckAnswers, row + 1) : kSwallow;
    if (key.nFocus == DrillEngine::kPositionField || key.nFocus == DrillEngine::kFocusNone)
        return kSwallow;
    return kPass;
}

KeyAction Enter(const KeyInput& key, const DrillView& v)
{
    // Shift and Ctrl are tested before the file check, so Shift+Enter or Ctrl+Enter with no file
    // open never sends the open command.
    if (key.bShift)
        return ShiftEnter(key, v);
    if (key.bCtrl)
        return CtrlEnter(key, v);
    if (!v.bFileOpen)
        return Command(ID_OPEN);
    if (v.Selecting())
        return Do(KeyOp::kMoveSelection, v.set.m_nPageSize);
    if (v.List())
        return Do(KeyOp::kNextPage);
    if (key.nFocus == DrillEngine::kFocusNone)
        return kSwallow;
    const int target = EnterTarget(key.nFocus, v);
    // When EnterTarget finds no pending box, it returns 0 and the action button runs instead.
    return target ? Do(KeyOp::kFocus, target) : Do(KeyOp::kActionButton);
}

// Up and Down without Ctrl step only out of a box of one line.
KeyAction LineStep(const KeyInput& key, int d)
{
    // Ctrl+Up and Ctrl+Down step items whatever has the focus; without Ctrl, a focused control
    // gets a line step of d.
    if (key.bCtrl)
        return Do(d < 0 ? KeyOp::kPrevItem : KeyOp::kNextItem);
    return key.nFocus == DrillEngine::kFocusNone ? kSwallow : Do(KeyOp::kLineStep, d);
}

KeyAction F9(const KeyInput& key)
{
    bool bColumnA = false;
    int row = 0;
    // F9 in a box of either column reveals that row's main form (arg2 0).
    if (BoxPlace(key.nFocus, bColumnA, row))
        return Do(KeyOp::kRevealRow, row + 1, 0);
    return key.nFocus == DrillEngine::kFocusNone ? kSwallow : kPass;
}

// Keys that act the same whatever the modifiers.
KeyAction PlainKey(const KeyInput& key, const DrillView& v)
{
    // Every key handled here returns its action even with Ctrl held; for example, Ctrl+F5 still
    // goes to the top. Only keys not listed can reach CtrlKey.
    switch (key.vk) {
    case VK_BACK:
        return Backspace(key, v);
    case VK_TAB:
        return Tab(key, v);
    case VK_RETURN:
        return Enter(key, v);
    case VK_ESCAPE:
    case VK_F4:
        return Command(ID_CLOSE_FILE);
    case VK_PRIOR:
        return Do(KeyOp::kPrevPage);
    case VK_NEXT:
        return Do(KeyOp::kNextPage);
    case VK_HOME:
        return Command(ID_RESTART);
    case VK_UP:
        return LineStep(key, -1);
    case VK_DOWN:
        return LineStep(key, +1);
    case VK_F5:
        return Command(ID_TO_TOP);
    case VK_F6:
        return Command(ID_TO_RANGE_TOP);
    case VK_F7:
        return Command(ID_TO_NEXT_RANGE_TOP);
    case VK_F8:
        return Command(ID_TO_END);
    case VK_F9:
        return F9(key);
    default:
        return kPass;
    }
}

// The mode keys cycle the drill mode to reach their mode.
KeyAction ModeSwitch(const DrillView& v, int target, bool bTestsBlank)
{
    if (bTestsBlank && v.set.m_bAlternateBlank)
        return kSwallow;
    // Counts forward steps in a three-mode cycle when the target and the mode are in 0..2. For
    // example, mode 2 to target 0 gives (0-2+3)%3 = 1. Zero steps means the key is consumed.
    const int cycles = (target - v.set.m_nDrillMode + 3) % 3;
    return cycles ? Do(KeyOp::kCycleMode, cycles) : kSwallow;
}

// A side menu by shortcut, unless the other side is shown alone.
KeyAction SideMenuKey(const DrillView& v, int side)
{
    // LIST looks at the list single flags and other displays at the line single flags. Selection
    // mode always opens the menu; otherwise the menu opens only when the other side is not alone
    // and the display is not solid.
    const bool otherAlone = v.List() ? (side == 1 ? v.set.m_bSingleB : v.set.m_bSingleA)
                                     : (side == 1 ? v.set.m_bLineSingleB : v.set.m_bLineSingleA);
    if (v.Selecting() || !(otherAlone || v.set.m_bSolid))
        return Do(KeyOp::kSideMenu, side);
    return kSwallow;
}

int SideMarkSide(const DrillView& v)
{
    const bool list = v.List();
    // Side A shown alone picks side 1. Otherwise side 2 is picked when B is alone or side 1 asks
    // the questions, and side 1 in any other case.
    if (list ? v.set.m_bSingleA : v.set.m_bLineSingleA)
        return 1;
    if ((list ? v.set.m_bSingleB : v.set.m_bLineSingleB) || v.set.m_nQuestionSide == 1)
        return 2;
    return 1;
}

KeyAction CtrlDigit(const KeyInput& key, const DrillView& v)
{
    if (key.vk == '0')
        return Do(KeyOp::kNumbering);
    // Shift asks for one-by-one unless alternate blank is on. For example, Ctrl+Shift+2 gives
    // kPageSize 2 with arg2 1.
    const int oneByOne = key.bShift && !v.set.m_bAlternateBlank ? 1 : 0;
    return Do(KeyOp::kPageSize, static_cast<int>(key.vk - '0'), oneByOne);
}

KeyAction CtrlLetterAToI(const KeyInput& key, const DrillView& v)
{
    switch (key.vk) {
    case 'A':
        return Command(ID_SELECT_ALL);
    case 'B':
        // Ctrl+B toggles: it leaves bookmark selection when the bookmark list is on and enters it
        // otherwise.
        return Command(v.set.m_bBookmarkList ? ID_EXIT_BOOKMARK_SELECTION : ID_BOOKMARK_SELECTION);
    case 'D':
        return v.List() ? kSwallow : Do(KeyOp::kActionButton);
    case 'E':
        return Command(ID_EDIT);
    case 'F':
        // In a search list, Ctrl+F leaves the search whether or not Shift is held.
        if (v.bSearchList)
            return Command(ID_EXIT_SEARCH);
        return Command(key.bShift ? ID_SEARCH_IN_RANGE : ID_SEARCH);
    case 'G':
        return SideMenuKey(v, 1);
    case 'H':
        return SideMenuKey(v, 2);
    case 'I':
        return ModeSwitch(v, DrillEngine::kLearning, true);
    default:
        return kPass;
    }
}

KeyAction CtrlLetterJToY(const KeyInput& key, const DrillView& v)
{
    switch (key.vk) {
    case 'J':
    case 'K':
    case 'L':
        // J, K and L map to rows 1, 2 and 3; Shift reveals the support form instead of the main
        // one.
        return Do(KeyOp::kRevealRow, static_cast<int>(key.vk - 'J') + 1, key.bShift ? 1 : 0);
    case 'N':
        return Command(ID_NEW_FILE);
    case 'O':
        return Command(ID_OPEN);
    case 'P':
        // Selection mode cannot be toggled in solid display.
        if (v.set.m_bSolid)
            return kSwallow;
        return Command(v.Selecting() ? ID_EXIT_SELECTION_MODE : ID_SELECTION_MODE);
    case 'Q':
        return Do(KeyOp::kSideMark, SideMarkSide(v));
    case 'R':
        return v.List() ? kSwallow : Command(ID_RETRY);
    case 'S':
        return Do(KeyOp::kToggleRandom);
    case 'T':
        // Ctrl+T and Ctrl+W do nothing once the page is complete.
        if (v.PageComplete())
            return kSwallow;
        return Command(key.bShift ? ID_CLEAR_ANSWERS : ID_DISPLAY_ANSWERS);
    case 'U':
        return ModeSwitch(v, DrillEngine::kTest, true);
    case 'W':
        if (v.PageComplete())
            return kSwallow;
        return key.bShift ? Do(KeyOp::kHideSupports) : Command(ID_SUPPORTS_DISPLAY);
    case 'Y':
        return ModeSwitch(v, DrillEngine::kList, false);
    default:
        return kPass;
    }
}

KeyAction CtrlKey(const KeyInput& key, const DrillView& v)
{
    // Only '0' to '3' are digit shortcuts; '4' to '9' fail both letter ranges below and pass.
    if (key.vk >= '0' && key.vk <= '3')
        return CtrlDigit(key, v);
    switch (key.vk) {
    case VK_OEM_PLUS:
        return Command(key.bShift ? ID_PREVIOUS_RANGE : ID_NEXT_RANGE);
    case VK_OEM_COMMA:
        return Do(KeyOp::kSetRangeStart);
    case VK_OEM_PERIOD:
        return Do(KeyOp::kSetRangeEnd);
    default:
        break;
    }
    // C, M, V, X and Z have no case in the helpers and come back as kPass.
    if (key.vk >= 'A' && key.vk <= 'I')
        return CtrlLetterAToI(key, v);
    if (key.vk >= 'J' && key.vk <= 'Z')
        return CtrlLetterJToY(key, v);
    return kPass;
}

KeyAction SysKey(const KeyInput& key, const DrillView& v)
{
    // Alt+J, Alt+K and Alt+L toggle the bookmark of rows 1 to 3; solid display and every other key
    // pass.
    if (v.set.m_bSolid || key.vk < 'J' || key.vk > 'L')
        return kPass;
    return Do(KeyOp::kToggleBookmark, static_cast<int>(key.vk - 'J') + 1);
}

}  // namespace

KeyAction KeyActionFor(const KeyInput& key, const DrillView& v)
{
    if (key.message == WM_SYSKEYDOWN)
        return SysKey(key, v);
    if (key.message != WM_KEYDOWN)
        return kPass;
    // A key pressed while a mouse button is held is consumed, whatever the key.
    if (key.bButtonHeld)
        return kSwallow;
    // Keys PlainKey handles win over the Ctrl table; CtrlKey sees only keys PlainKey passed.
    if (const KeyAction plain = PlainKey(key, v); plain.op != KeyOp::kPass || !key.bCtrl)
        return plain;
    return CtrlKey(key, v);
}

int TabTarget(int focus, bool bShift, const DrillView& v)
{
    bool bColumnA = false;
    int row = 0;
    if (!BoxPlace(focus, bColumnA, row)) {
        const bool alone = v.OnlySide(1) || v.OnlySide(2);
        // From outside the boxes, focus goes to A's first box when side 1 asks alone or side 2
        // asks otherwise, and to B's first box in every other case.
        return (v.set.m_nQuestionSide == (alone ? 1 : 2)) ? kColumnA[0] : kColumnB[0];
    }
    const Column& own = bColumnA ? kColumnA : kColumnB;
    const int crossSide = bColumnA ? 1 : 2;
    // From the question column, Tab jumps to the first box of the other column unless this side is
    // shown alone.
    if (v.set.m_nQuestionSide == crossSide && !v.OnlySide(crossSide))
        return bColumnA ? kColumnB[0] : kColumnA[0];
    const int n = std::max(v.nShown, 1);
    // Focus cycles through the nShown rows, with at least one. For example, with nShown 2, Tab
    // from row 1 wraps to 0, Shift+Tab from row 0 goes to 1, and Shift+Tab from row 2 clamps to 1.
    const int next = bShift ? (row > 0 ? std::min(row - 1, n - 1) : n - 1) : (row + 1 < n ? row + 1 : 0);
    return own[next];
}

int EnterTarget(int focus, const DrillView& v)
{
    const Column& answers = AnswerColumn(v);
    // Returns the id of the first row in first..last whose 1-based RowPending holds, or 0 when
    // none does or the range is empty.
    const auto pendingFrom = [&](const Column& column, int first, int last) {
        for (int r = first; r <= last; ++r)
            if (v.RowPending(r + 1))
                return column[r];
        return 0;
    };
    if (focus == DrillEngine::kPositionField)
        return pendingFrom(answers, 0, 2);
    bool bColumnA = false;
    int row = 0;
    if (!BoxPlace(focus, bColumnA, row))
        return 0;
    const Column& other = bColumnA ? kColumnB : kColumnA;
    const bool cross = v.set.m_nQuestionSide == (bColumnA ? 1 : 2) &&
                       !(bColumnA ? v.set.m_bLineSingleA : v.set.m_bLineSingleB);
    // The other column first, up to this row; then the answer rows below.
    if (cross)
        if (const int target = pendingFrom(other, 0, row))
            return target;
    // Searches only rows below the current one and only within the shown rows. Row 2 never moves;
    // row 0 with nShown 3 checks rows 1 and 2.
    return row < 2 ? pendingFrom(answers, row + 1, std::min(v.nShown, 3) - 1) : 0;
}
