#include "mainwnd/TQ7Dlg.h"

#include "controls/AboutDlg.h"
#include "editor/EditDlg.h"
#include "res/Resource.h"
#include "res/StringTable.h"
#include "search/SearchDlg.h"

#include <cassert>
#include <ctime>

namespace {

constexpr int kEntryLimit = 2000;
constexpr CRect kPositionFieldRect{207, 194, 254, 206};  // client coordinates
// The face asked for: "MS " and the four katakana of Gothic.
constexpr const char* kEntryFace = "MS ゴシック";

}  // namespace

CTQ7Dlg::CTQ7Dlg() : CDialog(IDD_TQ7_DIALOG)
{
    m_font.CreatePointFont(100, kEntryFace);
}

CTQ7Dlg::~CTQ7Dlg() = default;

bool CTQ7Dlg::IsEditID(int id)
{
    for (int row = 0; row < 3; ++row)
        if (kColumnA[row] == id || kColumnB[row] == id)
            return true;
    return id == kPositionField;
}

// id must be one of the six entry boxes.
CABEdit& CTQ7Dlg::EntryEdit(int id)
{
    for (int row = 0; row < 3; ++row)
        if (kColumnB[row] == id)
            return m_editB[row];
    for (int row = 0; row < 3; ++row)
        if (kColumnA[row] == id)
            return m_editA[row];
    assert(!"not an entry box");
    return m_editA[0];
}

CEdit* CTQ7Dlg::EditByID(int id)
{
    if (id == kPositionField)
        return &m_editPosition;
    return IsEditID(id) ? &EntryEdit(id) : nullptr;
}

// The boxes come with the first deck: a window with no deck shows no text,
// and the first text box costs the toolkit its font set-up, the largest part
// of starting.
void CTQ7Dlg::CreateEdits()
{
    if (m_editPosition.IsWindow())
        return;
    const unsigned nEntryStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    for (int row = 0; row < 3; ++row) {
        m_editA[row].Create(this, kColumnA[row], nEntryStyle);
        m_editB[row].Create(this, kColumnB[row], nEntryStyle);
    }
    m_editPosition.Create(this, kPositionField, ES_NUMBER | ES_RIGHT);
    for (int row = 0; row < 3; ++row) {
        for (CABEdit* pEdit : {&m_editA[row], &m_editB[row]}) {
            pEdit->LimitText(kEntryLimit);
            pEdit->SetFont(m_font);
        }
    }
    m_editPosition.MoveWindow(kPositionFieldRect);
    m_editPosition.SetAccessibleName("position field");
}

bool CTQ7Dlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The deck named on the command line is read while the window is set up.
    if (!m_doc.m_strPath.empty())
        m_pStartupRead = std::make_unique<BackgroundDeckRead>(m_doc.m_strPath);
    if (const char* pAbout = LoadString(IDS_ABOUTBOX); pAbout && *pAbout) {
        GetSystemMenu()->AppendMenu(MF_SEPARATOR);
        GetSystemMenu()->AppendMenu(MF_STRING, SC_ABOUT, pAbout);
    }
    SetIcon(IDR_MAINFRAME);
    m_doc.AllocateArrays();
    SetClientSize(m_rcBackground.Width(), m_rcBackground.Height());
    m_doc.m_random.Seed(static_cast<unsigned>(std::time(nullptr)));
    m_bBusy = 0;
    m_bEditorOpen = 0;
    m_doc.m_search.nEnd = -1;
    DragAcceptFiles(true);
    // Meanwhile the toolkit sets up its fonts for the boxes.
    if (!m_doc.m_strPath.empty())
        CreateEdits();
    OpenStartupDeck();
    return false;
}

// Enter and Escape belong to the key table; the window never ends on them.
void CTQ7Dlg::OnOK() {}
void CTQ7Dlg::OnCancel() {}

void CTQ7Dlg::Exit()
{
    SaveAndRelease();
    EndDialog(IDOK);
}

void CTQ7Dlg::OnClose()
{
    SaveAndRelease();
    EndDialog(IDCANCEL);
}

bool CTQ7Dlg::OnQueryEndSession()
{
    // The editor, while it is up, keeps what was typed before the drill
    // state is written.
    if (m_pEditor && !m_pEditor->OnQueryEndSession())
        return false;
    SaveForSessionEnd();
    return true;
}

void CTQ7Dlg::OnSysCommand(unsigned nID)
{
    if ((nID & 0xFFF0) == SC_ABOUT) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    }
}

void CTQ7Dlg::OnTimer(int nIDEvent)
{
    TimerTick(nIDEvent);
}

void CTQ7Dlg::OnPaint()
{
    PullTexts();
    PaintMain(1);
}

void CTQ7Dlg::PushTexts()
{
    for (int row = 0; row < 3; ++row) {
        m_editA[row].SetWindowText(EditText(kColumnA[row]));
        m_editB[row].SetWindowText(EditText(kColumnB[row]));
    }
    m_editPosition.SetWindowText(m_strText1014);
}

void CTQ7Dlg::PushText(int id)
{
    if (CEdit* pEdit = EditByID(id))
        pEdit->SetWindowText(EditText(id));
}

void CTQ7Dlg::PullTexts()
{
    for (int row = 0; row < 3; ++row) {
        EditText(kColumnA[row]) = m_editA[row].GetWindowText();
        EditText(kColumnB[row]) = m_editB[row].GetWindowText();
    }
    m_strText1014 = m_editPosition.GetWindowText();
}

void CTQ7Dlg::SetReadOnly(int id, int readOnly)
{
    if (CEdit* pEdit = EditByID(id))
        pEdit->SetReadOnly(readOnly != 0);
}

int CTQ7Dlg::FocusedControl() const
{
    const CWnd* pFocus = GetFocus();
    if (!pFocus)
        return kFocusNone;
    const int id = pFocus->GetDlgCtrlID();
    return IsEditID(id) ? id : kFocusOther;
}

void CTQ7Dlg::FocusControl(int id)
{
    if (CEdit* pEdit = EditByID(id))
        pEdit->SetFocus();
}

void CTQ7Dlg::PlaceCaretAtEnd(int id)
{
    if (CEdit* pEdit = EditByID(id))
        pEdit->SetCaretToEnd();
}

void CTQ7Dlg::SetTimer(int id, int ms)
{
    CDialog::SetTimer(id, ms);
}

void CTQ7Dlg::KillTimer(int id)
{
    CDialog::KillTimer(id);
}

void CTQ7Dlg::PlacePositionField(int visible, int repaint)
{
    if (visible) {
        m_editPosition.ShowCaret();
        m_editPosition.MoveWindow(kPositionFieldRect, repaint != 0);
    } else {
        m_editPosition.HideCaret();
        m_editPosition.MoveWindow(CRect{}, repaint != 0);
    }
}

int CTQ7Dlg::RunSearchWindow(SearchRequest& request)
{
    return CSearchDlg::Run(request) ? 1 : 0;
}
