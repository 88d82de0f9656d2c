#pragma once

#include "base/Random.h"
#include "document/DeckIdentity.h"
#include "document/DrillSettings.h"
#include "document/ItemStore.h"
#include "document/ListCursor.h"

#include <string>

// The one record of the open deck: its items and the editor's journal, the
// three drill lists, the side headings and both copies of the settings.
// The main window owns it; the editor works on it through a pointer.
class DrillDocument : public ItemStore {
public:
    // Step flags: a stride of one item instead of a page; move both the
    // in-order and the shuffled cursor.
    static constexpr int kStepOne = 1;
    static constexpr int kStepBoth = 2;

    DrillDocument();

    // The arrays for the largest deck, allocated once as zero pages.
    void AllocateArrays();
    void ReleaseArrays();

    void Reset();
    void ResetEditCopy();
    void CopyToEdit();
    void CopyFromEdit();

    void Step(int direction, int flags);
    int RebuildBookmarkList(int reset);
    // Refills entries 0 .. n - 1 of the list's order with its range, shuffled.
    void Reshuffle(ListCursor& list);

    std::string m_strPath;
    std::string m_strTitle;
    std::string m_strEditTitle;
    ListCursor m_main;
    ListCursor m_bm;
    ZeroArray<int> m_pBookmarkItems;
    ListCursor m_search;
    ZeroArray<int> m_pSearchItems;
    std::string m_strHeadingA;
    std::string m_strHeadingB;
    std::string m_strEditHeadingA;
    std::string m_strEditHeadingB;
    DrillSettings m_set{};
    DrillSettings m_editSet{};
    int m_bSearchList = 0;
    int m_bMainOrderDirty = 0;
    int m_bBmOrderDirty = 0;
    int m_bBookmarkListStale = 0;
    int m_bBookmarkDirty = 0;
    // The file at m_strPath as it was read or last written by this program.
    DeckIdentity m_diskDeck;

    // Seeded with the time once at start-up; tests seed it.
    Random m_random;

private:
    ListCursor& ActiveList();
    void StepInOrder(ListCursor& list, int start, int s, int direction);
    void StepShuffled(ListCursor& list, int start, int s, int direction);
};
