/*
 * Moves the selection and sets ranges of the active list through the pointers m_pSel, m_pPos,
 * m_pStart, m_pEnd and m_pActiveCount, which SelectList points at the main or the bookmark cursor.
 * Most changes first leave a search list, then write start, end and m_nRangeLen, reset stepping
 * with m_doc.Step(0, kStepBoth) and refresh, staying in selection mode while the other end of the
 * range is still to be marked. PreviousRange and NextRange walk blocks of the remembered length.
 */
#include "DrillEngine.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The remembered block length as far as the active list can hold it: the
// list may have changed since the length was taken (all bookmarks checked
// or cleared), and a range must never reach past its ends.
int BlockLength(int rangeLen, int count) { return std::clamp(rangeLen, 1, std::max(count, 1)); }

} // namespace

void DrillEngine::LeaveSearchList()
{
    if (m_doc.m_bSearchList)
        ExitSearch();
}

void DrillEngine::FocusFirstAnswerBox()
{
    const DrillSettings& s = m_doc.m_set;
    // In list mode no answer box takes the focus.
    if (s.m_nDrillMode != kList)
        FocusControl(s.m_nQuestionSide == 2 ? kEditA1 : kEditB1);
}

void DrillEngine::EnterSelectionMode()
{
    const DrillSettings& s = m_doc.m_set;
    // The cursor is picked from the settings rather than through m_pSel, since SelectList repoints
    // the pointers only afterwards; the selection starts at the current position.
    ListCursor& list = s.m_bBookmarkList ? m_doc.m_bm : m_doc.m_main;
    list.nSel = list.nPos;
    FocusControl(kPositionField);
    SelectList(s.m_bBookmarkList);
    Refresh(kSelectionMode, 0);
}

void DrillEngine::ExitSelectionMode()
{
    m_doc.Step(0, DrillDocument::kStepBoth);
    NoteNewPage();
    m_bPositionSlider = 0;
    FocusFirstAnswerBox();
    SelectList(m_doc.m_set.m_bBookmarkList);
    Refresh(0, 0);
}

void DrillEngine::SetRangeStart()
{
    if (!FileOpen())
        return;
    LeaveSearchList();
    *m_pStart = *m_pSel;
    // A start after the end: the end goes to the last item, and the user
    // goes on to mark it.
    const bool stay = *m_pStart > *m_pEnd && *m_pActiveCount != 0;
    if (stay)
        *m_pEnd = *m_pActiveCount;
    FinishRangeEdit(stay);
}

void DrillEngine::SetRangeEnd()
{
    if (!FileOpen())
        return;
    LeaveSearchList();
    *m_pEnd = *m_pSel + std::min(*m_pActiveCount - *m_pSel, m_doc.m_set.m_nPageSize - 1);
    const bool stay = *m_pEnd < *m_pStart && *m_pActiveCount != 0;
    if (stay)
        *m_pStart = 1;
    FinishRangeEdit(stay);
}

void DrillEngine::FinishRangeEdit(bool staySelecting)
{
    // The length is kept for PreviousRange and NextRange.
    m_nRangeLen = *m_pEnd - *m_pStart + 1;
    m_doc.Step(0, DrillDocument::kStepBoth);
    FocusFirstAnswerBox();
    Refresh(staySelecting ? kSelectionMode : 0, 0);
}

int DrillEngine::RowNumberClick(int row, int left)
{
    const DrillSettings& s = m_doc.m_set;
    // Rows outside 1..m_nShown do nothing.
    if (row < 1 || row > m_nShown)
        return 0;
    if (s.m_bSelectionMode) {
        if (left) {
            *m_pStart = *m_pSel + row - 1;
            if (*m_pStart > *m_pEnd)
                *m_pEnd = *m_pActiveCount;
        } else {
            *m_pEnd = *m_pSel + row - 1;
            if (*m_pStart > *m_pEnd)
                *m_pStart = 1;
        }
        m_nRangeLen = *m_pEnd - *m_pStart + 1;
        m_doc.Step(0, DrillDocument::kStepBoth);
        Refresh(kSelectionMode, 0);
        return 0;
    }
    if (s.m_bNumbering) {
        FocusControl(AnswerBox(row));
        return 0;
    }
    // Outside selection mode and numbering, a right click asks the window for its auto-play menu.
    return left ? 0 : 1;
}

void DrillEngine::MoveSelection(int d)
{
    if (!FileOpen())
        return;
    LeaveSearchList();
    const int count = *m_pActiveCount;
    const int pageRest = m_doc.m_set.m_nPageSize - 1;
    if (d > 0) {
        // The selection stops where a full page still fits: with 100 items and page size 10 the
        // limit is 91; a list no longer than a page keeps it at 1.
        const int limit = count > pageRest ? count - pageRest : 1;
        *m_pSel = std::min(*m_pSel + d, limit);
    } else {
        *m_pSel = std::abs(d) < *m_pSel ? *m_pSel - std::abs(d) : 1;
    }
    *m_pPos = *m_pSel;
    FocusControl(kPositionField);
    Refresh(kSelectionMode, 0);
}

void DrillEngine::SelectAll()
{
    if (!FileOpen())
        return;
    LeaveSearchList();
    *m_pSel = *m_pStart = 1;
    *m_pEnd = *m_pActiveCount;
    m_nRangeLen = *m_pActiveCount;
    m_doc.Step(0, DrillDocument::kStepBoth);
    NoteNewPage();
    Refresh(m_doc.m_set.m_bSelectionMode, 0);
}

// The block of the same length before the range, cut at item 1; from item 1
// it wraps to the last block.
void DrillEngine::PreviousRange()
{
    if (!FileOpen())
        return;
    LeaveSearchList();
    const int count = *m_pActiveCount;
    const int block = BlockLength(m_nRangeLen, count);
    if (*m_pStart > 1) {
        // With start 8 and block 5 the range becomes 3..7; with start 3 the length is cut to 2,
        // giving 1..2.
        const int length = std::min(*m_pStart - 1, block);
        *m_pEnd = *m_pStart - 1;
        *m_pStart -= length;
    } else {
        // An empty list gets the empty range 1..0.
        *m_pStart = std::max(count - block + 1, 1);
        *m_pEnd = count;
    }
    *m_pSel = *m_pPos = *m_pStart;
    FinishRangeMove();
}

// The block of the same length after the range, cut at the last item; from
// the last item it wraps to the first block.
void DrillEngine::NextRange()
{
    if (!FileOpen())
        return;
    LeaveSearchList();
    const int count = *m_pActiveCount;
    const int block = BlockLength(m_nRangeLen, count);
    if (*m_pEnd < count) {
        // With end 17, 20 items and block 5 the length is cut to 3, giving 18..20; from end 20 it
        // wraps to 1..5.
        const int length = std::min(count - *m_pEnd, block);
        *m_pSel = *m_pPos = *m_pStart = *m_pEnd + 1;
        *m_pEnd += length;
    } else {
        *m_pSel = *m_pPos = *m_pStart = 1;
        *m_pEnd = std::min(block, count);
    }
    FinishRangeMove();
}

void DrillEngine::FinishRangeMove()
{
    m_doc.Step(0, DrillDocument::kStepBoth);
    m_bPositionSlider = 0;
    NoteNewPage();
    Refresh(0, 0);
}

void DrillEngine::JumpSelection(int value)
{
    if (!FileOpen())
        return;
    LeaveSearchList();
    *m_pSel = *m_pPos = value;
    FocusControl(kPositionField);
    Refresh(kSelectionMode, 0);
}

void DrillEngine::ToTop() { JumpSelection(1); }

void DrillEngine::ToRangeTop() { JumpSelection(*m_pStart); }

// Wraps to item 1 when the next range's top would be the last item or beyond it.
void DrillEngine::ToNextRangeTop() { JumpSelection(*m_pEnd + 1 >= *m_pActiveCount ? 1 : *m_pEnd + 1); }

void DrillEngine::ToEnd()
{
    const int pageRest = m_doc.m_set.m_nPageSize - 1;
    // The top of the last full page: with 100 items and page size 10, item 91.
    JumpSelection(pageRest < *m_pActiveCount ? *m_pActiveCount - pageRest : 1);
}

void DrillEngine::BookmarkSelection()
{
    DrillSettings& s = m_doc.m_set;
    // Leaving a search takes the place of stepping over a finished page.
    if (m_doc.m_bSearchList)
        ExitSearch();
    else
        AdvanceIfPageDone(kAdvanceFull);
    s.m_bBookmarkList = 1;
    SelectList(1);
    NoteNewPage();
    Refresh(s.m_bSelectionMode, 0);
}

void DrillEngine::ExitBookmarkSelection()
{
    DrillSettings& s = m_doc.m_set;
    if (m_doc.m_bSearchList)
        ExitSearch();
    else
        AdvanceIfPageDone(kAdvanceFull);
    s.m_bBookmarkList = 0;
    SelectList(0);
    NoteNewPage();
    Refresh(s.m_bSelectionMode, 0);
}

void DrillEngine::ToggleRandom()
{
    DrillSettings& s = m_doc.m_set;
    if (!FileOpen())
        return;
    // Line memorization always runs in file order.
    if (LineMemorizationOn() && s.m_nDrillMode != kList && !s.m_bSelectionMode)
        return;
    // A finished page steps on before the order changes.
    if (PageComplete())
        m_doc.Step(1, 0);
    s.m_bRandom = !s.m_bRandom;
    // The new order is also kept as the one list mode goes back to when the drill mode cycles.
    m_bRandomSaved = s.m_bRandom;
    NoteNewPage();
    Refresh(s.m_bSelectionMode, 0);
}
