#include "DrillEngine.h"

#include <filesystem>

namespace {

constexpr const char* kCaption = "TQ7";

bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

}  // namespace

// The deck named at start-up; a refused one leaves the window with no deck.
void DrillEngine::OpenStartupDeck()
{
    if (m_doc.m_strPath.empty()) {
        InitDeckState(1);
        return;
    }
    if (LoadFile(0, "")) {
        InitDeckState(0);
        m_bPositionSlider = 0;
        SetTimer(kTimerStartup, 100);
        return;
    }
    ReportRefusedDeck(m_strLoadError);
    InitDeckState(1);
}

// InitState with the caption that goes with it; the controls come with the
// first deck.
void DrillEngine::InitDeckState(int reset)
{
    if (!reset)
        PrepareControls();
    InitState(reset);
    SetCaption(reset ? kCaption : m_doc.m_strTitle + " - " + kCaption);
}

// The deck is read and checked before anything changes: a refused or damaged
// deck leaves the open one as it was, its drill state included.
int DrillEngine::LoadFile(int hadFile, const std::string& oldPath)
{
    const std::string newPath = m_doc.m_strPath;
    DeckStatus status;
    DeckImagePtr image = ReadDeckFile(newPath, status);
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
    InitDeckState(1);
    PaintMain(0);
    m_doc.m_strPath = newPath;
    m_doc.m_strTitle = FileTitle(newPath);
    const DrillHandOff handOff = InstallDeck(m_doc, std::move(image));
    m_bRandomSaved = handOff.bRandomSaved;
    m_bOneByOneSaved = handOff.bOneByOneSaved;
    SetCaption(m_doc.m_strTitle + " - " + kCaption);
    return 1;
}

DeckImagePtr DrillEngine::ReadDeckFile(const std::string& path, DeckStatus& status)
{
    return ReadDeck(path, status);
}

// The drill state goes back into the open deck in place; a failed write is
// said, not swallowed.
DeckStatus DrillEngine::SaveState()
{
    if (m_doc.m_strPath.empty())
        return {};
    const DeckStatus status = WriteDrillState(m_doc, m_bRandomSaved);
    if (!status.Ok())
        ReportFailedWrite(status.message);
    return status;
}

DeckStatus DrillEngine::SaveDrillState()
{
    PrepareSave();
    return SaveState();
}

// A deck chosen by the user (open command or drop) replaces the open one.
void DrillEngine::LoadChosenFile(const std::string& path)
{
    if (path == m_doc.m_strPath)
        return;
    const std::string oldPath = m_doc.m_strPath;
    m_doc.m_strPath = path;
    if (LoadFile(oldPath.empty() ? 0 : 1, oldPath)) {
        InitDeckState(0);
        m_bPositionSlider = 0;
        Refresh(m_doc.m_set.m_bSelectionMode, 0);
        return;
    }
    m_doc.m_strPath = oldPath;
    ReportRefusedDeck(m_strLoadError);
    PaintMain(1);
}

void DrillEngine::OpenFile()
{
    KillTimer(kTimerAutoPlay);
    m_bAutoPlay = 0;
    ClearHover();
    m_bBusy = 1;
    if (const std::optional<std::string> path = ChooseDeckToOpen())
        LoadChosenFile(*path);
    m_bBusy = 0;
}

void DrillEngine::CloseFile()
{
    KillTimer(kTimerAutoPlay);
    m_bAutoPlay = 0;
    SaveDrillState();
    InitDeckState(1);
    m_doc.m_set.m_bBookmarkList = 0;
    Refresh(0, 0);
}

// The editor works on m_doc itself; afterwards the window follows the deck
// the editor left open, if any.
void DrillEngine::OpenEditor(int newFile)
{
    KillTimer(kTimerAutoPlay);
    m_bAutoPlay = 0;
    if (m_doc.m_bSearchList)
        ExitSearch();
    SaveDrillState();
    if (newFile)
        m_doc.Reset();
    m_bBusy = 1;
    m_bEditorOpen = 1;
    // The window shows no texts while the editor works on the deck.
    for (int id : {kEditA1, kEditA2, kEditA3, kEditB1, kEditB2, kEditB3, kPositionField})
        EditText(id).clear();
    PushTexts();
    PaintMain(1);
    SetCaption(kCaption);
    RunEditor(newFile);
    m_bEditorOpen = 0;
    m_bOneByOneSaved = m_doc.m_set.m_bOneByOne;
    InitDeckState(m_doc.m_strPath.empty() ? 1 : 0);
    m_bPositionSlider = 0;
    Refresh(m_doc.m_set.m_bSelectionMode, 0);
    m_bBusy = 0;
}

// The window is about to close: the state is saved and the deck let go.
// Afterwards no file is open, cursors and ranges included, so that events
// still queued find no page that would read the released arrays.
void DrillEngine::SaveAndRelease()
{
    KillTimer(kTimerAutoPlay);
    SaveDrillState();
    m_doc.ReleaseArrays();
    DropDeck();
}

// Logoff or shutdown: the state is saved, and no message box may wait. The
// session may still go on afterwards; the deck stays open.
void DrillEngine::SaveForSessionEnd()
{
    m_bSessionEnding = 1;
    KillTimer(kTimerAutoPlay);
    SaveDrillState();
    m_bSessionEnding = 0;
}
