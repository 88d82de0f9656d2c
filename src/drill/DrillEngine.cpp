/*
 * Holds the engine's core state and its navigation through the drill lists. The engine reaches the
 * active list through pointers into one of the document's ListCursors (main or bookmark) and
 * through the active item count. PointListCursors repoints them, and the constructor starts them
 * on the main list. A search list bypasses these pointers: RangeStart, RangeEnd, ActiveCursor and
 * ItemAt read m_doc.m_search and m_pSearchItems instead. Page steps go through StepAndShow, which
 * moves the document's cursor, resets the reveal state through NoteNewPage, and refreshes.
 * InitState and DropDeck prepare the state for a new deck or an empty one.
 */
#include "DrillEngine.h"

DrillEngine::DrillEngine()
    : m_pActiveCount(&m_doc.m_nCount),
      m_pSel(&m_doc.m_main.nSel),
      m_pPos(&m_doc.m_main.nPos),
      m_pStart(&m_doc.m_main.nStart),
      m_pEnd(&m_doc.m_main.nEnd),
      m_pOrderPos(&m_doc.m_main.nOrderPos)
{
}

std::string& DrillEngine::EditText(int id)
{
    switch (id) {
    case kEditA1: return m_strText1015;
    case kEditA2: return m_strText1010;
    case kEditA3: return m_strText1011;
    case kEditB1: return m_strText1004;
    case kEditB2: return m_strText1012;
    case kEditB3: return m_strText1013;
    // Any id that is not one of the six answer boxes maps to m_strText1014.
    default: return m_strText1014;
    }
}

int DrillEngine::RangeStart() const { return m_doc.m_bSearchList ? 1 : *m_pStart; }

int DrillEngine::RangeEnd() const { return m_doc.m_bSearchList ? m_doc.m_search.nEnd : *m_pEnd; }

ListCursor& DrillEngine::ActiveCursor()
{
    if (m_doc.m_bSearchList)
        return m_doc.m_search;
    return m_doc.m_set.m_bBookmarkList ? m_doc.m_bm : m_doc.m_main;
}

int DrillEngine::ItemAt(int position) const
{
    // Positions are 1-based. The search and bookmark lists map a position to an item number
    // through their arrays; in the main list the position is the item number.
    if (m_doc.m_bSearchList)
        return m_doc.m_pSearchItems[position - 1];
    if (m_doc.m_set.m_bBookmarkList)
        return m_doc.m_pBookmarkItems[position - 1];
    return position;
}

int DrillEngine::CurrentShownNumber() const
{
    // In random order the shown number is the shuffle index plus the range start: index 4 in a
    // range starting at 10 gives 14. A search list starts at 1.
    if (m_doc.m_set.m_bRandom)
        return *m_pOrderPos + (m_doc.m_bSearchList ? 1 : *m_pStart);
    return *m_pPos;
}

void DrillEngine::StopAutoPlay()
{
    KillTimer(kTimerAutoPlay);
    m_bAutoPlay = 0;
}

void DrillEngine::PointListCursors(int bookmark)
{
    ListCursor& list = bookmark ? m_doc.m_bm : m_doc.m_main;
    // The bookmark list's count is the engine's m_nBookmarkCount; the main list's count is the
    // document's m_nCount.
    m_pActiveCount = bookmark ? &m_nBookmarkCount : &m_doc.m_nCount;
    m_pSel = &list.nSel;
    m_pPos = &list.nPos;
    m_pStart = &list.nStart;
    m_pEnd = &list.nEnd;
    m_pOrderPos = &list.nOrderPos;
}

void DrillEngine::SelectList(int bookmark)
{
    // The list is rebuilt only when the bookmark list is chosen, and the stale flag is passed on
    // to RebuildBookmarkList.
    if (bookmark)
        m_nBookmarkCount = m_doc.RebuildBookmarkList(m_doc.m_bBookmarkListStale);
    PointListCursors(bookmark);
    m_nRangeLen = *m_pEnd - *m_pStart + 1;
    // An empty bookmark list leaves the position field nothing to show.
    if (bookmark && m_nBookmarkCount == 0) {
        m_strText1014.clear();
        PushTexts();
    }
    SetReadOnly(kPositionField, bookmark ? 1 : 0);
}

void DrillEngine::SetPageSize(int n, int oneByOne, int refresh)
{
    DrillSettings& s = m_doc.m_set;
    // Auto play stops even when no deck is open.
    if (oneByOne)
        StopAutoPlay();
    if (!FileOpen())
        return;
    m_bOneByOneSaved = oneByOne;
    s.m_bOneByOne = oneByOne;
    // A page that ends at the list's last item keeps ending there.
    if (s.m_bSelectionMode && *m_pSel + s.m_nPageSize - 1 == *m_pActiveCount && *m_pActiveCount >= n)
        *m_pSel = *m_pActiveCount - n + 1;
    // A finished page is advanced under the old page size.
    AdvanceIfPageDone(kAdvanceFull);
    s.m_nPageSize = n;
    if (s.m_bOneByOne) {
        s.m_nDrillMode = kLearning;
        // The first box of the answer column takes the focus: A1 when the question side is 2,
        // otherwise B1.
        FocusControl(s.m_nQuestionSide == 2 ? kEditA1 : kEditB1);
    }
    m_nShownNumber = CurrentShownNumber();
    m_nRevealed = 1;
    if (refresh)
        Refresh(s.m_bSelectionMode, 0);
}

void DrillEngine::NoteNewPage()
{
    DrillSettings& s = m_doc.m_set;
    m_nShownNumber = CurrentShownNumber();
    if (s.m_nDrillMode == kTest && s.m_bOneByOne)
        s.m_nDrillMode = kLearning;
    m_nRevealed = 1;
}

void DrillEngine::StepAndShow(int direction, int flags)
{
    // The document moves first, so NoteNewPage reads the new position.
    m_doc.Step(direction, flags);
    m_bPositionSlider = 0;
    NoteNewPage();
    Refresh(0, 0);
}

void DrillEngine::Restart() { StepAndShow(0, 0); }

void DrillEngine::PrevPage()
{
    // In LEARNING a page step is a single-item step.
    if (m_doc.m_set.m_nDrillMode == kLearning)
        PrevItem();
    else
        StepAndShow(-1, 0);
}

void DrillEngine::PrevItem() { StepAndShow(-1, DrillDocument::kStepOne); }

void DrillEngine::NextPage()
{
    if (m_doc.m_set.m_nDrillMode == kLearning)
        NextItem();
    else
        StepAndShow(1, 0);
}

void DrillEngine::NextItem() { StepAndShow(1, DrillDocument::kStepOne); }

void DrillEngine::CheckAllBookmarks()
{
    for (int slot = 0; slot < m_doc.m_nCount; ++slot)
        m_doc.m_pBookmark[slot] = 1;
    m_doc.m_bm.nStart = m_doc.m_bm.nPos = m_doc.m_bm.nSel = 1;
    // The range covers the whole deck, so the bookmark list holds every item.
    m_doc.m_bm.nEnd = m_doc.m_nCount;
    // The rebuild is forced because every flag changed.
    m_nBookmarkCount = m_doc.RebuildBookmarkList(1);
    KeepBookmarkBlockLength();
    m_doc.m_bBookmarkDirty = 1;
    Refresh(kSelectionMode, 0);
}

void DrillEngine::UncheckAllBookmarks()
{
    for (int slot = 0; slot < m_doc.m_nCount; ++slot)
        m_doc.m_pBookmark[slot] = 0;
    m_doc.m_bm.nStart = m_doc.m_bm.nPos = m_doc.m_bm.nSel = 1;
    m_nBookmarkCount = m_doc.RebuildBookmarkList(1);
    KeepBookmarkBlockLength();
    m_doc.m_bBookmarkDirty = 1;
    Refresh(kSelectionMode, 0);
}

// The automatic ranges of the bookmark list build on the length of the range
// these commands just set, not on one taken before.
void DrillEngine::KeepBookmarkBlockLength()
{
    if (m_doc.m_set.m_bBookmarkList)
        m_nRangeLen = m_doc.m_bm.RangeLength();
}

void DrillEngine::InitState(int reset)
{
    DrillSettings& s = m_doc.m_set;
    SelectList(s.m_bBookmarkList);
    if (reset)
        DropDeck();
    // One-by-one display is kept only in LEARNING.
    if (s.m_nDrillMode != kLearning)
        s.m_bOneByOne = 0;
    // Always, not only for one-by-one display: the advance past the range
    // end counts from it, and a value left from the previous file would
    // land the wrap on the wrong item.
    m_nShownNumber = CurrentShownNumber();
    m_nRevealed = 1;
    m_doc.m_bSearchList = 0;
    m_doc.m_search.nEnd = -1;
    ResetAutoPlay();
    SetUpPositionField(reset);
    if (!reset)
        FocusControl(s.m_bSelectionMode || s.m_nDrillMode == kList ? kPositionField
                     : s.m_nQuestionSide == 1                      ? kEditB1
                                                                   : kEditA1);
}

void DrillEngine::DropDeck()
{
    m_doc.Reset();
    // The reset deck walks the main list; keep the cursors on it.
    PointListCursors(m_doc.m_set.m_bBookmarkList);
    // The range length is recomputed from the cursor values Reset left.
    m_nRangeLen = *m_pEnd - *m_pStart + 1;
    for (int id : kColumnA)
        EditText(id).clear();
    for (int id : kColumnB)
        EditText(id).clear();
    FocusControl(kPositionField);
    m_nShown = 0;
    m_bPositionSlider = 0;
    PushTexts();
}

void DrillEngine::ResetAutoPlay()
{
    // Auto play restarts at a 1000 ms interval.
    m_nAutoPlayInterval = 1000;
    StopAutoPlay();
    m_bAutoAlternate = 0;
    m_bAutoPlaySuspended = 0;
}

// Nothing to type into without a deck; nothing to show in solid display.
void DrillEngine::SetUpPositionField(int reset)
{
    const bool empty = reset || *m_pActiveCount == 0;
    if (empty) {
        m_strText1014.clear();
        PushTexts();
    }
    SetReadOnly(kPositionField, empty ? 1 : 0);
    // Solid display shows no position text, even when the deck is open.
    if (m_doc.m_set.m_bSolid)
        m_strText1014.clear();
    PlacePositionField(m_doc.m_set.m_bSolid ? 0 : 1, 0);
}

void DrillEngine::PrepareSave()
{
    DrillSettings& s = m_doc.m_set;
    // A one-by-one TEST page is first turned into LEARNING through SetPageSize, without a refresh.
    if (s.m_nDrillMode == kTest && s.m_bOneByOne)
        SetPageSize(s.m_nPageSize, 1, 0);
    // The one-by-one flag saved is the last one chosen through SetPageSize.
    s.m_bOneByOne = m_bOneByOneSaved;
    // The file keeps the start of a half-revealed page.
    if (s.m_nDrillMode == kLearning && s.m_bOneByOne) {
        // With 3 items revealed from position 12, the saved position is 10, the page's first item.
        // The shuffle index is moved back the same way.
        if (s.m_bRandom)
            *m_pOrderPos -= m_nRevealed - 1;
        else
            *m_pPos -= m_nRevealed - 1;
    }
}
