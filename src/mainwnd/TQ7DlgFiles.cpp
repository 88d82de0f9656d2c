#include "mainwnd/TQ7Dlg.h"

#include "editor/EditDlg.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include <chrono>
#include <cstdio>

// What the deck's life asks of the window: the caption, the progress strip,
// the open dialog, the editor and the messages. The rules are the engine's
// (drill/DrillFiles.cpp).

namespace {

constexpr const char* kDeckFilter = "tq7file(*.tq7)|*.tq7||";
constexpr const char* kCaption = "TQ7";

// At most one progress step per screen refresh: a fast load moves the strip
// in larger steps instead of waiting for repaints.
bool DueForRedraw(std::chrono::steady_clock::time_point& last)
{
    const auto now = std::chrono::steady_clock::now();
    if (now - last < std::chrono::milliseconds(16))
        return false;
    last = now;
    return true;
}

}  // namespace

void CTQ7Dlg::SetCaption(const std::string& caption)
{
    SetWindowText(caption);
}

// The deck named on the command line was read before the window showed:
// no strip. Any other shows its progress.
DeckImagePtr CTQ7Dlg::ReadDeckFile(const std::string& path, DeckStatus& status)
{
    if (m_pStartupRead) {
        DeckImagePtr image = m_pStartupRead->Take(status);
        m_pStartupRead.reset();
        return image;
    }
    std::chrono::steady_clock::time_point lastDraw;
    return ReadDeck(path, status, [&](int i, int count) {
        if (IsWindowVisible() && DueForRedraw(lastDraw))
            DrawLoadProgress(i, count);
    });
}

void CTQ7Dlg::PrepareControls()
{
    CreateEdits();
}

void CTQ7Dlg::ClearHover()
{
    UpdateHover(0, 0, true);
}

std::optional<std::string> CTQ7Dlg::ChooseDeckToOpen()
{
    CFileDialog dialog(true, "", "", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kDeckFilter, nullptr);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}

// The editor works on m_doc itself and hands its settings back as it goes.
void CTQ7Dlg::RunEditor(int newFile)
{
    CEditDlg dlg(&m_doc, this, newFile);
    m_pEditor = &dlg;
    dlg.DoModal();
    m_pEditor = nullptr;
}

void CTQ7Dlg::ReportRefusedDeck(const std::string& message)
{
    MessageBox(this, message, kCaption, MB_OK | MB_ICONWARNING | MB_DEFBUTTON2);
}

void CTQ7Dlg::ReportFailedWrite(const std::string& message)
{
    if (m_bSessionEnding)
        std::fprintf(stderr, "TQ7: %s\n", message.c_str());
    else
        MessageBox(this, message, kCaption, MB_OK | MB_ICONWARNING);
}

void CTQ7Dlg::OnDropFiles(const std::vector<std::string>& files)
{
    SetForegroundWindow();
    if (!files.empty())
        LoadChosenFile(files.front());
}
