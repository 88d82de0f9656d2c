#include "EditorEngine.h"

// The history is a ring of kHistorySize records. m_nHistPos 0 with no wrap
// is the deck as last saved; the wrap count saturates at 3, after which the
// saved state can no longer be reached by undoing.

void EditorEngine::ClearHistory()
{
    m_nHistPos = m_nHistEnd = m_nHistWraps = 0;
    m_bCanUndo = m_bCanRedo = 0;
}

// Before a deletion or modification, after an insertion.
void EditorEngine::RecordAction(int kind)
{
    const int q = m_nHistPos;
    if (kind == kModified)
        m_aHistNew[q] = CurrentItem();
    if (kind == kInserted)
        m_aHistNew[q] = ItemAt(m_nCurrent);
    else
        m_aHistOld[q] = ItemAt(m_nCurrent);
    m_aHistKind[q] = kind;
    m_aHistPos[q] = {m_nCurrent, m_nTop};
    m_bCanUndo = 1;
}

// After the action and the cursor move: the record is complete, and the
// records that could have been redone are gone.
void EditorEngine::FinishRecord()
{
    m_aHistPosAfter[m_nHistPos] = {m_nCurrent, m_nTop};
    m_bCanRedo = 0;
    StepForward();
    if (m_nHistWraps < 3 && m_nHistPos == 0)
        ++m_nHistWraps;
    m_nHistEnd = m_nHistPos;
}

void EditorEngine::StepForward()
{
    m_nHistPos = (m_nHistPos + 1) % kHistorySize;
}

void EditorEngine::StepBack()
{
    if (m_nHistPos == 0 && m_nHistWraps != 3)
        --m_nHistWraps;
    m_nHistPos = (m_nHistPos + kHistorySize - 1) % kHistorySize;
}

void EditorEngine::ShowSavedState()
{
    m_bModified = !AtSavedState();
    UpdateCaption();
}

void EditorEngine::Undo()
{
    const Action action(*this);
    if (!m_bCanUndo)
        return;
    StepBack();
    if (m_nHistPos == m_nHistEnd)
        m_bCanUndo = 0;
    ShowSavedState();
    if (AtSavedState())
        m_bCanUndo = 0;
    m_bCanRedo = 1;
    const int q = m_nHistPos;
    const int p = m_aHistPos[q].nPos;
    if (m_aHistKind[q] != kDeleted)
        m_pDoc->DeleteItem(p);
    if (m_aHistKind[q] != kInserted)
        m_pDoc->InsertItem(p, m_aHistOld[q]);
    m_nCurrent = p;
    m_nTop = m_aHistPos[q].nTop;
    BeginNewEntry(true, false);
}

void EditorEngine::Redo()
{
    const Action action(*this);
    if (!m_bCanRedo)
        return;
    const int q = m_nHistPos;
    const int p = m_aHistPos[q].nPos;
    if (m_aHistKind[q] != kInserted)
        m_pDoc->DeleteItem(p);
    if (m_aHistKind[q] != kDeleted)
        m_pDoc->InsertItem(p, m_aHistNew[q]);
    m_nCurrent = m_aHistPosAfter[q].nPos;
    m_nTop = m_aHistPosAfter[q].nTop;
    StepForward();
    if (m_nHistPos == 0 && m_nHistWraps < 2)
        ++m_nHistWraps;
    if (m_nHistPos == m_nHistEnd)
        m_bCanRedo = 0;
    ShowSavedState();
    m_bCanUndo = 1;
    BeginNewEntry(true, false);
}
