#pragma once

#include "base/ByteString.h"
#include "base/ZeroArray.h"


inline constexpr int kMaxItems = 1000000;

// One item as the editor hands it over.
struct Item {
    ByteString mainA;
    ByteString mainB;
    ByteString supportA;
    ByteString supportB;
    int bookmark = 0;
};

// An item as read through the journal: views of the texts where they live.
struct ItemView {
    const ByteString& mainA;
    const ByteString& supportA;
    const ByteString& mainB;
    const ByteString& supportB;
    int bookmark;
};

// The items of the open deck as parallel fixed arrays (slot 2i holds the main
// entry and 2i + 1 the support entry of the item in slot i), plus the
// editor's journal: its working list is the stored items seen through the
// inserted and deleted entries, so editing never moves stored texts.
class ItemStore {
public:
    ItemStore() = default;
    ItemStore(const ItemStore&) = delete;
    ItemStore& operator=(const ItemStore&) = delete;
    ~ItemStore() { ReleaseArrays(); }

    // The arrays for kMaxItems items, allocated once as zero pages.
    void AllocateArrays();
    void ReleaseArrays();

    ItemView GetItem(int p) const;
    void InsertItem(int p, Item item);
    void DeleteItem(int p);
    void ClearJournal();

    // Replaces the stored texts and flags with those of a loaded deck by
    // swapping arrays; the arguments come back empty. The texts borrow from
    // `block`, which the store keeps until the next load.
    void AdoptStoredItems(ZeroArray<ByteString>& sideA, ZeroArray<ByteString>& sideB,
                          ZeroArray<int>& bookmark, ZeroArray<char>& block);
    // The bookmark flags of the working list, slot by slot.
    ZeroArray<int> WorkingBookmarks() const;
    // Moves the working list's texts into the stored arrays, in place and in
    // O(items + journal): afterwards slots 0 .. m_nEditCount - 1 hold the
    // texts GetItem(1 .. m_nEditCount) returned. Flags are the caller's
    // (WorkingBookmarks), and so is clearing the journal, whose texts are spent.
    void FoldJournalTexts();

    // Calls f(slot, inserted, index) for each item of the working list in
    // order: slot is its 0-based place, index its journal entry when
    // inserted, else its stored slot. One pass, O(items + journal).
    template <class F>
    void ForEachWorkingSource(F f) const
    {
        int k = 0, s = 0, d = 0;
        for (int slot = 0; slot < m_nEditCount; ++slot) {
            if (k < m_nInsCount && m_pInsPos[k] == slot + 1) {
                f(slot, true, k++);
                continue;
            }
            for (; d < m_nDelCount && m_pDelIndex[d] == s; ++d)
                ++s;
            f(slot, false, s++);
        }
    }

    int m_nCount = 0;
    int m_nEditCount = 0;
    ZeroArray<ByteString> m_pSideA;
    ZeroArray<ByteString> m_pSideB;
    ZeroArray<int> m_pBookmark;
    ZeroArray<ByteString> m_pInsSideA;
    ZeroArray<ByteString> m_pInsSideB;
    ZeroArray<int> m_pInsBookmark;
    ZeroArray<int> m_pInsPos;
    ZeroArray<int> m_pDelIndex;
    int m_nInsCount = 0;
    int m_nDelCount = 0;

    // A run of stored items that keep their order and move by one distance.
    struct Shift {
        int from;
        int to;
        int count;
    };

private:
    void MoveStoredRun(const Shift& run, bool backwards);
    void MoveJournalEntry(int from, int to);
    void ClearJournalTexts(int from, int to);
    ItemView StoredItem(int slot) const;
    ItemView InsertedItem(int k) const;

    ZeroArray<char> m_loadedBlock;
};
