#include "mainwnd/TQ7Dlg.h"

#include "document/DeckFile.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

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

bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

}  // namespace

// The deck is read and checked before anything changes: a refused or damaged
// deck leaves the open one as it was, its drill state included.
int CTQ7Dlg::LoadFile(int hadFile, const std::string& oldPath)
{
    const std::string newPath = m_doc.m_strPath;
    DeckStatus status;
    DeckImagePtr image = ReadNewDeck(newPath, status);
    if (image && hadFile) {
        PrepareSave();
        m_doc.m_strPath = oldPath;
        SaveState();
        m_doc.m_strPath = newPath;
        // The same file under another name: take what was just saved.
        if (SameFile(oldPath, newPath))
            image = ReadDeck(newPath, status);
    }
    if (!image) {
        m_strLoadError = status.message;
        return 0;
    }
    InitWindowState(1);
    PaintMain(0);
    m_doc.m_strPath = newPath;
    m_doc.m_strTitle = FileTitle(newPath);
    const DrillHandOff handOff = InstallDeck(m_doc, std::move(image));
    m_bRandomSaved = handOff.bRandomSaved;
    m_bOneByOneSaved = handOff.bOneByOneSaved;
    SetWindowText(m_doc.m_strTitle + " - TQ7");
    return 1;
}

// The deck named on the command line was read before the window showed:
// no strip. Any other shows its progress.
DeckImagePtr CTQ7Dlg::ReadNewDeck(const std::string& path, DeckStatus& status)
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

void CTQ7Dlg::ShowLoadError()
{
    MessageBox(this, m_strLoadError, kCaption, MB_OK | MB_ICONWARNING | MB_DEFBUTTON2);
}

// The drill state goes back into the open deck in place; a failed write is
// said, not swallowed.
void CTQ7Dlg::SaveState()
{
    if (m_doc.m_strPath.empty())
        return;
    const DeckStatus status = WriteDrillState(m_doc, m_bRandomSaved);
    if (status.Ok())
        return;
    if (m_bSessionEnding)
        std::fprintf(stderr, "TQ7: %s\n", status.message.c_str());
    else
        MessageBox(this, status.message, kCaption, MB_OK | MB_ICONWARNING);
}

// A deck chosen by the user (open command or drop) replaces the open one.
void CTQ7Dlg::LoadChosenFile(const std::string& path)
{
    if (path == m_doc.m_strPath)
        return;
    const std::string oldPath = m_doc.m_strPath;
    m_doc.m_strPath = path;
    if (LoadFile(oldPath.empty() ? 0 : 1, oldPath)) {
        InitWindowState(0);
        m_bPositionSlider = 0;
        Refresh(m_doc.m_set.m_bSelectionMode, 0);
        return;
    }
    m_doc.m_strPath = oldPath;
    ShowLoadError();
    PaintMain(1);
}

void CTQ7Dlg::OpenFile()
{
    KillTimer(kTimerAutoPlay);
    m_bAutoPlay = 0;
    CFileDialog dialog(true, "", "", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kDeckFilter, nullptr);
    UpdateHover(0, 0, true);
    m_bBusy = 1;
    if (dialog.DoModal() == IDOK)
        LoadChosenFile(dialog.GetPathName());
    m_bBusy = 0;
}

void CTQ7Dlg::OnDropFiles(const std::vector<std::string>& files)
{
    SetForegroundWindow();
    if (!files.empty())
        LoadChosenFile(files.front());
}

void CTQ7Dlg::CloseFile()
{
    KillTimer(kTimerAutoPlay);
    m_bAutoPlay = 0;
    PrepareSave();
    SaveState();
    InitWindowState(1);
    m_doc.m_set.m_bBookmarkList = 0;
    Refresh(0, 0);
}

void CTQ7Dlg::OpenEditor(int newFile)
{
    KillTimer(kTimerAutoPlay);
    m_bAutoPlay = 0;
    if (m_doc.m_bSearchList)
        ExitSearch();
    PrepareSave();
    SaveState();
    if (newFile)
        m_doc.Reset();
    m_bBusy = 1;
    m_bEditorOpen = 1;
    PaintMain(1);
    SetWindowText(kCaption);
    RunEditor(newFile);
    m_bEditorOpen = 0;
    m_bOneByOneSaved = m_doc.m_set.m_bOneByOne;
    InitWindowState(m_doc.m_strPath.empty() ? 1 : 0);
    m_bPositionSlider = 0;
    Refresh(m_doc.m_set.m_bSelectionMode, 0);
    m_bBusy = 0;
}
