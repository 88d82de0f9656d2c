/*
 * Holds the stored items, two texts per side each (main at 2s, support at 2s + 1) and a bookmark
 * flag, plus a journal of the editor's changes. The journal lists inserted items sorted by their
 * 1-based working position, and the 0-based indices of deleted stored items, sorted. GetItem maps
 * a working position through the journal without moving anything, InsertItem and DeleteItem keep
 * both journal arrays sorted, and FoldJournalTexts applies the journal to the stored texts in
 * place. AdoptStoredItems swaps in freshly loaded arrays and the block their texts borrow from.
 */
#include "ItemStore.h"

#include <utility>
#include <vector>

void ItemStore::AllocateArrays()
{
    m_pSideA.Allocate(2 * kMaxItems);
    m_pSideB.Allocate(2 * kMaxItems);
    m_pBookmark.Allocate(kMaxItems);
    m_pInsSideA.Allocate(2 * kMaxItems);
    m_pInsSideB.Allocate(2 * kMaxItems);
    m_pInsBookmark.Allocate(kMaxItems);
    m_pInsPos.Allocate(kMaxItems);
    m_pDelIndex.Allocate(kMaxItems);
}

void ItemStore::ReleaseArrays()
{
    m_nInsCount = m_nDelCount = 0;
    m_pSideA.Release();
    m_pSideB.Release();
    m_pBookmark.Release();
    m_pInsSideA.Release();
    m_pInsSideB.Release();
    m_pInsBookmark.Release();
    m_pInsPos.Release();
    m_pDelIndex.Release();
    m_loadedBlock.Release();  // last: the texts above borrowed from it
}

ItemView ItemStore::StoredItem(int s) const
{
    return {m_pSideA[2 * s], m_pSideA[2 * s + 1], m_pSideB[2 * s], m_pSideB[2 * s + 1], m_pBookmark[s]};
}

ItemView ItemStore::InsertedItem(int k) const
{
    return {m_pInsSideA[2 * k], m_pInsSideA[2 * k + 1], m_pInsSideB[2 * k], m_pInsSideB[2 * k + 1],
            m_pInsBookmark[k]};
}

ItemView ItemStore::GetItem(int p) const
{
    int k = 0;
    while (k < m_nInsCount && m_pInsPos[k] != p)
        ++k;
    if (k < m_nInsCount)
        return InsertedItem(k);
    int j = 0;
    while (j < m_nInsCount && m_pInsPos[j] < p)
        ++j;
    // m is 1-based; d counts deletions at or below the candidate index m + d - 1. Example: stored
    // 0 .. 4 with 1 deleted and p = 2 give m = 2, d = 1, stored item 2.
    const int m = p - j;  // rank among the surviving stored items
    int d = 0;
    while (d < m_nDelCount && m_pDelIndex[d] < m + d)
        ++d;
    return StoredItem(m + d - 1);
}

void ItemStore::MoveJournalEntry(int from, int to)
{
    m_pInsPos[to] = m_pInsPos[from];
    m_pInsSideA[2 * to] = std::move(m_pInsSideA[2 * from]);
    m_pInsSideA[2 * to + 1] = std::move(m_pInsSideA[2 * from + 1]);
    m_pInsSideB[2 * to] = std::move(m_pInsSideB[2 * from]);
    m_pInsSideB[2 * to + 1] = std::move(m_pInsSideB[2 * from + 1]);
    m_pInsBookmark[to] = m_pInsBookmark[from];
}

void ItemStore::InsertItem(int p, Item item)
{
    ++m_nEditCount;
    int k = m_nInsCount++;
    // Entries at or after p move up a slot and a position. Example: positions 2, 5 and an insert
    // at 3 give 2, 3, 6.
    for (; k > 0 && m_pInsPos[k - 1] >= p; --k) {
        MoveJournalEntry(k - 1, k);
        ++m_pInsPos[k];
    }
    m_pInsPos[k] = p;
    m_pInsSideA[2 * k] = std::move(item.mainA);
    m_pInsSideA[2 * k + 1] = std::move(item.supportA);
    m_pInsSideB[2 * k] = std::move(item.mainB);
    m_pInsSideB[2 * k + 1] = std::move(item.supportB);
    m_pInsBookmark[k] = item.bookmark;
}

void ItemStore::DeleteItem(int p)
{
    --m_nEditCount;
    int k = m_nInsCount;
    // Positions after p close up by one before the check below.
    for (; k > 0 && m_pInsPos[k - 1] > p; --k)
        --m_pInsPos[k - 1];
    // Deleting an inserted item removes its journal entry and clears the freed last slot; no
    // deletion is recorded.
    if (k > 0 && m_pInsPos[k - 1] == p) {
        for (int i = k; i < m_nInsCount; ++i)
            MoveJournalEntry(i, i - 1);
        --m_nInsCount;
        ClearJournalTexts(m_nInsCount, m_nInsCount + 1);
        return;
    }
    const int m = p - k;  // rank among the surviving stored items
    int d = m_nDelCount++;
    // The deleted stored index is m - 1 plus the deletions below it. Example: with stored 1
    // already deleted, deleting p = 2 records index 2.
    for (; d > 0 && m_pDelIndex[d - 1] >= m + d - 1; --d)
        m_pDelIndex[d] = m_pDelIndex[d - 1];
    m_pDelIndex[d] = m + d - 1;
}

void ItemStore::ClearJournalTexts(int from, int to)
{
    for (int k = from; k < to; ++k) {
        m_pInsSideA[2 * k] = ByteString();
        m_pInsSideA[2 * k + 1] = ByteString();
        m_pInsSideB[2 * k] = ByteString();
        m_pInsSideB[2 * k + 1] = ByteString();
        m_pInsBookmark[k] = 0;
    }
}

void ItemStore::ClearJournal()
{
    ClearJournalTexts(0, m_nInsCount);
    m_nInsCount = 0;
    m_nDelCount = 0;
}

void ItemStore::AdoptStoredItems(ZeroArray<ByteString>& sideA, ZeroArray<ByteString>& sideB,
                                 ZeroArray<int>& bookmark, ZeroArray<char>& block)
{
    m_pSideA.Swap(sideA);
    m_pSideB.Swap(sideB);
    m_pBookmark.Swap(bookmark);
    // The old texts, now in the arguments, may borrow from the old block.
    sideA.Release();
    sideB.Release();
    bookmark.Release();
    m_loadedBlock.Swap(block);
    block.Release();
}

ZeroArray<int> ItemStore::WorkingBookmarks() const
{
    // A fresh array of kMaxItems flags; each working slot takes its flag from the journal or the
    // stored items.
    ZeroArray<int> bookmark(kMaxItems);
    ForEachWorkingSource([&](int slot, bool inserted, int from) {
        bookmark[slot] = inserted ? m_pInsBookmark[from] : m_pBookmark[from];
    });
    return bookmark;
}

namespace {

void MoveItemTexts(ZeroArray<ByteString>& side, int from, int to)
{
    side[2 * to] = std::move(side[2 * from]);
    side[2 * to + 1] = std::move(side[2 * from + 1]);
}

// Consecutive stored items that move by the same distance, as one run.
std::vector<ItemStore::Shift> CollectShifts(const ItemStore& store)
{
    std::vector<ItemStore::Shift> shifts;
    // Inserted items and items that stay in their slot form no run. Example: deleting stored 1 of
    // 0 .. 4 gives one run from 2 to 1 of 3 items.
    store.ForEachWorkingSource([&](int slot, bool inserted, int from) {
        if (inserted || from == slot)
            return;
        ItemStore::Shift* last = shifts.empty() ? nullptr : &shifts.back();
        if (last && last->from + last->count == from && last->to + last->count == slot)
            ++last->count;
        else
            shifts.push_back({from, slot, 1});
    });
    return shifts;
}

} // namespace

void ItemStore::MoveStoredRun(const Shift& run, bool backwards)
{
    for (int n = 0; n < run.count; ++n) {
        // Backwards moves the run's last item first, for runs moving towards the end.
        const int i = backwards ? run.count - 1 - n : n;
        MoveItemTexts(m_pSideA, run.from + i, run.to + i);
        MoveItemTexts(m_pSideB, run.from + i, run.to + i);
    }
}

void ItemStore::FoldJournalTexts()
{
    const std::vector<Shift> shifts = CollectShifts(*this);
    // Runs moving towards the start go first to last; each stretch of runs
    // moving towards the end goes last to first: no item is overwritten
    // before it has moved, and the deck is folded in place.
    for (std::size_t i = 0; i < shifts.size();) {
        std::size_t j = i;
        while (j < shifts.size() && shifts[j].to > shifts[j].from)
            ++j;
        // Example: inserting at position 1 before stored items 0 .. 2 gives one run from 0 to 1 of
        // 3 items, moved as 2 to 3, 1 to 2, 0 to 1.
        for (std::size_t k = j; k > i; --k)
            MoveStoredRun(shifts[k - 1], true);
        if (j == i)
            MoveStoredRun(shifts[j++], false);
        i = j;
    }
    // Inserted texts go in after every stored move, so no stored move overwrites them.
    for (int k = 0; k < m_nInsCount; ++k) {
        const int slot = m_pInsPos[k] - 1;
        m_pSideA[2 * slot] = std::move(m_pInsSideA[2 * k]);
        m_pSideA[2 * slot + 1] = std::move(m_pInsSideA[2 * k + 1]);
        m_pSideB[2 * slot] = std::move(m_pInsSideB[2 * k]);
        m_pSideB[2 * slot + 1] = std::move(m_pInsSideB[2 * k + 1]);
    }
    // stored is the item count before the edits: 5 stored items with one deleted and none inserted
    // give 4 - 0 + 1 = 5, so text slots 8 and 9 are cleared.
    const int stored = m_nEditCount - m_nInsCount + m_nDelCount;
    for (int slot = 2 * m_nEditCount; slot < 2 * stored; ++slot) {  // deleted items beyond the end
        m_pSideA[slot] = ByteString();
        m_pSideB[slot] = ByteString();
    }
}
