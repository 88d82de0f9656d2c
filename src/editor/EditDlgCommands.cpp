#include "editor/EditDlg.h"

#include "res/Resource.h"

#include <algorithm>

// Menu commands, the settings of the bottom bar and the edits' notices.

namespace {

using D = CEditDlg;

struct Command {
    unsigned nID;
    void (*pRun)(D&);
};

}  // namespace

void CEditDlg::OnCommand(unsigned nID)
{
    static const Command kCommands[] = {
        {ID_SINGLE_ENTRY_A, [](D& d) { d.SetEntryMode(kSingleEntryA); }},
        {ID_SINGLE_ENTRY_B, [](D& d) { d.SetEntryMode(kSingleEntryB); }},
        {ID_PARE_ENTRY, [](D& d) { d.SetEntryMode(kPareEntry); }},
        {ID_AUTO_SUPPORT_A, [](D& d) { d.ToggleAutoSupport(1); }},
        {ID_AUTO_SUPPORT_B, [](D& d) { d.ToggleAutoSupport(2); }},
        {ID_TOGGLE_BOOKMARK, [](D& d) { d.ToggleBookmark(false); }},
        {ID_COPY, [](D& d) { d.CopyItem(); }},
        {ID_CUT, [](D& d) { d.CutItem(); }},
        {ID_PASTE, [](D& d) { d.PasteItem(); }},
        {ID_DELETE, [](D& d) { d.DeleteCurrentItem(); }},
        {ID_SWITCH_ENTRY_KIND, [](D& d) { d.SwitchEntryKind(); }},
        {ID_MODIFY_NEXT, [](D& d) { d.ModifyNext(); }},
        {ID_EDIT_NEW_FILE, [](D& d) { d.NewFile(); }},
        {ID_OVERWRITE, [](D& d) { d.SaveFile(d.m_bNewFile); }},
    };
    for (const Command& command : kCommands) {
        if (command.nID == nID) {
            command.pRun(*this);
            return;
        }
    }
}

// Settings. Each change shows at once.

void CEditDlg::FlipSetting(int DrillSettings::*pField)
{
    int& value = m_pDoc->m_editSet.*pField;
    value = value ? 0 : 1;
    RepaintState();
}

void CEditDlg::CycleDrillMode()
{
    int& nMode = m_pDoc->m_editSet.m_nDrillMode;
    nMode = nMode >= 3 ? 1 : nMode + 1;
    RepaintState();
}

// A page button: a left click sets the page size; a right click also shows
// the page one by one, in learning mode.
void CEditDlg::SetPageButton(int nSize, bool bOneByOne)
{
    DrillSettings& set = m_pDoc->m_editSet;
    set.m_nPageSize = nSize;
    set.m_bOneByOne = bOneByOne ? 1 : 0;
    if (bOneByOne)
        set.m_nDrillMode = 3;
    RepaintState();
}

void CEditDlg::SetQuestionSide(int nSide)
{
    m_pDoc->m_editSet.m_nQuestionSide = nSide;
    RepaintState();
}

void CEditDlg::SwitchQuestionSide()
{
    SetQuestionSide(m_pDoc->m_editSet.m_nQuestionSide == 1 ? 2 : 1);
}

// A repaint the window starts: the typed texts stay, the number field shows
// the current item.
void CEditDlg::RepaintState()
{
    PullTexts();
    m_strText1002 = std::to_string(m_nCurrent);
    PushTexts();
    Paint(false);
}

void CEditDlg::Warn(const std::string& text)
{
    m_bModal = 1;
    ShowMessage(text);
    m_bModal = 0;
}

// The edits.

void CEditDlg::OnEditChange(int nID)
{
    if (nID == kNumberField) {
        NumberTyped();
    } else if (nID == kEntryEditA || nID == kEntryEditB) {
        EntryTyped(nID);
        LayoutEntryEdits(nID == kEntryEditA ? 1 : 2);
    }
}

void CEditDlg::OnEditSetFocus(int nID)
{
    OnEditFocus(nID);
}
