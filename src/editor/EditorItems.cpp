/*
 * Carries out the editor's item commands. The current item's four texts, main and support for
 * sides A and B, feed the two edit texts: ShowEntries copies the kind being edited into them, and
 * StoreEdits takes them back. Commits, cuts, deletes and pastes record their change with
 * RecordAction, then SetCurrent, then FinishRecord, and end with BeginNewEntry and MarkModified.
 */
#include "EditorEngine.h"

namespace {

// The trailing spaces and ideographic spaces widen the message boxes.
constexpr const char* kSpecifyNumberCommit = "Specify number.       　　　　　　";
constexpr const char* kSpecifyNumber = "Specify number.         　　　　　　";
constexpr const char* kItemLimit = "Cannot entry over 1,000,000 items. 　　　　　　";

} // namespace

void EditorEngine::BeginNewEntry(bool clear, bool focusEntry)
{
    const Action action(*this);
    m_bInsertMode = 1;
    m_bEntryChanged = 0;
    // Clearing also drops the entry's bookmark; CommitEntry passes false when the item limit stops
    // it, so the typed texts stay in the edits.
    if (clear) {
        ClearEntry();
        m_bCurBookmark = 0;
    }
    PushTexts();
    // Column 1 is side A, column 2 is side B, and column 0 is the number column, as
    // RowHighlightImage counts them.
    m_nEntryColumn = m_bSingleEntryA ? 1 : m_bSingleEntryB ? 2 : 0;
    m_bSupportStep = 0;
    if (m_bSingleEntryA || m_bSingleEntryB)
        FocusEntryEdit();
    Paint();
    if (focusEntry)
        FocusEntryEdit();
    else
        FocusControl(kNumberField, true);
}

// The four texts of the current item and the two entry edits.
void EditorEngine::ClearEntry()
{
    m_strCurMainA.clear();
    m_strCurSupportA.clear();
    m_strCurMainB.clear();
    m_strCurSupportB.clear();
    m_strText1003.clear();
    m_strText1005.clear();
}

void EditorEngine::ShowEntries()
{
    m_strText1003 = m_bSupportMode ? m_strCurSupportA : m_strCurMainA;
    m_strText1005 = m_bSupportMode ? m_strCurSupportB : m_strCurMainB;
    PushTexts();
}

void EditorEngine::LoadCurrentItem()
{
    const Action action(*this);
    // Past the last item there is nothing to load: insert mode and the edits' texts stay, and only
    // the focus moves.
    if (AtNewItem()) {
        FocusEntryEdit();
        return;
    }
    m_bInsertMode = 0;
    const ItemView v = m_pDoc->GetItem(m_nCurrent);
    m_strCurMainA = v.mainA.Str();
    m_strCurSupportA = v.supportA.Str();
    m_strCurMainB = v.mainB.Str();
    m_strCurSupportB = v.supportB.Str();
    m_bCurBookmark = v.bookmark;
    ShowEntries();
    FocusControl(m_nEntryColumn == 2 ? kEntryEditB : kEntryEditA, false);
    m_bSupportStep = 0;
    Paint();
}

// The edits hold two of the four texts: which two, the entry kind and the
// edit typed into last say.
void EditorEngine::StoreEdits()
{
    if (m_bSupportMode) {
        m_strCurSupportA = m_strText1003;
        m_strCurSupportB = m_strText1005;
    } else if (m_nFocusedEdit == kEntryEditA) {
        (m_bSupportStep ? m_strCurSupportA : m_strCurMainA) = m_strText1003;
        // With A typed into last, edit A holds A's main text, or its support text in the support
        // step, and edit B holds B's main text; the B branch mirrors this. With neither edit
        // focused, nothing is stored.
        m_strCurMainB = m_strText1005;
    } else if (m_nFocusedEdit == kEntryEditB) {
        (m_bSupportStep ? m_strCurSupportB : m_strCurMainB) = m_strText1005;
        m_strCurMainA = m_strText1003;
    }
}

void EditorEngine::CommitEntry()
{
    const Action action(*this);
    if (NumberFieldEmpty(kSpecifyNumberCommit))
        return;
    StoreEdits();
    if (m_bInsertMode) {
        // At the item limit the insert is refused, and the entry begins again without clearing.
        if (ItemCount() >= kMaxItems) {
            Tell(kItemLimit);
            BeginNewEntry(false, true);
            return;
        }
        m_pDoc->InsertItem(m_nCurrent, CurrentItem());
        RecordAction(kInserted);
    } else {
        RecordAction(kModified);
        ReplaceItem(m_nCurrent, CurrentItem());
    }
    // The next item becomes current: committing at item 5 leaves 6 current, so the next insert
    // lands after the new item.
    SetCurrent(m_nCurrent + 1, false);
    FinishRecord();
    BeginNewEntry(true, true);
    MarkModified();
}

void EditorEngine::ReplaceItem(int p, Item item)
{
    // Deleting and then inserting at the same place keeps the item's position; p must name a
    // stored item.
    m_pDoc->DeleteItem(p);
    m_pDoc->InsertItem(p, std::move(item));
}

void EditorEngine::ModifyNext()
{
    const Action action(*this);
    // CommitEntry's BeginNewEntry resets the column, so it is put back to keep modifying the same
    // side of the item that LoadCurrentItem then loads.
    const int column = m_nEntryColumn;
    CommitEntry();
    m_nEntryColumn = column;
    LoadCurrentItem();
}

void EditorEngine::CopyItem()
{
    const Action action(*this);
    if (NumberFieldEmpty(kSpecifyNumber))
        return;
    if (!AtNewItem()) {
        m_clipItem = ItemAt(m_nCurrent);
        m_bClipboardFull = 1;
    }
    BeginNewEntry(false, false);
}

// Cut and delete: the item leaves, and the one before it becomes current.
void EditorEngine::RemoveCurrentItem()
{
    RecordAction(kDeleted);
    m_pDoc->DeleteItem(m_nCurrent);
    // The item before the removed one becomes current: removing item 4 leaves 3 current.
    SetCurrent(m_nCurrent - 1, false);
    FinishRecord();
}

void EditorEngine::CutItem()
{
    const Action action(*this);
    if (NumberFieldEmpty(kSpecifyNumber) || AtNewItem())
        return;
    m_clipItem = ItemAt(m_nCurrent);
    RemoveCurrentItem();
    m_bClipboardFull = 1;
    BeginNewEntry(true, false);
    MarkModified();
}

void EditorEngine::DeleteCurrentItem()
{
    const Action action(*this);
    if (NumberFieldEmpty(kSpecifyNumber) || AtNewItem())
        return;
    RemoveCurrentItem();
    BeginNewEntry(true, false);
    MarkModified();
}

void EditorEngine::PasteItem()
{
    const Action action(*this);
    if (NumberFieldEmpty(kSpecifyNumber) || !m_bClipboardFull)
        return;
    if (ItemCount() >= kMaxItems) {
        Tell(kItemLimit);
        BeginNewEntry(true, false);
        return;
    }
    // The clipboard stays full, so the same item can be pasted again.
    m_pDoc->InsertItem(m_nCurrent, m_clipItem);
    RecordAction(kInserted);
    SetCurrent(m_nCurrent + 1, false);
    FinishRecord();
    BeginNewEntry(true, false);
    MarkModified();
}

// From the bookmark button only the entry's flag flips; from the number
// field the stored item's, at once and outside the history.
void EditorEngine::ToggleBookmark(bool entryOnly)
{
    const Action action(*this);
    if (entryOnly) {
        m_bCurBookmark = !m_bCurBookmark;
        Paint();
        return;
    }
    if (AtNewItem())
        return;
    Item item = ItemAt(m_nCurrent);
    item.bookmark = !item.bookmark;
    ReplaceItem(m_nCurrent, std::move(item));
    // The document's bookmark flag is set in place of MarkModified.
    m_pDoc->m_bBookmarkDirty = 1;
    BeginNewEntry(true, true);
    UpdateCaption();
}

// The support entry typed in the support step is kept, and the edit shows
// its side's main entry again.
void EditorEngine::LeaveSupportStep(int edit)
{
    if (!m_bSupportStep || m_bSupportMode)
        return;
    if (edit == kEntryEditA) {
        m_strCurSupportA = m_strText1003;
        m_strText1003 = m_strCurMainA;
    } else if (edit == kEntryEditB) {
        m_strCurSupportB = m_strText1005;
        m_strText1005 = m_strCurMainB;
    }
    PushTexts();
}

void EditorEngine::SwitchEntryKind()
{
    const Action action(*this);
    LeaveSupportStep(m_nFocusedEdit);
    m_bSupportMode = !m_bSupportMode;
    // After the flip, support mode means the edits held the main texts, so they are stored there;
    // ShowEntries then fills the edits with the other kind.
    if (m_bSupportMode) {
        m_strCurMainA = m_strText1003;
        m_strCurMainB = m_strText1005;
    } else {
        m_strCurSupportA = m_strText1003;
        m_strCurSupportB = m_strText1005;
    }
    ShowEntries();
    m_bSupportStep = 0;
    Paint();
    FocusEntryEdit();
}

void EditorEngine::SetEntryMode(int mode)
{
    const Action action(*this);
    m_bSingleEntryA = mode == kSingleEntryA;
    m_bSingleEntryB = mode == kSingleEntryB;
    m_nEntryColumn = mode;
    if (m_bNewFile) {
        DrillSettings& s = m_pDoc->m_editSet;
        s.m_bSingleA = s.m_bLineSingleA = m_bSingleEntryA;
        s.m_bSingleB = s.m_bLineSingleB = m_bSingleEntryB;
    }
    Paint();
    FocusEntryEdit();
}

void EditorEngine::ToggleAutoSupport(int side)
{
    const Action action(*this);
    // Side 1 is A and side 2 is B; a side's auto support does not change while the other side is
    // entered alone.
    if ((side == 1 && m_bSingleEntryB) || (side == 2 && m_bSingleEntryA))
        return;
    int& flag = side == 1 ? m_pDoc->m_set.m_bAutoSupportA : m_pDoc->m_set.m_bAutoSupportB;
    flag = !flag;
    Paint();
}
