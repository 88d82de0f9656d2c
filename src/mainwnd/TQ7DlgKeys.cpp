#include "mainwnd/TQ7Dlg.h"

#include "platform/Edit.h"
#include "platform/Keys.h"

// The shortcuts: every key bound for the window or its boxes is read here
// before the focused box sees it.

bool CTQ7Dlg::PreTranslateMessage(MSG* pMsg)
{
    KeyInput key;
    key.message = pMsg->message;
    key.vk = pMsg->wParam;
    key.bCtrl = KeyDown(VK_CONTROL);
    key.bShift = KeyDown(VK_SHIFT);
    key.nFocus = FocusedControl();
    key.bButtonHeld = m_nPressed != 0 || m_nRightPressed != 0;
    const KeyAction action = KeyActionFor(key, ViewOf(*this));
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
    PullTexts();
    const auto* pEdit = dynamic_cast<const CEdit*>(GetFocus());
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
    switch (a.op) {
    case KeyOp::kCommand:
        OnCommand(static_cast<unsigned>(a.arg));
        break;
    case KeyOp::kPrevPage:
        PrevPage();
        break;
    case KeyOp::kNextPage:
        NextPage();
        break;
    case KeyOp::kPrevItem:
        PrevItem();
        break;
    case KeyOp::kNextItem:
        NextItem();
        break;
    case KeyOp::kNumbering:
        ToggleNumbering();
        break;
    case KeyOp::kPageSize:
        SetPageSize(a.arg, a.arg2, 1);
        break;
    case KeyOp::kActionButton:
        ActionButton();
        break;
    case KeyOp::kSideMenu:
        ShowMenu(a.arg == 1 ? MainMenu::kSideA : MainMenu::kSideB, true);
        break;
    case KeyOp::kCycleMode:
        for (int i = 0; i < a.arg; ++i)
            CycleDrillMode();
        break;
    case KeyOp::kRevealRow:
        RevealRow(a.arg, a.arg2);
        PaintMain(1);
        break;
    case KeyOp::kSideMark:
        SideMark(a.arg);
        break;
    case KeyOp::kToggleRandom:
        ToggleRandom();
        break;
    case KeyOp::kHideSupports:
        HideSupports();
        PaintMain(1);
        break;
    case KeyOp::kSetRangeStart:
        SetRangeStart();
        break;
    case KeyOp::kSetRangeEnd:
        SetRangeEnd();
        break;
    case KeyOp::kReopenRow:
        ReopenRow(a.arg);
        PaintMain(1);
        break;
    case KeyOp::kFocus:
        FocusControl(a.arg);
        break;
    case KeyOp::kCheckAnswers:
        CheckAnswers(a.arg);
        break;
    case KeyOp::kMoveSelection:
        MoveSelection(a.arg);
        break;
    case KeyOp::kRestartPage:
        RestartRevealedPage();
        break;
    case KeyOp::kToggleBookmark:
        ToggleRowBookmark(a.arg);
        break;
    case KeyOp::kPass:
    case KeyOp::kSwallow:
    case KeyOp::kLineStep:
        break;
    }
}
