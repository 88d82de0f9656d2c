#include "EditorEngine.h"

#include <filesystem>

void EditorEngine::StartEditing()
{
    const Action action(*this);
    m_bModal = m_bDragging = 0;
    m_bSupportMode = m_bSupportStep = m_bEntryChanged = 0;
    if (!m_bNewFile)
        m_pDoc->CopyToEdit();
    InitEditState();
}

// Every open and new file starts the editing state afresh: pare entry, main
// entries, a new item at the end of the list.
void EditorEngine::InitEditState()
{
    const Action action(*this);
    DrillDocument& doc = *m_pDoc;
    if (m_bNewFile)
        doc.ResetEditCopy();
    doc.ClearJournal();
    m_strText1006 = doc.m_strEditHeadingA;
    m_strText1007 = doc.m_strEditHeadingB;
    m_nHeadingEdit = 0;
    ResetSearch();
    ClearHistory();
    m_bSupportMode = m_bModified = m_bSingleEntryA = m_bSingleEntryB = m_bClipboardFull = 0;
    doc.m_bBookmarkDirty = 0;
    m_bWholeRange = m_bNewFile || (doc.m_main.nStart == 1 && doc.m_main.nEnd == ItemCount());
    UpdateCaption();
    m_nEntryColumn = 0;
    SetCurrent(ItemCount() + 1, false);
    m_nFocusedEdit = kEntryEditA;
    BeginNewEntry(true, true);
}

void EditorEngine::ResetSearch()
{
    m_strSearchText.clear();
    m_nSearchFrom = ItemCount() + 1;
    m_bSearchWhole = 1;
    m_bSearchBookmarked = 0;
}

// The settings and headings go back into the file being left; a failure is
// said, and the command goes on.
void EditorEngine::SaveSettings()
{
    if (m_bNewFile)
        return;
    const DeckStatus status = WriteEditorSettings(*m_pDoc);
    if (!status.Ok())
        Tell(status.message);
}

// The save question: true when the command may go on.
bool EditorEngine::AskToSave()
{
    if (!HasUnsavedChanges())
        return true;
    switch (Ask("Do you save changes to " + m_pDoc->m_strEditTitle + "?")) {
    case kIdYes: return SaveTo(m_bNewFile) == Saved::Done;
    case kIdNo: return true;
    default: return false;
    }
}

void EditorEngine::NewFile()
{
    const Action action(*this);
    if (!AskToSave())
        return;
    SaveSettings();
    m_pDoc->Reset();
    m_bNewFile = 1;
    InitEditState();
}

int EditorEngine::OpenFile(int fromDrop)
{
    const Action action(*this);
    if (!fromDrop)
        SaveSettings();
    return OpenPath(nullptr);
}

void EditorEngine::DropFile(const std::string& path)
{
    const Action action(*this);
    SaveSettings();
    if (path != m_pDoc->m_strPath)
        OpenPath(&path);
}

// Opens the dropped file, or the one the open dialog gives. The path is
// taken only after the save question, so that a save it asks for goes to
// the file being left. A refused deck leaves the editor as it was.
int EditorEngine::OpenPath(const std::string* dropped)
{
    if (!AskToSave())
        return 0;
    const std::optional<std::string> path = ChooseDeck(dropped);
    if (!path)
        return 0;
    DeckStatus status;
    if (!EditLoadFile(*path, status)) {
        RepaintOwner();
        Tell(status.message);
        return 0;
    }
    m_pDoc->CopyFromEdit();
    m_bNewFile = 0;
    InitEditState();
    RepaintOwner();
    return 1;
}

// The deck read and checked whole before it replaces the one being edited;
// `status` says why one is refused.
int EditorEngine::EditLoadFile(const std::string& path, DeckStatus& status)
{
    DeckImagePtr image = ReadDeck(path, status);
    if (!image)
        return 0;
    m_pDoc->m_strPath = path;
    InstallDeckForEdit(*m_pDoc, std::move(image), path);
    return 1;
}

std::optional<std::string> EditorEngine::ChooseDeck(const std::string* dropped)
{
    if (dropped)
        return *dropped;
    m_bModal = 1;
    std::optional<std::string> path = RunOpenDialog();
    m_bModal = 0;
    return path;
}

int EditorEngine::SaveFile(int askName)
{
    const Action action(*this);
    return SaveTo(askName) == Saved::Done;
}

namespace {

// The name the save dialog proposes: the deck's title in the deck's own
// folder, so that the dialog does not start wherever the program was started.
std::string ProposedSaveName(const DrillDocument& doc)
{
    if (doc.m_strPath.empty())
        return doc.m_strEditTitle;
    std::error_code error;
    const std::filesystem::path deck = std::filesystem::absolute(doc.m_strPath, error);
    return (error ? std::filesystem::path(doc.m_strPath) : deck).parent_path().append(doc.m_strEditTitle).string();
}

} // namespace

// The full save. A failed one is said and changes nothing: the items, the
// history and the path stay, so nothing typed is lost.
EditorEngine::Saved EditorEngine::SaveTo(int askName)
{
    DrillDocument& doc = *m_pDoc;
    const std::string oldPath = doc.m_strPath;
    if (askName) {
        m_bModal = 1;
        const std::optional<std::string> path = RunSaveDialog(ProposedSaveName(doc));
        m_bModal = 0;
        if (!path)
            return Saved::Cancelled;
        doc.m_strPath = *path;
    }
    const DeckStatus status = SaveWholeDeck(doc, m_bWholeRange, SaveFilter());
    if (!status.Ok()) {
        doc.m_strPath = oldPath;
        Tell(status.message);
        return Saved::Failed;
    }
    ClearHistory();
    m_bNewFile = m_bModified = m_bClipboardFull = 0;
    UpdateCaption();
    return Saved::Done;
}

int EditorEngine::CloseEditor()
{
    const Action action(*this);
    if (HasUnsavedChanges())
        return AskToSave() ? 1 : 0;
    SaveSettings();
    return 1;
}

// At the end of the session a cancelled save dialog lets the session end,
// as the question's answer No would; a save that failed does not.
int EditorEngine::QueryEndSession()
{
    const Action action(*this);
    if (!HasUnsavedChanges()) {
        SaveSettings();
        return 1;
    }
    switch (Ask("Do you save changes to " + m_pDoc->m_strEditTitle + "?")) {
    case kIdYes: return SaveTo(m_bNewFile) != Saved::Failed;
    case kIdNo: return 1;
    default: return 0;
    }
}

// The main window takes the editor's settings, headings and title; its item
// count changes only through a save.
void EditorEngine::HandBack()
{
    if (m_bNewFile)
        return;
    const int count = m_pDoc->m_nCount;
    m_pDoc->CopyFromEdit();
    m_pDoc->m_nCount = count;
}
