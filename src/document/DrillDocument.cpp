/*
 * Keeps the drill's lists and cursors: it allocates the list arrays beside the item store's,
 * resets and copies titles, headings, count and settings between the main and editor copies, and
 * steps through the active list in order or shuffled. Step picks the search, bookmark or main
 * list, and reshuffling marks the main or bookmark order dirty so the drill-state write saves it.
 */
#include "DrillDocument.h"

#include <utility>

// The search list starts empty: its end of -1 lies below its start, which Step and Reshuffle
// always take as 1.
DrillDocument::DrillDocument() { m_search.nEnd = -1; }

void DrillDocument::AllocateArrays()
{
    ItemStore::AllocateArrays();
    for (ZeroArray<int>* a : {&m_main.pOrder, &m_bm.pOrder, &m_search.pOrder, &m_pBookmarkItems, &m_pSearchItems})
        a->Allocate(kMaxItems);
}

void DrillDocument::ReleaseArrays()
{
    ItemStore::ReleaseArrays();
    for (ZeroArray<int>* a : {&m_main.pOrder, &m_bm.pOrder, &m_search.pOrder, &m_pBookmarkItems, &m_pSearchItems})
        a->Release();
}

void DrillDocument::Reset()
{
    m_strPath.clear();
    m_diskDeck = {};  // it belongs to the path
    m_strTitle.clear();
    m_strHeadingA.clear();
    m_strHeadingB.clear();
    m_nCount = 0;
    m_main.ResetCursor();
    m_bm.ResetCursor();
    m_set.SetDrillDefaults();
    ClearJournal();
}

void DrillDocument::ResetEditCopy()
{
    m_strEditTitle = "no title";
    m_strEditHeadingA.clear();
    m_strEditHeadingB.clear();
    m_nEditCount = 0;
    m_editSet.SetDrillDefaults();
    // The auto-support flags are kept only in m_set, so they are cleared there.
    m_set.m_bAutoSupportA = 0;
    m_set.m_bAutoSupportB = 0;
}

void DrillDocument::CopyToEdit()
{
    m_strEditTitle = m_strTitle;
    m_strEditHeadingA = m_strHeadingA;
    m_strEditHeadingB = m_strHeadingB;
    m_nEditCount = m_nCount;
    m_editSet.CopyEditorFields(m_set);
}

void DrillDocument::CopyFromEdit()
{
    m_strTitle = m_strEditTitle;
    m_strHeadingA = m_strEditHeadingA;
    m_strHeadingB = m_strEditHeadingB;
    m_nCount = m_nEditCount;
    m_set.CopyEditorFields(m_editSet);
}

ListCursor& DrillDocument::ActiveList()
{
    if (m_bSearchList)
        return m_search;
    return m_set.m_bBookmarkList ? m_bm : m_main;
}

void DrillDocument::Step(int direction, int flags)
{
    if (m_nCount == 0)
        return;
    ListCursor& list = ActiveList();
    const int start = &list == &m_search ? 1 : list.nStart;
    // Example: a page size of 3 moves three items a step; kStepOne moves one.
    const int s = (flags & kStepOne) ? 1 : m_set.m_nPageSize;
    if (!m_set.m_bRandom || (flags & kStepBoth))
        StepInOrder(list, start, s, direction);
    if (m_set.m_bRandom || (flags & kStepBoth))
        StepShuffled(list, start, s, direction);
}

void DrillDocument::StepInOrder(ListCursor& list, int start, int s, int direction)
{
    int& pos = list.nPos;
    // Example with start 1, end 10, s 3: back from 1 wraps to 8, back from 2 goes to 1, forward
    // from 7 goes to 10, forward from 8 wraps to 1; direction 0 returns to the start.
    if (direction < 0 && pos < start + s)
        pos = pos == start ? list.nEnd - s + 1 : start;
    else if (direction != 0)
        pos = pos + s * direction > list.nEnd ? start : pos + s * direction;
    else
        pos = start;
}

void DrillDocument::StepShuffled(ListCursor& list, int start, int s, int direction)
{
    int& k = list.nOrderPos;
    // nOrderPos is an index into the order, 0 to nEnd - start. Example with start 1, end 10, s 3:
    // forward from 6 gives 9, forward from 9 reshuffles and restarts at 0; direction 0 also
    // reshuffles, while an empty range leaves the index alone.
    if (direction < 0 && k < s)
        k = 0;
    else if (start > list.nEnd)
        k = direction == 0 ? 0 : k;
    else if (direction != 0 && k + s * direction <= list.nEnd - start)
        k += s * direction;
    else {
        Reshuffle(list);
        k = 0;
    }
}

void DrillDocument::Reshuffle(ListCursor& list)
{
    const int start = &list == &m_search ? 1 : list.nStart;
    const int n = list.nEnd - start + 1;
    int* order = list.pOrder.Data();
    for (int i = 0; i < n; ++i)
        order[i] = start + i;
    // Each pass swaps entry t - 1 with the entry m_random.Below(t) picks, t running from n down to
    // 2; a range of one or no item stays in order.
    for (int i = 0; i <= n - 2; ++i) {
        const int t = n - i;
        std::swap(order[m_random.Below(t)], order[t - 1]);
    }
    // The search order has no dirty flag.
    if (&list == &m_main)
        m_bMainOrderDirty = 1;
    else if (&list == &m_bm)
        m_bBmOrderDirty = 1;
}

int DrillDocument::RebuildBookmarkList(int reset)
{
    if (m_nCount == 0) {
        m_bBookmarkListStale = 0;
        m_bm.nStart = 1;
        m_bm.nEnd = 0;
        m_bm.nOrderPos = 0;
        return 0;
    }
    int n = 0;
    // Collects the 1-based numbers of flagged items: flags 0, 1, 0, 1 give items 2 and 4 and n =
    // 2.
    for (int slot = 0; slot < m_nCount; ++slot)
        if (m_pBookmark[slot] != 0)
            m_pBookmarkItems[n++] = slot + 1;
    if (n == 0) {
        m_bm.nStart = 1;
        m_bm.nEnd = 0;
        m_bm.nOrderPos = 0;
    } else {
        // Without a reset the range and order stay, and only the selection and position are
        // brought inside it.
        if (reset) {
            m_bm.nStart = 1;
            m_bm.nEnd = n;
        }
        if (m_bm.nSel > n)
            m_bm.nSel = 1;
        if (m_bm.nPos < m_bm.nStart || m_bm.nPos > m_bm.nEnd)
            m_bm.nPos = m_bm.nStart;
        if (reset) {
            Reshuffle(m_bm);
            m_bm.nOrderPos = 0;
        }
    }
    m_bBookmarkListStale = 0;
    return n;
}
