/*
 * Checks the main window's keyboard tables. KeyActionFor maps a KeyInput (message, virtual key,
 * Ctrl, Shift, focused box, held button) and a DrillView to a KeyAction: a KeyOp with two
 * arguments, a menu command, a pass to the focused control, or a swallow. EnterTarget and
 * TabTarget give the box that Enter or Tab moves to, where 0 from EnterTarget marks the end of the
 * walk. Box IDs are named A1 to A3 and B1 to B3 by column and row, POS is the position box, and
 * kNone and kOther are DrillEngine's focus values.
 */
#include "mainwnd/KeyTable.h"

#include "drill/DrillEngine.h"
#include "base/KeyCodes.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

namespace {

constexpr int A1 = 1015, A2 = 1010, A3 = 1011, B1 = 1004, B2 = 1012, B3 = 1013, POS = 1014;
constexpr int kNone = DrillEngine::kFocusNone, kOther = DrillEngine::kFocusOther;

// Side A asks over a page of three rows, with shown rows filled.
DrillView Open(int mode, int shown = 3)
{
    DrillView v;
    v.bFileOpen = true;
    v.set.m_nDrillMode = mode;
    v.set.m_nPageSize = 3;
    v.set.m_nQuestionSide = 1;
    v.nShown = shown;
    return v;
}

KeyInput Key(unsigned vk, bool ctrl = false, bool shift = false, int focus = A1)
{
    // A plain key-down with focus in A1 unless told otherwise.
    KeyInput k;
    k.message = WM_KEYDOWN;
    k.vk = vk;
    k.bCtrl = ctrl;
    k.bShift = shift;
    k.nFocus = focus;
    return k;
}

KeyAction Do(KeyOp op, int arg = 0, int arg2 = 0) { return {op, arg, arg2}; }
KeyAction Cmd(int id) { return {KeyOp::kCommand, id, 0}; }
const KeyAction kPass{KeyOp::kPass};
const KeyAction kSwallow{KeyOp::kSwallow};

TEST(KeyTable, KeysWithoutConditions)
{
    const DrillView v = Open(1);
    // Each case runs in LIST mode with no extra state, so only key, modifiers and focus choose the
    // action.
    const struct {
        KeyInput key;
        KeyAction expect;
    } cases[] = {
        {Key(VK_ESCAPE), Cmd(ID_CLOSE_FILE)},
        {Key(VK_F4), Cmd(ID_CLOSE_FILE)},
        {Key(VK_PRIOR), Do(KeyOp::kPrevPage)},
        {Key(VK_NEXT), Do(KeyOp::kNextPage)},
        {Key(VK_HOME), Cmd(ID_RESTART)},
        {Key(VK_UP, true), Do(KeyOp::kPrevItem)},
        {Key(VK_DOWN, true), Do(KeyOp::kNextItem)},
        {Key(VK_UP), Do(KeyOp::kLineStep, -1)},
        {Key(VK_DOWN, false, false, kNone), kSwallow},
        {Key('0', true), Do(KeyOp::kNumbering)},
        {Key('2', true), Do(KeyOp::kPageSize, 2, 0)},
        {Key('3', true, true), Do(KeyOp::kPageSize, 3, 1)},
        {Key('A', true), Cmd(ID_SELECT_ALL)},
        {Key('B', true), Cmd(ID_BOOKMARK_SELECTION)},
        {Key('D', true), kSwallow},
        {Key('E', true), Cmd(ID_EDIT)},
        {Key('F', true), Cmd(ID_SEARCH)},
        {Key('F', true, true), Cmd(ID_SEARCH_IN_RANGE)},
        {Key('G', true), Do(KeyOp::kSideMenu, 1)},
        {Key('H', true), Do(KeyOp::kSideMenu, 2)},
        {Key('I', true), Do(KeyOp::kCycleMode, 2)},
        {Key('K', true), Do(KeyOp::kRevealRow, 2, 0)},
        {Key('L', true, true), Do(KeyOp::kRevealRow, 3, 1)},
        {Key('N', true), Cmd(ID_NEW_FILE)},
        {Key('O', true), Cmd(ID_OPEN)},
        {Key('P', true), Cmd(ID_SELECTION_MODE)},
        {Key('Q', true), Do(KeyOp::kSideMark, 2)},
        {Key('R', true), kSwallow},
        {Key('S', true), Do(KeyOp::kToggleRandom)},
        {Key('T', true), Cmd(ID_DISPLAY_ANSWERS)},
        {Key('T', true, true), Cmd(ID_CLEAR_ANSWERS)},
        {Key('U', true), Do(KeyOp::kCycleMode, 1)},
        {Key('W', true), Cmd(ID_SUPPORTS_DISPLAY)},
        {Key('W', true, true), Do(KeyOp::kHideSupports)},
        {Key('Y', true), kSwallow},
        {Key(VK_F5), Cmd(ID_TO_TOP)},
        {Key(VK_F6), Cmd(ID_TO_RANGE_TOP)},
        {Key(VK_F7), Cmd(ID_TO_NEXT_RANGE_TOP)},
        {Key(VK_F8), Cmd(ID_TO_END)},
        {Key(VK_F9, false, false, B2), Do(KeyOp::kRevealRow, 2, 0)},
        {Key(VK_F9, false, false, POS), kPass},
        {Key(VK_F9, false, false, kNone), kSwallow},
        {Key(VK_OEM_PLUS, true), Cmd(ID_NEXT_RANGE)},
        {Key(VK_OEM_PLUS, true, true), Cmd(ID_PREVIOUS_RANGE)},
        {Key(VK_OEM_COMMA, true), Do(KeyOp::kSetRangeStart)},
        {Key(VK_OEM_PERIOD, true), Do(KeyOp::kSetRangeEnd)},
        // Without Ctrl the letters are typing.
        {Key('A'), kPass},
        {Key(VK_OEM_COMMA), kPass},
        {Key('4', true), kPass},
        {Key('Z', true), kPass},
        {Key(VK_F1), kPass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "vk " << c.key.vk << " ctrl " << c.key.bCtrl << " shift " << c.key.bShift);
        EXPECT_EQ(KeyActionFor(c.key, v), c.expect);
    }
}

TEST(KeyTable, ConditionsOfTheCtrlKeys)
{
    DrillView v = Open(2);
    // In TEST mode, Ctrl+D, Ctrl+R and Ctrl+Y become active, and Ctrl+U is swallowed.
    EXPECT_EQ(KeyActionFor(Key('D', true), v), Do(KeyOp::kActionButton));
    EXPECT_EQ(KeyActionFor(Key('R', true), v), Cmd(ID_RETRY));
    EXPECT_EQ(KeyActionFor(Key('Y', true), v), Do(KeyOp::kCycleMode, 2));
    EXPECT_EQ(KeyActionFor(Key('U', true), v), kSwallow);
    // Seven sets all three row bits, so every row is right, and Ctrl+T and Ctrl+W are swallowed.
    v.nCircleRows = 7;  // a complete page
    EXPECT_EQ(KeyActionFor(Key('T', true), v), kSwallow);
    EXPECT_EQ(KeyActionFor(Key('W', true), v), kSwallow);

    v = Open(3);
    v.set.m_bAlternateBlank = 1;  // Ctrl+U and Ctrl+I wait; Ctrl+Y does not
    EXPECT_EQ(KeyActionFor(Key('U', true), v), kSwallow);
    EXPECT_EQ(KeyActionFor(Key('I', true), v), kSwallow);
    EXPECT_EQ(KeyActionFor(Key('Y', true), v), Do(KeyOp::kCycleMode, 1));
    // In LEARNING, Ctrl+Shift+1 gives page size 1 with a second argument of 0.
    EXPECT_EQ(KeyActionFor(Key('1', true, true), v), Do(KeyOp::kPageSize, 1, 0));

    v = Open(1);
    // With a search list open, Ctrl+Shift+F leaves it instead of searching in range.
    v.bSearchList = true;
    EXPECT_EQ(KeyActionFor(Key('F', true, true), v), Cmd(ID_EXIT_SEARCH));
    v.set.m_bSingleB = 1;
    EXPECT_EQ(KeyActionFor(Key('G', true), v), kSwallow);  // side B shown alone
    EXPECT_EQ(KeyActionFor(Key('H', true), v), Do(KeyOp::kSideMenu, 2));
    EXPECT_EQ(KeyActionFor(Key('Q', true), v), Do(KeyOp::kSideMark, 2));
    v.set.m_bSelectionMode = 1;
    // Selection mode makes Ctrl+G work again, and solid display then swallows Ctrl+P.
    EXPECT_EQ(KeyActionFor(Key('G', true), v), Do(KeyOp::kSideMenu, 1));
    EXPECT_EQ(KeyActionFor(Key('P', true), v), Cmd(ID_EXIT_SELECTION_MODE));
    v.set.m_bSolid = 1;
    EXPECT_EQ(KeyActionFor(Key('P', true), v), kSwallow);
    v.set.m_bSelectionMode = 0;
    // After selection mode ends, Ctrl+H is swallowed under solid display with side B alone.
    EXPECT_EQ(KeyActionFor(Key('H', true), v), kSwallow);

    v = Open(2);
    v.set.m_nQuestionSide = 2;
    // With side B asking, Ctrl+Q marks side 1.
    EXPECT_EQ(KeyActionFor(Key('Q', true), v), Do(KeyOp::kSideMark, 1));
    v.set.m_bBookmarkList = 1;
    EXPECT_EQ(KeyActionFor(Key('B', true), v), Cmd(ID_EXIT_BOOKMARK_SELECTION));
}

TEST(KeyTable, HeldButtonsAndAltKeys)
{
    DrillView v = Open(1);
    KeyInput held = Key(VK_NEXT);
    held.bButtonHeld = true;
    // While a mouse button is held, every key is swallowed, even plain typing.
    EXPECT_EQ(KeyActionFor(held, v), kSwallow);
    held.vk = 'A';
    EXPECT_EQ(KeyActionFor(held, v), kSwallow);

    KeyInput alt = Key('K');
    // WM_SYSKEYDOWN is an Alt key: Alt+K toggles a bookmark, Alt+M passes, and Alt+J passes in
    // solid display.
    alt.message = WM_SYSKEYDOWN;
    EXPECT_EQ(KeyActionFor(alt, v), Do(KeyOp::kToggleBookmark, 2));
    alt.vk = 'M';
    EXPECT_EQ(KeyActionFor(alt, v), kPass);
    alt.vk = 'J';
    v.set.m_bSolid = 1;
    EXPECT_EQ(KeyActionFor(alt, v), kPass);
}

TEST(KeyTable, Backspace)
{
    DrillView v = Open(2);  // side A asks, column B answers
    KeyInput key = Key(VK_BACK, false, false, B2);
    // In TEST mode, Backspace in answer box B2 deletes text until row 2's answer is shown or
    // marked right.
    EXPECT_EQ(KeyActionFor(key, v), kPass);  // nothing shown: the box deletes
    // The value 2 is row 2's bit, the same encoding the circle rows use just below.
    v.nAnswerShownRows = 2;
    EXPECT_EQ(KeyActionFor(key, v), Do(KeyOp::kReopenRow, 2));
    v.nAnswerShownRows = 0;
    v.nCircleRows = 2;
    EXPECT_EQ(KeyActionFor(key, v), Do(KeyOp::kReopenRow, 2));
    key.nFocus = A2;  // the question column
    EXPECT_EQ(KeyActionFor(key, v), kPass);
    key.nFocus = kNone;
    EXPECT_EQ(KeyActionFor(key, v), kSwallow);
    v.set.m_nDrillMode = 1;
    // In LIST mode, Backspace always passes to the box.
    EXPECT_EQ(KeyActionFor(key, v), kPass);
}

TEST(KeyTable, EnterVariants)
{
    DrillView v = Open(1);
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN), v), Do(KeyOp::kNextPage));
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN, false, true), v), Do(KeyOp::kPrevPage));
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN, true), v), kSwallow);
    v.set.m_bSelectionMode = 1;
    // In selection mode, Enter moves the selection by a page of 3 rows, and Shift+Enter moves it
    // back by 3.
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN), v), Do(KeyOp::kMoveSelection, 3));
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN, false, true), v), Do(KeyOp::kMoveSelection, -3));
    DrillView none;
    // With no file open, Enter opens one.
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN), none), Cmd(ID_OPEN));

    v = Open(2);
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN, false, true, B1), v), kPass);  // a new line
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN, false, true, POS), v), kSwallow);
    // Ctrl+Enter in an answer box checks the answers; in a question box it is swallowed, and with
    // other focus it passes.
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN, true, false, B3), v), Do(KeyOp::kCheckAnswers, 3));
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN, true, false, A3), v), kSwallow);
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN, true, false, kOther), v), kPass);
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN, false, false, B3), v), Do(KeyOp::kActionButton));
    // Plain Enter moves to the next answer box, and from the last one presses the action button.
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN, false, false, B1), v), Do(KeyOp::kFocus, B2));
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN, false, false, kNone), v), kSwallow);
    v.nCircleRows = 7;
    v.set.m_bOneByOne = 1;
    // On a page with every row right and one-by-one on, Ctrl+Enter restarts the page.
    EXPECT_EQ(KeyActionFor(Key(VK_RETURN, true, false, B1), v), Do(KeyOp::kRestartPage));
}

// Side A asks (question side 1), three rows, nothing answered: Enter walks
// A1, B1, B2, B3 and then checks.
TEST(FocusTables, EnterWalksThePendingAnswerRows)
{
    DrillView v = Open(2);
    EXPECT_EQ(EnterTarget(A1, v), B1);
    EXPECT_EQ(EnterTarget(B1, v), B2);
    EXPECT_EQ(EnterTarget(B2, v), B3);
    EXPECT_EQ(EnterTarget(B3, v), 0);
    EXPECT_EQ(EnterTarget(A3, v), B1);
    EXPECT_EQ(EnterTarget(POS, v), B1);
    EXPECT_EQ(EnterTarget(kOther, v), 0);
    v.nCircleRows = 1;  // row 1 right; row 2 wrong; row 3 dash
    v.nCrossRows = 2;
    v.nDashRows = 4;
    // Rows marked right or dashed are skipped, so only B2, the wrong row, is left, and Enter from
    // it checks.
    EXPECT_EQ(EnterTarget(A1, v), B2);
    EXPECT_EQ(EnterTarget(A3, v), B2);
    EXPECT_EQ(EnterTarget(B2, v), 0);
    EXPECT_EQ(EnterTarget(POS, v), B2);

    v = Open(2, 2);
    v.set.m_nQuestionSide = 2;  // column A answers
    EXPECT_EQ(EnterTarget(B1, v), A1);
    EXPECT_EQ(EnterTarget(A1, v), A2);
    EXPECT_EQ(EnterTarget(A2, v), 0);  // two rows only
    v.set.m_bLineSingleB = 1;  // line memorization of B: column B answers, no crossing
    // Line single B keeps the answers in column B even with side B asking.
    EXPECT_EQ(EnterTarget(B1, v), B2);
}

TEST(FocusTables, TabCyclesTheAnswerColumn)
{
    const struct {
        int shown, focus;
        bool shift;
        int expect;
    } cases[] = {
        {3, A1, false, B1}, {3, A3, true, B1},  // the question column enters the answers
        {3, B1, false, B2}, {3, B2, false, B3}, {3, B3, false, B1}, {3, B1, true, B3},
        {3, B2, true, B1},  {2, B2, false, B1}, {2, B1, true, B2},  {1, B1, false, B1},
        {1, B3, true, B1},  {3, kOther, false, B1},
    };
    const DrillView base = Open(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shown " << c.shown << " focus " << c.focus << " shift " << c.shift);
        DrillView v = base;
        v.nShown = c.shown;
        EXPECT_EQ(TabTarget(c.focus, c.shift, v), c.expect);
    }
    DrillView v = Open(1);
    v.set.m_bSingleA = 1;  // side A alone: Tab stays in column A
    EXPECT_EQ(TabTarget(A1, false, v), A2);
    EXPECT_EQ(TabTarget(kOther, false, v), A1);
    // With no box focused, Tab is swallowed; Shift+Tab from A1 wraps to A3.
    EXPECT_EQ(KeyActionFor(Key(VK_TAB, false, false, kNone), v), kSwallow);
    EXPECT_EQ(KeyActionFor(Key(VK_TAB, false, true, A1), v), Do(KeyOp::kFocus, A3));
}

}  // namespace
