/*
 * Tests how DrillDocument moves a ListCursor. In-order stepping moves by page size and wraps at
 * the range ends. Shuffled stepping walks pOrder and reshuffles once it passes the end. Reshuffle
 * follows the seeded m_random, and RebuildBookmarkList rebuilds the bookmark list from per-item
 * flags. Order copies the first RangeLength entries of pOrder, and IsPermutationOfRange checks
 * that a shuffle covers start..start+len-1 exactly once.
 */
#include "TestDocument.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<int> Order(const ListCursor& list)
{
    // std::max clamps a negative RangeLength, which an empty range with end below start produces,
    // to an empty vector.
    return {list.pOrder.Data(), list.pOrder.Data() + std::max(0, list.RangeLength())};
}

bool IsPermutationOfRange(const ListCursor& list, int start)
{
    std::vector<int> order = Order(list);
    std::sort(order.begin(), order.end());
    // After sorting, entry i must equal start+i. For range 4..10 the sorted order must read
    // 4,5,...,10.
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] != start + static_cast<int>(i))
            return false;
    return true;
}

} // namespace

TEST(Step, InOrderMovesByPageAndWrapsAtTheRangeEnds)
{
    struct Case {
        int start, end, pageSize, pos, direction, flags, expectPos;
    };
    // Page moves: 1+3 gives 4, and 7+3 gives 10, which still fits. From 10, stepping +1 wraps to
    // the start, 1. Stepping back from 2 stops at the start, 1. Stepping back from the start wraps
    // to end-page+1: 10-3+1 is 8, and in the last case 2-3+1 is 0. Direction 0 restarts at nStart.
    // With flags 1 the cursor moves by one item: 4 goes to 3, and 1 wraps to 10.
    const Case cases[] = {
        {1, 10, 3, 1, +1, 0, 4},  {1, 10, 3, 7, +1, 0, 10}, {1, 10, 3, 10, +1, 0, 1},
        {1, 10, 3, 1, -1, 0, 8},  {1, 10, 3, 2, -1, 0, 1},  {1, 10, 3, 7, -1, 0, 4},
        {1, 10, 3, 6, 0, 0, 1},   {3, 8, 2, 5, 0, 0, 3},    {3, 8, 2, 8, +1, 0, 3},
        {1, 10, 3, 10, +1, 1, 1}, {1, 10, 3, 4, -1, 1, 3},  {1, 10, 3, 1, -1, 1, 10},
        {1, 2, 3, 1, -1, 0, 0},  // a page longer than the range steps out of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " page " << c.pageSize << " pos " << c.pos
                                        << " dir " << c.direction << " flags " << c.flags);
        auto doc = DocumentWithItems(10);
        doc->m_main.nStart = c.start;
        doc->m_main.nEnd = c.end;
        doc->m_main.nPos = c.pos;
        doc->m_set.m_nPageSize = c.pageSize;
        doc->Step(c.direction, c.flags);
        EXPECT_EQ(doc->m_main.nPos, c.expectPos);
        // In-order stepping leaves the shuffled position at 0 and never marks the main order
        // dirty.
        EXPECT_EQ(doc->m_main.nOrderPos, 0);
        EXPECT_EQ(doc->m_bMainOrderDirty, 0);
    }
}

TEST(Step, ShuffledMovesThroughTheOrderAndReshufflesPastItsEnd)
{
    struct Case {
        int orderPos, direction, flags, expectOrderPos;
        bool reshuffled;
    };
    // Order positions over ten entries. 0 goes to 3, and 6 goes to 9, the last entry. From 9, any
    // forward step runs past the end, reshuffles and restarts at 0. Stepping back clamps at 0: 2
    // gives 0 and 7 gives 4. There is no backward wrap in shuffled mode. Direction 0 always
    // reshuffles.
    const Case cases[] = {
        {0, +1, 0, 3, false}, {6, +1, 0, 9, false}, {9, +1, 0, 0, true},
        {2, -1, 0, 0, false}, {7, -1, 0, 4, false}, {9, +1, 1, 0, true},
        {8, +1, 1, 9, false}, {4, 0, 0, 0, true},   {0, -1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "k " << c.orderPos << " dir " << c.direction << " flags " << c.flags);
        auto doc = DocumentWithItems(10);
        doc->m_set.m_bRandom = 1;
        doc->Reshuffle(doc->m_main);
        // Clears the dirty flag that the set-up Reshuffle left, so each case sees only the
        // reshuffle done by Step itself.
        doc->m_bMainOrderDirty = 0;
        doc->m_main.nOrderPos = c.orderPos;
        doc->m_main.nPos = 5;
        doc->Step(c.direction, c.flags);
        EXPECT_EQ(doc->m_main.nOrderPos, c.expectOrderPos);
        EXPECT_EQ(doc->m_bMainOrderDirty, c.reshuffled ? 1 : 0);
        EXPECT_EQ(doc->m_main.nPos, 5) << "the in-order cursor stays";
        EXPECT_TRUE(IsPermutationOfRange(doc->m_main, 1));
    }
}

TEST(Step, BothFlagRestartsInOrderAndShuffled)
{
    auto doc = DocumentWithItems(10);
    doc->m_main.nStart = 4;
    doc->m_main.nPos = 9;
    doc->m_main.nOrderPos = 3;
    // kStepBoth with direction 0 resets nPos to nStart, which is 4. It also reshuffles the order
    // over 4..10 and restarts it at 0.
    doc->Step(0, DrillDocument::kStepBoth);
    EXPECT_EQ(doc->m_main.nPos, 4);
    EXPECT_EQ(doc->m_main.nOrderPos, 0);
    EXPECT_EQ(doc->m_bMainOrderDirty, 1);
    EXPECT_TRUE(IsPermutationOfRange(doc->m_main, 4));
}

// With page size 1, the bookmark list steps from 1 to 2. Once m_bSearchList is set, the search
// list takes the step ahead of the bookmark list, and its position wraps from nEnd 3 back to 1.
// The other cursors stay where they were.
TEST(Step, WorksOnTheActiveList)
{
    auto doc = DocumentWithItems(10);
    doc->m_set.m_nPageSize = 1;
    doc->m_bm.nEnd = 4;
    doc->m_search.nEnd = 3;
    doc->m_search.nPos = 3;

    doc->m_set.m_bBookmarkList = 1;
    doc->Step(+1, 0);
    EXPECT_EQ(doc->m_bm.nPos, 2);
    doc->m_bSearchList = 1;
    doc->Step(+1, 0);
    EXPECT_EQ(doc->m_search.nPos, 1) << "the search list starts at 1";
    EXPECT_EQ(doc->m_bm.nPos, 2);
    EXPECT_EQ(doc->m_main.nPos, 1);
}

TEST(Step, EmptyListsAndAnEmptyDeckStayPut)
{
    // No bookmark flags are set, so the bookmark range is empty. Steps in either order mode leave
    // its cursors at 1 and 0. An empty deck keeps nPos even under kStepBoth.
    auto doc = DocumentWithItems(5);
    doc->m_set.m_bBookmarkList = 1;
    for (int random : {0, 1}) {
        doc->m_set.m_bRandom = random;
        for (int direction : {+1, 0, +1})
            doc->Step(direction, 0);
    }
    EXPECT_EQ(doc->m_bm.nPos, 1);
    EXPECT_EQ(doc->m_bm.nOrderPos, 0);

    auto empty = NewDocument();
    empty->m_main.nPos = 3;
    empty->Step(+1, DrillDocument::kStepBoth);
    EXPECT_EQ(empty->m_main.nPos, 3);
}

TEST(Reshuffle, FollowsTheSeededGenerator)
{
    auto doc = DocumentWithItems(10);
    doc->m_random.Seed(1);
    doc->m_main.nEnd = 5;
    doc->Reshuffle(doc->m_main);
    // These exact sequences come from seed 1. A change to how Reshuffle draws numbers, or to the
    // generator itself, breaks them.
    EXPECT_EQ(Order(doc->m_main), (std::vector<int>{4, 2, 5, 3, 1}));

    doc->m_random.Seed(1);
    doc->m_main.nStart = 3;
    doc->m_main.nEnd = 9;
    doc->Reshuffle(doc->m_main);
    EXPECT_EQ(Order(doc->m_main), (std::vector<int>{5, 7, 4, 8, 9, 6, 3}));
}

TEST(Reshuffle, OneItemDrawsNoNumber)
{
    auto doc = DocumentWithItems(10);
    doc->m_random.Seed(99);
    doc->m_main.nStart = doc->m_main.nEnd = 7;
    // Shuffling one item draws nothing, so the generator's next output still matches a fresh
    // generator with the same seed.
    doc->Reshuffle(doc->m_main);
    EXPECT_EQ(Order(doc->m_main), std::vector<int>{7});
    Random fresh(99);
    EXPECT_EQ(doc->m_random.Next(), fresh.Next());
}

TEST(RebuildBookmarkList, CollectsFlaggedItemsAndFitsTheCursor)
{
    struct Case {
        std::vector<int> flags;
        int reset, sel, pos, start, end;
        std::vector<int> items;
        int expectSel, expectPos, expectStart, expectEnd;
        bool reshuffled;
    };
    // Flags {0,1,0,1,1} give items 2, 4 and 5, which are 1-based. With reset 1 the range becomes
    // 1..3 and the order is reshuffled. With reset 0 the range is kept, but sel 5 falls back to 1
    // and pos 1 is raised to start 2. With all five flagged, pos 9 becomes 1 and the range becomes
    // 1..5. With no flags the count is 0 and the end is 0, and no reshuffle happens.
    const Case cases[] = {
        {{0, 1, 0, 1, 1}, 1, 2, 2, 1, 0, {2, 4, 5}, 2, 2, 1, 3, true},
        {{0, 1, 0, 1, 1}, 0, 5, 3, 2, 3, {2, 4, 5}, 1, 3, 2, 3, false},
        {{0, 1, 0, 1, 1}, 0, 1, 1, 2, 3, {2, 4, 5}, 1, 2, 2, 3, false},
        {{1, 1, 1, 1, 1}, 1, 1, 9, 1, 2, {1, 2, 3, 4, 5}, 1, 1, 1, 5, true},
        {{0, 0, 0, 0, 0}, 1, 3, 3, 1, 3, {}, 3, 3, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reset " << c.reset << " sel " << c.sel << " pos " << c.pos);
        auto doc = DocumentWithItems(5);
        for (std::size_t i = 0; i < c.flags.size(); ++i)
            doc->m_pBookmark[i] = c.flags[i];
        doc->m_bm.nSel = c.sel;
        doc->m_bm.nPos = c.pos;
        doc->m_bm.nStart = c.start;
        doc->m_bm.nEnd = c.end;
        doc->m_bm.nOrderPos = 1;
        doc->m_bBookmarkListStale = 1;
        EXPECT_EQ(doc->RebuildBookmarkList(c.reset), static_cast<int>(c.items.size()));
        EXPECT_EQ(std::vector<int>(doc->m_pBookmarkItems.Data(), doc->m_pBookmarkItems.Data() + c.items.size()),
                  c.items);
        EXPECT_EQ(doc->m_bm.nSel, c.expectSel);
        EXPECT_EQ(doc->m_bm.nPos, c.expectPos);
        EXPECT_EQ(doc->m_bm.nStart, c.expectStart);
        EXPECT_EQ(doc->m_bm.nEnd, c.expectEnd);
        // The order position drops to 0 when the list is reshuffled or left empty. Otherwise the
        // preset 1 is kept.
        EXPECT_EQ(doc->m_bm.nOrderPos, c.reshuffled || c.items.empty() ? 0 : 1);
        EXPECT_EQ(doc->m_bBmOrderDirty, c.reshuffled ? 1 : 0);
        EXPECT_EQ(doc->m_bBookmarkListStale, 0);
        if (c.reshuffled) {
            EXPECT_TRUE(IsPermutationOfRange(doc->m_bm, 1));
        }
    }
}

// A deck whose items were all deleted must not keep a bookmark range over
// items it no longer has: the save would write past the file's layout.
TEST(RebuildBookmarkList, AnEmptyDeckGetsTheEmptyRange)
{
    // Even with a stale end of 4, the rebuild gives the range 1..0 and order position 0.
    auto doc = NewDocument();
    doc->m_bBookmarkListStale = 1;
    doc->m_bm.nEnd = 4;
    doc->m_bm.nOrderPos = 2;
    EXPECT_EQ(doc->RebuildBookmarkList(1), 0);
    EXPECT_EQ(doc->m_bBookmarkListStale, 0);
    EXPECT_EQ(doc->m_bm.nStart, 1);
    EXPECT_EQ(doc->m_bm.nEnd, 0);
    EXPECT_EQ(doc->m_bm.nOrderPos, 0);
}
