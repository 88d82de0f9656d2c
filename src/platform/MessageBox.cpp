/*
 * Shows modal message boxes with QMessageBox. The low nibble of nType picks the button row, the
 * second nibble picks the icon and the third picks the default button, and the clicked button is
 * turned back into an ID. Hooks form a stack through g_pMessageBoxHook and m_pPrevious, so they
 * must be destroyed in reverse order of creation. While one is installed, it records and answers
 * every box and no window is shown.
 */
#include "platform/MessageBox.h"
#include "platform/Dialog.h"
#include "platform/DialogHost.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// The innermost live hook; null when boxes go to the user.
ScopedMessageBoxHook* g_pMessageBoxHook = nullptr;

struct ButtonRow {
    unsigned nButtons;
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
};

const ButtonRow kButtonRows[] = {
    {MB_OK, {{QMessageBox::Ok, IDOK}}},
    {MB_OKCANCEL, {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}},
    {MB_YESNOCANCEL, {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}},
    {MB_YESNO, {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}},
};

// Unknown button codes fall back to the OK row. For example, 0x24 (MB_YESNO with the question
// icon) matches on 4, which is the Yes/No row.
const ButtonRow& RowOf(unsigned nType)
{
    for (const ButtonRow& row : kButtonRows)
        if (row.nButtons == (nType & 0x0F))
            return row;
    return kButtonRows[0];
}

QMessageBox::Icon IconOf(unsigned nType)
{
    switch (nType & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The button Escape and the close button give: Cancel, or the only button.
int ClosingAnswer(const ButtonRow& row)
{
    for (const auto& [button, nID] : row.buttons)
        if (nID == IDCANCEL)
            return IDCANCEL;
    return row.buttons.size() == 1 ? row.buttons.front().second : IDCANCEL;
}

int ShowBox(CWnd* pOwner, const std::string& text, const std::string& caption, unsigned nType)
{
    const ButtonRow& row = RowOf(nType);
    QWidget* pParent = ModalOwnerWidget(pOwner);
    QMessageBox box(IconOf(nType), QString::fromUtf8(caption.c_str()), QString::fromUtf8(text.c_str()),
                    QMessageBox::NoButton, pParent);
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const auto& [button, nID] : row.buttons)
        buttons.emplace_back(box.addButton(button), nID);
    // MB_DEFBUTTON2 (0x100) gives index 1, the second added button; an index past the row keeps
    // Qt's own default.
    const size_t nDefault = (nType & 0xF00) >> 8;
    if (nDefault < buttons.size())
        box.setDefaultButton(static_cast<QPushButton*>(buttons[nDefault].first));
    box.exec();
    for (const auto& [pButton, nID] : buttons)
        if (box.clickedButton() == pButton)
            return nID;
    // No button was clicked, so the box was closed by Escape or its close button.
    return ClosingAnswer(row);
}

}  // namespace

int MessageBox(CWnd* pOwner, const std::string& text, const std::string& caption, unsigned nType)
{
    // Done before the hook check, so capture is released even for boxes a hook answers.
    CDialog::ReleaseCaptureForModal();
    int nButton = IDOK;
    if (ScopedMessageBoxHook::Answering({text, caption, nType}, nButton))
        return nButton;
    return ShowBox(pOwner, text, caption, nType);
}

ScopedMessageBoxHook::ScopedMessageBoxHook(Answer answer) : m_answer(std::move(answer)), m_pPrevious(g_pMessageBoxHook)
{
    g_pMessageBoxHook = this;
}

ScopedMessageBoxHook::ScopedMessageBoxHook(int nButton)
    : ScopedMessageBoxHook([nButton](const Request&) { return nButton; })
{
}

ScopedMessageBoxHook::~ScopedMessageBoxHook()
{
    g_pMessageBoxHook = m_pPrevious;
}

bool ScopedMessageBoxHook::Answering(const Request& request, int& nButton)
{
    if (!g_pMessageBoxHook)
        return false;
    g_pMessageBoxHook->m_requests.push_back(request);
    nButton = g_pMessageBoxHook->m_answer(request);
    return true;
}
