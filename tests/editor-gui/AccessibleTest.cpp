/*
 * Checks that the editor window shows its list, buttons and hover regions to an accessibility
 * reader. Each test writes a deck with DeckBuilder, opens an EditorWindow on it and runs its
 * checks inside RunWith, so they happen while the window's modal loop runs. The checks read the
 * window through AccessibleTree or DescribeRegions and act on it through DoAccessibleAction or
 * SetAccessibleValue. Each action is followed by ProcessEvents, so the window has handled it
 * before its state is read.
 */
#include "EditorFixture.h"

#include <algorithm>

namespace {

using namespace PlatformTesting;

// Collects the nodes whose role is "list item", in the order AccessibleTree gives them. The tree
// is read afresh on each call, so the result reflects the window's state after the last action.
std::vector<AccessibleNode> Items(CEditDlg& dlg)
{
    std::vector<AccessibleNode> items;
    for (const AccessibleNode& node : AccessibleTree(dlg))
        if (node.strRole == "list item")
            items.push_back(node);
    return items;
}

// The list reads as its rows, the current one selected; a press on a row
// takes it as a click does.
TEST(EditorAccessible, TheListExposesItsRowsAndTheCurrentItem)
{
    DeckBuilder builder;
    // Two deck items plus the trailing new-item row make the three list items counted below.
    builder.Headings("English", "日本語").Item("apple", "りんご").Item("river", "川", "", "かわ", 1);
    EditorDeck deck(builder);
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        const std::vector<AccessibleNode> tree = AccessibleTree(dlg);
        const auto list = std::find_if(tree.begin(), tree.end(), [](const auto& n) { return n.strRole == "list"; });
        ASSERT_NE(list, tree.end());
        EXPECT_EQ(list->strName, "items");
        const std::vector<AccessibleNode> items = Items(dlg);
        // Three rows: two from the deck and the new-item row at the end.
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0].strName, "1: apple — りんご");
        EXPECT_EQ(items[1].strName, "2: river — 川, bookmarked");
        EXPECT_EQ(items[2].strName, "3: new item");
        // One level deeper than the list node, so every row sits directly under the list.
        EXPECT_EQ(items[0].nDepth, list->nDepth + 1);
        EXPECT_TRUE(items[2].bSelected);  // a new item goes to the end
        EXPECT_FALSE(items[0].bSelected);

        // The row is found by its spoken name, so the name format checked above must hold for the
        // press to find it.
        ASSERT_TRUE(DoAccessibleAction(dlg, "1: apple — りんご", "Press"));
        ProcessEvents();
        // m_nCurrent counts from 1, so pressing the first row makes it 1.
        EXPECT_EQ(dlg.m_nCurrent, 1);
        EXPECT_TRUE(Items(dlg)[0].bSelected);
    });
}

// A reader moves the list as the scroll buttons do, within its range.
TEST(EditorAccessible, TheListPositionTakesAValue)
{
    // Forty items are more than the list shows at once, so the position can move.
    EditorDeck deck(DeckBuilder().Headings("English", "日本語").Items(40));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        ASSERT_TRUE(SetAccessibleValue(dlg, "list position", 12));
        ProcessEvents();
        // The value becomes m_nTop directly, and the top row then reads "12: ", so m_nTop is the
        // number of the top row.
        EXPECT_EQ(dlg.m_nTop, 12);
        EXPECT_EQ(Items(dlg)[0].strName.substr(0, 4), "12: ");
        // 400 lies past the range, so the top stops at MaxTop instead of going beyond it.
        ASSERT_TRUE(SetAccessibleValue(dlg, "list position", 400));
        ProcessEvents();
        EXPECT_EQ(dlg.m_nTop, dlg.MaxTop());
    });
}

TEST(EditorAccessible, ButtonsCarryTheirNamesAndStates)
{
    EditorDeck deck(DeckBuilder().Headings("English", "日本語").Items(3));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        const std::vector<AccessibleNode> tree = AccessibleTree(dlg);
        // Returns a default node when no name matches, so a missing control fails the comparison
        // instead of dereferencing end().
        const auto named = [&](const std::string& name) {
            const auto it = std::find_if(tree.begin(), tree.end(), [&](const auto& n) { return n.strName == name; });
            return it == tree.end() ? AccessibleNode{} : *it;
        };
        EXPECT_EQ(named("INSERT").strRole, "button");
        // The window has just opened, and UNDO is expected to be disabled.
        EXPECT_TRUE(named("UNDO").bDisabled);
        EXPECT_EQ(named("list position").strRole, "slider");
        EXPECT_EQ(named("side A entry").strRole, "text");
        EXPECT_EQ(named("LIST mode").actions, (std::vector<std::string>{"Press", "selection mode"}));
    });
}

// Every region of the hover table is read out by name, with its state.
TEST(EditorAccessible, EveryRegionIsNamedWithItsState)
{
    EditorDeck deck(DeckBuilder().Headings("English", "日本語").Items(3));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        // Re-reads DescribeRegions on every call, so the states checked after the copy and
        // bookmark reflect those actions.
        const auto region = [&](int nBit) {
            const AccessibleRegions regions = dlg.DescribeRegions();
            const auto it = std::find_if(regions.begin(), regions.end(), [&](const auto& r) { return r.nID == nBit; });
            return it == regions.end() ? AccessibleRegion{} : *it;
        };
        // SCOPED_TRACE attaches the region's bit to any failure, showing which place in
        // kHoverOrder has no name.
        for (const EditRegions::Place& place : EditRegions::kHoverOrder) {
            SCOPED_TRACE(place.nBit);
            EXPECT_FALSE(region(place.nBit).strName.empty());
        }
        EXPECT_EQ(region(EditRegions::kBitPasteButton).nState, kAccDisabled);  // nothing copied yet
        EXPECT_EQ(region(EditRegions::kBitBookmarkButton).nState, 0u);
        // Items(3) gives the first item the texts a1 and b1, so this press selects item 1 before
        // it is copied and bookmarked.
        ASSERT_TRUE(DoAccessibleAction(dlg, "1: a1 — b1", "Press"));
        ProcessEvents();
        dlg.CopyItem();
        dlg.ToggleBookmark(true);
        // After the copy, paste loses its disabled state, and the bookmark button reads as
        // checked.
        EXPECT_EQ(region(EditRegions::kBitPasteButton).nState, 0u);
        EXPECT_EQ(region(EditRegions::kBitBookmarkButton).nState, kAccChecked);
        EXPECT_EQ(region(EditRegions::kBitModeButton).strName, "LIST mode");
        EXPECT_EQ(region(EditRegions::kBitPageButton0 << 2).nState, kAccChecked);
    });
}

}  // namespace
