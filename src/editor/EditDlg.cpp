#include "editor/EditDlg.h"

#include "editor/SessionRecovery.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "res/Resource.h"
#include "search/SearchDlg.h"

#include <cstdio>

namespace {

constexpr const char* kCaption = "TQ7 [edit]";
constexpr const char* kDeckFilter = "tq7file(*.tq7)|*.tq7||";
constexpr CRect kNumberFieldRect{23, 42, 70, 54};  // client coordinates
constexpr int kEntryLimit = 2000;
constexpr int kHeadingLimit = 100;
// The face asked for: "MS " and the four katakana of Gothic.
constexpr const char* kEntryFace = "MS ゴシック";

}  // namespace

CEditDlg::CEditDlg(DrillDocument* pDoc, CWnd* pOwner, int bNewFile)
    : CDialog(IDD_EDIT), EditorEngine(pDoc, bNewFile), m_pOwner(pOwner)
{
    m_font.CreatePointFont(100, kEntryFace);
}

// The main window takes the editor's settings, headings and title back
// when the editor is gone.
CEditDlg::~CEditDlg()
{
    if (m_bStarted && !m_bHandedBack)
        HandBack();
}

bool CEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetBackgroundColor(RGB(220, 220, 220));
    SetClientSize(kClientSize.cx, kClientSize.cy);
    CreateEdits();
    DragAcceptFiles(true);
    CenterWindow();
    m_bStarted = 1;
    m_nHoverDrawn = m_nRightPressed = m_nPressed = 0;
    StartEditing();
    return false;  // the focus is set
}

void CEditDlg::CreateEdits()
{
    const unsigned nEntryStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    m_editNumber.Create(this, kNumberField, ES_NUMBER | ES_RIGHT);
    m_editEntryA.Create(this, kEntryEditA, nEntryStyle);
    m_editEntryB.Create(this, kEntryEditB, nEntryStyle);
    m_editHeadingA.Create(this, kHeadingEditA, ES_LEFT);
    m_editHeadingB.Create(this, kHeadingEditB, ES_LEFT);
    m_editNumber.MoveWindow(kNumberFieldRect);
    m_editNumber.SetAccessibleName("item number");
    m_editEntryA.SetAccessibleName("side A entry");
    m_editEntryB.SetAccessibleName("side B entry");
    m_editHeadingA.SetAccessibleName("heading of side A");
    m_editHeadingB.SetAccessibleName("heading of side B");
    for (CABEdit* pEdit : {&m_editEntryA, &m_editEntryB}) {
        pEdit->LimitText(kEntryLimit);
        pEdit->SetFont(m_font);
        pEdit->MoveWindow(CRect{});
    }
    for (CEdit* pEdit : {&m_editHeadingA, &m_editHeadingB}) {
        pEdit->LimitTextBytes(kHeadingLimit);
        pEdit->MoveWindow(CRect{});
    }
}

CEdit* CEditDlg::EditByID(int id)
{
    switch (id) {
    case kNumberField: return &m_editNumber;
    case kEntryEditA: return &m_editEntryA;
    case kEntryEditB: return &m_editEntryB;
    case kHeadingEditA: return &m_editHeadingA;
    case kHeadingEditB: return &m_editHeadingB;
    default: return nullptr;
    }
}

CRect CEditDlg::ThumbRect() const
{
    return m_rcScrollThumb;
}

CPoint CEditDlg::ToCanvas(CPoint ptClient)
{
    return {ptClient.x - kCanvasOrigin.x, ptClient.y - kCanvasOrigin.y};
}

CPoint CEditDlg::CursorInCanvas() const
{
    return ToCanvas(GetCursorPos());
}

// The engine's window.

void CEditDlg::PushTexts()
{
    for (int id : {kNumberField, kEntryEditA, kEntryEditB, kHeadingEditA, kHeadingEditB}) {
        // An unchanged text keeps its caret and scroll position.
        CEdit* pEdit = EditByID(id);
        if (pEdit->GetWindowText() != EditText(id))
            pEdit->SetWindowText(EditText(id));
    }
}

void CEditDlg::PullTexts()
{
    for (int id : {kNumberField, kEntryEditA, kEntryEditB, kHeadingEditA, kHeadingEditB})
        EditText(id) = EditByID(id)->GetWindowText();
}

void CEditDlg::FocusControl(int id, bool selectAll)
{
    CEdit* pEdit = EditByID(id);
    if (!pEdit)
        return;
    pEdit->SetFocus();
    if (selectAll)
        pEdit->SetSel(0, -1);
}

void CEditDlg::BeginModal()
{
    UpdateHover(CursorInCanvas(), true);
    ReleaseCapture();
    m_bCaptureReleased = 1;
}

void CEditDlg::EndModal()
{
    m_nPressed = m_nRightPressed = 0;
}

// At the end of the session nobody can answer: messages go to the error
// stream and the save question is answered Yes.
void CEditDlg::ShowMessage(const std::string& text)
{
    if (m_bSessionEnding) {
        std::fprintf(stderr, "TQ7 [edit]: %s\n", text.c_str());
        return;
    }
    BeginModal();
    MessageBox(this, text, kCaption, MB_OK | MB_ICONEXCLAMATION);
    EndModal();
}

int CEditDlg::AskQuestion(const std::string& text)
{
    if (m_bSessionEnding)
        return kIdYes;
    BeginModal();
    const int nButton = MessageBox(this, text, kCaption, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    EndModal();
    return nButton;
}

std::optional<std::string> CEditDlg::RunOpenDialog()
{
    BeginModal();
    CFileDialog dialog(true, "", "", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kDeckFilter, this);
    const bool bChosen = dialog.DoModal() == IDOK;
    EndModal();
    if (!bChosen)
        return std::nullopt;
    return dialog.GetPathName();
}

std::optional<std::string> CEditDlg::RunSaveDialog(const std::string& fileName)
{
    if (m_bSessionEnding) {
        if (!m_strSessionSavePath || m_strSessionSavePath->empty())
            return std::nullopt;
        return m_strSessionSavePath;
    }
    BeginModal();
    CFileDialog dialog(false, "tq7", fileName, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kDeckFilter, this);
    const bool bChosen = dialog.DoModal() == IDOK;
    EndModal();
    if (!bChosen)
        return std::nullopt;
    return dialog.GetPathName();
}

void CEditDlg::SetCaption(const std::string& caption)
{
    SetWindowText(caption);
}

void CEditDlg::Repaint()
{
    Paint(false);
}

void CEditDlg::RepaintOwner()
{
    if (m_pOwner)
        m_pOwner->RedrawWindow();
}

int CEditDlg::RunSearchWindow(SearchRequest& request)
{
    BeginModal();
    const bool bSearched = CSearchDlg::Run(request);
    EndModal();
    return bSearched ? 1 : 0;
}

// Closing. Enter never closes the editor; Esc, the close box and the cancel
// command go through the save question.

void CEditDlg::OnOK() {}

void CEditDlg::OnCancel()
{
    CloseWhenAllowed();
}

void CEditDlg::OnClose()
{
    CloseWhenAllowed();
}

void CEditDlg::CloseWhenAllowed()
{
    if (CloseEditor())
        EndDialog(IDOK);
}

void CEditDlg::OnDropFiles(const std::vector<std::string>& files)
{
    SetForegroundWindow();
    if (!files.empty())
        DropFile(files.front());
}

// The session manager and the end signals cannot wait for a question:
// unsaved items are saved where the deck lives, and a deck that has no file
// yet, or whose file cannot be written, goes to a recovery file that the
// next start reports.
bool CEditDlg::OnQueryEndSession()
{
    m_bSessionEnding = 1;
    const std::string strPath = m_pDoc->m_strPath;
    if (m_bNewFile && HasUnsavedChanges())
        m_strSessionSavePath = NewRecoveryPath(m_pDoc->m_strEditTitle);
    QueryEndSession();
    if (HasUnsavedChanges()) {
        m_strSessionSavePath = NewRecoveryPath(m_pDoc->m_strEditTitle);
        SaveFile(1);
    }
    if (m_strSessionSavePath && !HasUnsavedChanges())
        NoteRecoveredDeck(*m_strSessionSavePath, strPath);
    m_bSessionEnding = 0;
    if (!m_bHandedBack) {
        HandBack();
        m_bHandedBack = 1;
    }
    return true;
}
