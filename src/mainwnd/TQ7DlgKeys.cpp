/*
 * Routes each key message to a KeyAction before the dialog's default handling sees it.
 * PreTranslateMessage gathers the message, the Ctrl and Shift state, the focused control and
 * whether a mouse button is held. KeyActionFor then maps that to an action under the current View.
 * Passed keys go to CDialog, and line steps go through StepOutOfLine first. Every other action is
 * dispatched by RunKeyAction through a table from KeyOp to small handlers, and the message is then
 * consumed by returning true.
 */
#include "mainwnd/TQ7Dlg.h"

#include "platform/Edit.h"
#include "platform/Keys.h"

#include <utility>

// The shortcuts: every key bound for the window or its boxes is read here
// before the focused box sees it.

bool CTQ7Dlg::PreTranslateMessage(MSG* pMsg)
{
    KeyInput key;
    key.message = pMsg->message;
    key.vk = pMsg->wParam;
    key.bCtrl = KeyDown(VK_CONTROL);
    key.bShift = KeyDown(VK_SHIFT);
    // Focus and button state are sampled per message, so the same key can map to different actions
    // depending on which box holds focus or whether a button is down.
    key.nFocus = FocusedControl();
    key.bButtonHeld = ButtonHeld();
    const KeyAction action = KeyActionFor(key, View());
    if (action.op == KeyOp::kPass)
        return CDialog::PreTranslateMessage(pMsg);
    if (action.op == KeyOp::kLineStep)
        return StepOutOfLine(action.arg) || CDialog::PreTranslateMessage(pMsg);
    RunKeyAction(action);
    return true;
}

// Up and Down move the caret inside a box of several lines.
bool CTQ7Dlg::StepOutOfLine(int d)
{
    // PullTexts runs before the focus is checked, so it happens even when the step is then left to
    // the box.
    PullTexts();
    const auto* pEdit = dynamic_cast<const CEdit*>(GetFocus());
    // Only a focused edit with two or more lines keeps the key. A single-line box, or focus on
    // anything that is not an edit, turns the step into an item move: d < 0 goes to the previous
    // item, and 0 or more goes to the next.
    if (pEdit && pEdit->GetLineCount() >= 2)
        return false;
    if (d < 0)
        PrevItem();
    else
        NextItem();
    return true;
}

void CTQ7Dlg::RunKeyAction(const KeyAction& a)
{
    using Run = void (*)(CTQ7Dlg&, const KeyAction&);
    // kPass and kLineStep have no entries, because PreTranslateMessage handles them before calling
    // here. The loop below runs the first entry whose op matches, and an op with no entry does
    // nothing.
    static constexpr std::pair<KeyOp, Run> kOps[] = {
        {KeyOp::kCommand, [](CTQ7Dlg& d, const KeyAction& k) { d.OnCommand(static_cast<unsigned>(k.arg)); }},
        {KeyOp::kPrevPage, [](CTQ7Dlg& d, const KeyAction&) { d.PrevPage(); }},
        {KeyOp::kNextPage, [](CTQ7Dlg& d, const KeyAction&) { d.NextPage(); }},
        {KeyOp::kPrevItem, [](CTQ7Dlg& d, const KeyAction&) { d.PrevItem(); }},
        {KeyOp::kNextItem, [](CTQ7Dlg& d, const KeyAction&) { d.NextItem(); }},
        {KeyOp::kNumbering, [](CTQ7Dlg& d, const KeyAction&) { d.ToggleNumbering(); }},
        {KeyOp::kPageSize, [](CTQ7Dlg& d, const KeyAction& k) { d.SetPageSize(k.arg, k.arg2, 1); }},
        {KeyOp::kActionButton, [](CTQ7Dlg& d, const KeyAction&) { d.ActionButton(); }},
        {KeyOp::kSideMenu,
         [](CTQ7Dlg& d, const KeyAction& k) { d.ShowMenu(k.arg == 1 ? MainMenu::kSideA : MainMenu::kSideB, true); }},
        {KeyOp::kCycleMode,
         [](CTQ7Dlg& d, const KeyAction& k) {
             // arg is a count: arg 2 advances the drill mode twice, and 0 or a negative arg leaves
             // it unchanged.
             for (int i = 0; i < k.arg; ++i)
                 d.CycleDrillMode();
         }},
        {KeyOp::kRevealRow,
         [](CTQ7Dlg& d, const KeyAction& k) {
             // These handlers call PaintMain(1) after the change, whereas the single-call handlers
             // call no PaintMain here.
             d.RevealRow(k.arg, k.arg2);
             d.PaintMain(1);
         }},
        {KeyOp::kSideMark, [](CTQ7Dlg& d, const KeyAction& k) { d.SideMark(k.arg); }},
        {KeyOp::kToggleRandom, [](CTQ7Dlg& d, const KeyAction&) { d.ToggleRandom(); }},
        {KeyOp::kHideSupports,
         [](CTQ7Dlg& d, const KeyAction&) {
             d.HideSupports();
             d.PaintMain(1);
         }},
        {KeyOp::kSetRangeStart, [](CTQ7Dlg& d, const KeyAction&) { d.SetRangeStart(); }},
        {KeyOp::kSetRangeEnd, [](CTQ7Dlg& d, const KeyAction&) { d.SetRangeEnd(); }},
        {KeyOp::kReopenRow,
         [](CTQ7Dlg& d, const KeyAction& k) {
             d.ReopenRow(k.arg);
             d.PaintMain(1);
         }},
        {KeyOp::kFocus, [](CTQ7Dlg& d, const KeyAction& k) { d.FocusControl(k.arg); }},
        {KeyOp::kCheckAnswers, [](CTQ7Dlg& d, const KeyAction& k) { d.CheckAnswers(k.arg); }},
        {KeyOp::kMoveSelection, [](CTQ7Dlg& d, const KeyAction& k) { d.MoveSelection(k.arg); }},
        {KeyOp::kRestartPage, [](CTQ7Dlg& d, const KeyAction&) { d.RestartRevealedPage(); }},
        {KeyOp::kToggleBookmark, [](CTQ7Dlg& d, const KeyAction& k) { d.ToggleRowBookmark(k.arg); }},
    };
    for (const auto& [op, run] : kOps) {
        if (op == a.op) {
            run(*this, a);
            return;
        }
    }
}
