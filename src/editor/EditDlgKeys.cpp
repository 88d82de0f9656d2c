/*
 * Handles the keyboard for the editor before the focused edit sees a key. PreTranslateMessage
 * first copies the edits' texts into the engine. It then deals with Alt+F4, Tab and Enter itself
 * and looks up any other key-down in kKeyTable. The first row whose key, modifiers and condition
 * all match runs and consumes the key. The list keys move m_nTop and the current item, then call
 * RepaintState.
 */
#include "editor/EditDlg.h"

#include "platform/Keys.h"

// The key table, read before the focused edit sees a key. A key whose
// condition does not hold goes on to the edit.

namespace {

using D = CEditDlg;

using Mod = CEditDlg::KeyMod;

// Mod::Ctrl ignores Shift, so Ctrl+0 and Ctrl+Shift+0 both flip numbering.
bool ModifiersMatch(Mod mod)
{
    const bool bCtrl = KeyDown(VK_CONTROL), bShift = KeyDown(VK_SHIFT);
    switch (mod) {
    case Mod::Any: return true;
    case Mod::Ctrl: return bCtrl;
    case Mod::CtrlNoShift: return bCtrl && !bShift;
    case Mod::CtrlShift: return bCtrl && bShift;
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

// Most list and clipboard keys act only on a new, untouched entry; otherwise they go on to the
// edit.
bool Untouched(const D& d) { return d.InUntouchedInsertMode(); }
bool NotSingleA(const D& d) { return !d.m_bSingleEntryA; }
bool NotSingleB(const D& d) { return !d.m_bSingleEntryB; }
bool Pare(const D& d) { return !d.m_bSingleEntryA && !d.m_bSingleEntryB; }

}  // namespace

// Row order matters only where rows could overlap. For '1' to '3', 'G' and 'H', the CtrlNoShift
// and CtrlShift rows exclude each other, so at most one of them matches.
const CEditDlg::KeyRow CEditDlg::kKeyTable[] = {
    {VK_ESCAPE, Mod::Any, nullptr, [](D& d) { d.CloseWhenAllowed(); }},
    {VK_PRIOR, Mod::Any, &Untouched, [](D& d) { d.PageList(-1); }},
    {VK_NEXT, Mod::Any, &Untouched, [](D& d) { d.PageList(1); }},
    {VK_END, Mod::Any, &Untouched, [](D& d) { d.ListToEnd(); }},
    {VK_HOME, Mod::Any, &Untouched, [](D& d) { d.ListToTop(); }},
    {VK_UP, Mod::Any, &Untouched, [](D& d) { d.StepCurrent(-1); }},
    {VK_DOWN, Mod::Any, &Untouched, [](D& d) { d.StepCurrent(1); }},
    {VK_DELETE, Mod::Any, &Untouched, [](D& d) { d.DeleteCurrentItem(); }},
    {'0', Mod::Ctrl, nullptr, [](D& d) { d.FlipSetting(&DrillSettings::m_bNumbering); }},
    {'1', Mod::CtrlNoShift, nullptr, [](D& d) { d.SetPageButton(1, false); }},
    {'2', Mod::CtrlNoShift, nullptr, [](D& d) { d.SetPageButton(2, false); }},
    {'3', Mod::CtrlNoShift, nullptr, [](D& d) { d.SetPageButton(3, false); }},
    {'1', Mod::CtrlShift, nullptr, [](D& d) { d.SetPageButton(1, true); }},
    {'2', Mod::CtrlShift, nullptr, [](D& d) { d.SetPageButton(2, true); }},
    {'3', Mod::CtrlShift, nullptr, [](D& d) { d.SetPageButton(3, true); }},
    {'B', Mod::Ctrl, nullptr, [](D& d) { d.ToggleBookmark(d.m_nFocusedEdit != kNumberField); }},
    {'C', Mod::Ctrl, &Untouched, [](D& d) { d.CopyItem(); }},
    {'X', Mod::Ctrl, &Untouched, [](D& d) { d.CutItem(); }},
    {'V', Mod::Ctrl, &Untouched, [](D& d) { d.PasteItem(); }},
    {'Z', Mod::Ctrl, &Untouched, [](D& d) { d.Undo(); }},
    {'F', Mod::Ctrl, nullptr, [](D& d) { d.SearchItems(); }},
    {'G', Mod::CtrlShift, nullptr, [](D& d) { d.FlipSetting(&DrillSettings::m_bSupportAssistA); }},
    {'G', Mod::CtrlNoShift, &NotSingleB, [](D& d) { d.ShowSideMenuAtMark(1); }},
    {'H', Mod::CtrlShift, nullptr, [](D& d) { d.FlipSetting(&DrillSettings::m_bSupportAssistB); }},
    {'H', Mod::CtrlNoShift, &NotSingleA, [](D& d) { d.ShowSideMenuAtMark(2); }},
    {'I', Mod::Ctrl, nullptr, [](D& d) { d.CommitEntry(); }},
    {'J', Mod::Ctrl, &NotSingleB, [](D& d) { d.EditHeading(1); }},
    {'K', Mod::Ctrl, &NotSingleA, [](D& d) { d.EditHeading(2); }},
    {'L', Mod::Ctrl, &Pare, [](D& d) { d.LoadColumn(1); }},
    {'R', Mod::Ctrl, &Pare, [](D& d) { d.LoadColumn(2); }},
    {'W', Mod::Ctrl, &Pare, [](D& d) { d.LoadColumn(0); }},
    {'N', Mod::Ctrl, nullptr, [](D& d) { d.NewFile(); }},
    {'O', Mod::Ctrl, nullptr, [](D& d) { d.OpenFile(0); }},
    {'P', Mod::Ctrl, nullptr, [](D& d) { d.PasteIntoFocus(); }},
    {'Q', Mod::Ctrl, nullptr, [](D& d) { d.SwitchQuestionSide(); }},
    {'S', Mod::Ctrl, nullptr, [](D& d) { d.SaveFile(d.m_bNewFile); }},
    {'U', Mod::Ctrl, nullptr, [](D& d) { d.SwitchEntryKind(); }},
    {'Y', Mod::Ctrl, nullptr, [](D& d) { d.Redo(); }},
    {VK_F4, Mod::Any, nullptr, [](D& d) { d.NewFile(); }},
    {VK_F8, Mod::Any, nullptr, [](D& d) { d.ModifyNext(); }},
    {VK_F12, Mod::Any, nullptr, [](D& d) { d.SaveFile(1); }},
};

bool CEditDlg::PreTranslateMessage(MSG* pMsg)
{
    // Runs before every message, so any key action sees the texts as they are typed.
    PullTexts();
    // Alt+F4 arrives as a system key and goes through the same save question as Esc.
    if (pMsg->message == WM_SYSKEYDOWN && pMsg->wParam == VK_F4) {
        CloseWhenAllowed();
        return true;
    }
    if (pMsg->message != WM_KEYDOWN)
        return false;
    // OnTab always returns true, so Tab never reaches an edit.
    if (pMsg->wParam == VK_TAB)
        return OnTab();
    // EnterKey's answer decides whether the edit still gets Enter.
    if (pMsg->wParam == VK_RETURN)
        return EnterKey(KeyDown(VK_CONTROL), KeyDown(VK_SHIFT));
    for (const KeyRow& row : kKeyTable) {
        if (row.vk == pMsg->wParam && ModifiersMatch(row.mod) && (!row.pWhen || row.pWhen(*this))) {
            row.pRun(*this);
            return true;
        }
    }
    // Keys matching no row go on to the focused edit.
    return false;
}

// Tab walks number field, entry edits and headings; it never reaches the
// edits themselves.
bool CEditDlg::OnTab()
{
    const bool bShift = KeyDown(VK_SHIFT);
    switch (m_nFocusedEdit) {
    case kNumberField:
        // From the number field, Shift+Tab goes to side A only in single-A entry, and Tab goes to
        // side B only in single-B entry; otherwise they go the other way.
        if (bShift)
            FocusControl(m_bSingleEntryA ? kEntryEditA : kEntryEditB, false);
        else
            FocusControl(m_bSingleEntryB ? kEntryEditB : kEntryEditA, false);
        break;
    case kHeadingEditA:
        // Heading A commits in single-A entry; in pare entry it moves on to editing heading B.
        if (m_bSingleEntryA)
            CommitHeading(1);
        else
            EditHeading(2);
        break;
    case kHeadingEditB:
        CommitHeading(2);
        break;
    case kEntryEditA:
        // In single entry Tab leaves focus where it is but is still consumed.
        if (!m_bSingleEntryA)
            FocusControl(kEntryEditB, false);
        break;
    case kEntryEditB:
        if (!m_bSingleEntryB)
            FocusControl(kEntryEditA, false);
        break;
    default:
        break;
    }
    return true;
}

// List keys, in untouched insert mode.

void CEditDlg::PageList(int nDirection)
{
    const int nCount = m_pDoc->m_nEditCount;
    if (nDirection < 0)
        m_nTop = m_nTop <= kListRows ? 1 : m_nTop - kListRows;
    else
        m_nTop = nCount <= kListRows ? 1 : std::min(m_nTop + kListRows, nCount - (kListRows - 1));
    // The current item follows the new top row.
    SetCurrent(m_nTop, false);
    RepaintState();
}

void CEditDlg::ListToEnd()
{
    const int nCount = m_pDoc->m_nEditCount;
    // The current item becomes nCount + 1, the empty row after the last item.
    m_nTop = nCount <= kListRows ? 1 : nCount - (kListRows - 1);
    SetCurrent(nCount + 1, false);
    RepaintState();
}

void CEditDlg::ListToTop()
{
    m_nTop = 1;
    SetCurrent(1, false);
    RepaintState();
}

void CEditDlg::StepCurrent(int nDirection)
{
    SetCurrent(m_nCurrent + nDirection, false);
    // The second argument is false while Ctrl is held.
    BeginNewEntry(true, !KeyDown(VK_CONTROL));
}

void CEditDlg::LoadColumn(int nColumn)
{
    // Set before LoadCurrentItem so the load uses it: W gives 0, L gives 1, R gives 2.
    m_nEntryColumn = nColumn;
    LoadCurrentItem();
}

void CEditDlg::ShowSideMenuAtMark(int nSide)
{
    const CRect& rcMark = nSide == 1 ? m_rcSideAMark : m_rcSideBMark;
    // The menu opens at the mark's bottom-left corner, in canvas coordinates, as if the mark were
    // clicked.
    ShowSideMenu(nSide, {rcMark.left, rcMark.bottom});
}

// Ctrl+P pastes text into the focused edit, as Ctrl+V would.
void CEditDlg::PasteIntoFocus()
{
    // dynamic_cast gives null when the focus is not an edit, and then nothing is pasted.
    if (CEdit* pEdit = dynamic_cast<CEdit*>(GetFocus()))
        pEdit->Paste();
}
