/*
 * Exercises the editor's item commands against a fake edit window: insert, modify, cut, copy,
 * paste, delete, bookmark toggling, switching between main and support entries, and entry modes.
 * Each test builds a deck of numbered items and drives the engine through the fixture's input
 * calls. It then checks the working list, the entry area and the window's flags.
 * ExpectEmptyNewEntry captures the state most commands end in: an empty new item at a given
 * number, with the number field showing that number.
 */
#include "FakeEditWindow.h"

namespace {

constexpr int A = EditorEngine::kEntryEditA;
constexpr int B = EditorEngine::kEntryEditB;
constexpr int kNumber = EditorEngine::kNumberField;

// A window on a deck of n stored items, started as the editor starts.
struct Editor : FakeEditWindow {
    explicit Editor(int n, bool supports = false)
    {
        // With supports set, the stored items also get support entries, which show as sa and sb
        // texts in ItemText.
        AddItems(n, supports);
        StartEditing();
    }
};

// The entry area holds an empty new item at `current`.
void ExpectEmptyNewEntry(const FakeEditWindow& e, int current)
{
    EXPECT_EQ(e.m_nCurrent, current);
    EXPECT_EQ(e.m_bInsertMode, 1);
    EXPECT_EQ(e.Shown(A), "");
    EXPECT_EQ(e.Shown(B), "");
    EXPECT_EQ(e.Shown(kNumber), std::to_string(current));
}

} // namespace

TEST(EditorItems, StartsOnANewItemAfterTheLastWithTheFocusInEntryA)
{
    Editor e(20);
    ExpectEmptyNewEntry(e, 21);
    EXPECT_EQ(e.m_nTop, 9);  // the last twelve rows: items 9 to 20
    EXPECT_EQ(e.m_focus, A);
    EXPECT_EQ(e.m_nFocusedEdit, A);
    EXPECT_EQ(e.m_caption, "test.tq7 - TQ7 [edit]");
    EXPECT_EQ(e.m_bWholeRange, 1);
}

TEST(EditorItems, InsertIntoAnEmptyDeck)
{
    // Built without the Editor fixture, the window has no stored items and the caption shows no
    // title instead of a file name.
    FakeEditWindow e(1);
    e.StartEditing();
    EXPECT_EQ(e.m_caption, "no title - TQ7 [edit]");
    e.Insert("dog", "犬");
    EXPECT_EQ(e.Doc().m_nEditCount, 1);
    EXPECT_EQ(e.ItemText(1), "dog/犬///0");
    ExpectEmptyNewEntry(e, 2);
    EXPECT_EQ(e.m_caption, "no title* - TQ7 [edit]");
    EXPECT_EQ(e.m_bModified, 1);
}

TEST(EditorItems, ModifyKeepsTheCountAndMovesOnToTheNextItem)
{
    Editor e(10, true);
    e.Modify(5);
    EXPECT_EQ(e.m_bInsertMode, 0);
    EXPECT_EQ(e.Shown(A), "a5");
    EXPECT_EQ(e.Shown(B), "b5");
    e.Type(A, "five");
    e.CommitEntry();
    EXPECT_EQ(e.List(), "a1|a2|a3|a4|five|a6|a7|a8|a9|a10");
    // Committing a modified item replaces it in place and keeps its other fields. The entry then
    // moves to an empty new item at 6, right after it, rather than to the end of the deck.
    EXPECT_EQ(e.ItemText(5), "five/b5/sa5/sb5/0");
    ExpectEmptyNewEntry(e, 6);
}

TEST(EditorItems, CutTheFirstItemLeavesTheNextOneCurrent)
{
    Editor e(3);
    e.Modify(1);
    e.CutItem();
    EXPECT_EQ(e.List(), "a2|a3");
    // Cutting item 1 of three fills the clipboard, focuses the number field and shows an empty new
    // entry at number 1.
    ExpectEmptyNewEntry(e, 1);
    EXPECT_EQ(e.m_bClipboardFull, 1);
    EXPECT_EQ(e.m_focus, kNumber);
    EXPECT_EQ(e.m_caption, "test.tq7* - TQ7 [edit]");
}

TEST(EditorItems, CopyThenPasteTwiceAtThree)
{
    Editor e(5, true);
    e.Modify(1);
    e.CopyItem();
    // Copying leaves the document untouched, so neither the modified nor the undo flag is set.
    EXPECT_EQ(e.m_bModified, 0);
    EXPECT_EQ(e.m_bCanUndo, 0);
    e.Type(kNumber, "3");
    e.PasteItem();
    e.PasteItem();
    // Each paste inserts at the number field's position and advances it, so two pastes at 3 put
    // copies at 3 and 4 and leave the entry at 5.
    EXPECT_EQ(e.List(), "a1|a2|a1|a1|a3|a4|a5");
    EXPECT_EQ(e.ItemText(4), "a1/b1/sa1/sb1/0");
    ExpectEmptyNewEntry(e, 5);
}

TEST(EditorItems, DeleteActsOnItemsOnlyAndLeavesTheClipboard)
{
    Editor e(3);
    e.DeleteCurrentItem();  // the new-item position
    EXPECT_EQ(e.List(), "a1|a2|a3");
    EXPECT_EQ(e.m_bModified, 0);
    e.Modify(3);
    e.DeleteCurrentItem();
    EXPECT_EQ(e.List(), "a1|a2");
    // Unlike cut, delete leaves the clipboard empty.
    EXPECT_EQ(e.m_bClipboardFull, 0);
    ExpectEmptyNewEntry(e, 2);
}

TEST(EditorItems, CommandsOnTheNumberRefuseAnEmptyNumberField)
{
    struct Case {
        void (EditorEngine::*command)();
        const char* message;
    };
    const Case cases[] = {
        {&EditorEngine::CommitEntry, "Specify number.       　　　　　　"},
        {&EditorEngine::CopyItem, "Specify number.         　　　　　　"},
        {&EditorEngine::CutItem, "Specify number.         　　　　　　"},
        {&EditorEngine::PasteItem, "Specify number.         　　　　　　"},
        {&EditorEngine::DeleteCurrentItem, "Specify number.         　　　　　　"},
    };
    for (const Case& c : cases) {
        Editor e(3);
        e.Modify(2);
        // Copying first fills the clipboard, so paste is refused because of the empty number
        // field, not because of an empty clipboard.
        e.CopyItem();
        e.Modify(2);
        e.Type(kNumber, "");
        (e.*c.command)();
        SCOPED_TRACE(c.message);
        // Each command with a cleared number field shows exactly one message, with modal state 1
        // while the message hook runs and 0 afterwards. The list and the modified flag stay
        // unchanged.
        EXPECT_EQ(e.m_messages, std::vector<std::string>{c.message});
        EXPECT_EQ(e.m_modalDuringHooks, std::vector<int>{1});
        EXPECT_EQ(e.m_bModal, 0);
        EXPECT_EQ(e.List(), "a1|a2|a3");
        EXPECT_EQ(e.m_bModified, 0);
    }
}

TEST(EditorItems, TheMillionthItemIsTheLastAndTheTypedTextsStay)
{
    Editor e(0);
    e.Doc().m_nEditCount = kMaxItems;  // the working list's count is all the limit reads
    e.SetCurrent(1, false);
    e.Type(A, "one more");
    e.Type(B, "zu viel");
    // At the limit the commit is refused with a message. Nothing is inserted, and the typed A and
    // B texts stay in the entry area in insert mode.
    e.CommitEntry();
    EXPECT_EQ(e.LastMessage(), "Cannot entry over 1,000,000 items. 　　　　　　");
    EXPECT_EQ(e.Doc().m_nInsCount, 0);
    EXPECT_EQ(e.Shown(A), "one more");
    EXPECT_EQ(e.Shown(B), "zu viel");
    EXPECT_EQ(e.m_bInsertMode, 1);
    EXPECT_EQ(e.m_bModified, 0);

    // The clipboard flag is set by hand so that paste reaches the same limit check and adds a
    // second message.
    e.m_bClipboardFull = 1;
    e.PasteItem();
    EXPECT_EQ(e.m_messages.size(), 2u);
    EXPECT_EQ(e.Doc().m_nInsCount, 0);
    EXPECT_EQ(e.Shown(A), "");
    e.Doc().m_nEditCount = 0;
}

TEST(EditorItems, BookmarkFromTheNumberFieldChangesTheItemOutsideTheHistory)
{
    Editor e(3);
    e.Modify(2);
    // Toggled from the number field, the bookmark is written to the stored item at once and marks
    // the bookmark state dirty, with no history record, so undo leaves it set.
    e.ToggleBookmark(false);
    EXPECT_EQ(e.ItemText(2), "a2/b2///1");
    EXPECT_EQ(e.Doc().m_bBookmarkDirty, 1);
    EXPECT_EQ(e.m_bModified, 0);
    EXPECT_EQ(e.m_bCanUndo, 0);
    EXPECT_EQ(e.m_caption, "test.tq7* - TQ7 [edit]");
    e.Undo();
    EXPECT_EQ(e.ItemText(2), "a2/b2///1");

    e.Modify(3);
    e.ToggleBookmark(true);  // the entry's flag only, until committed
    EXPECT_EQ(e.m_bCurBookmark, 1);
    EXPECT_EQ(e.ItemText(3), "a3/b3///0");
    e.CommitEntry();
    EXPECT_EQ(e.ItemText(3), "a3/b3///1");
}

TEST(EditorItems, ModifyNextLoadsTheFollowingItemInTheSameColumn)
{
    Editor e(4);
    e.Modify(2);
    // Column 2 is set directly so that ModifyNext continues on the B side of the next item.
    e.m_nEntryColumn = 2;
    e.Type(B, "two");
    // ModifyNext commits item 2 and loads item 3 in modify mode, with the focus staying on B.
    e.ModifyNext();
    EXPECT_EQ(e.ItemText(2), "a2/two///0");
    EXPECT_EQ(e.m_nCurrent, 3);
    EXPECT_EQ(e.m_bInsertMode, 0);
    EXPECT_EQ(e.m_nEntryColumn, 2);
    EXPECT_EQ(e.Shown(B), "b3");
    EXPECT_EQ(e.m_focus, B);
}

TEST(EditorItems, SupportEntriesTradePlacesWithTheMainEntries)
{
    Editor e(2, true);
    e.Modify(1);
    e.Type(A, "main");
    // Switching shows the support entries in the edits while keeping the typed main text;
    // switching back restores it. The commit then stores both the typed main A and the typed
    // support B.
    e.SwitchEntryKind();
    EXPECT_EQ(e.Shown(A), "sa1");
    EXPECT_EQ(e.Shown(B), "sb1");
    e.Type(B, "support");
    e.SwitchEntryKind();
    EXPECT_EQ(e.Shown(A), "main");
    e.CommitEntry();
    EXPECT_EQ(e.ItemText(1), "main/b1/sa1/support/0");
}

TEST(EditorItems, EntryModesOfANewFileSetItsDisplay)
{
    struct Case {
        int mode, column, focus, singleA, singleB;
    };
    // Single entry A uses column 1 and single entry B column 2; pare entry uses column 0 and
    // focuses A.
    const Case cases[] = {
        {EditorEngine::kSingleEntryA, 1, A, 1, 0},
        {EditorEngine::kSingleEntryB, 2, B, 0, 1},
        {EditorEngine::kPareEntry, 0, A, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        FakeEditWindow e(1);
        e.StartEditing();
        // Each mode is set after single entry B, so the flags of the previous mode must be
        // cleared. The window flag, the single flag and the line flag of the edit settings must
        // all match the new mode.
        e.SetEntryMode(EditorEngine::kSingleEntryB);
        e.SetEntryMode(c.mode);
        const DrillSettings& s = e.Doc().m_editSet;
        EXPECT_EQ(e.m_nEntryColumn, c.column);
        EXPECT_EQ(e.m_focus, c.focus);
        EXPECT_EQ(std::vector<int>({e.m_bSingleEntryA, s.m_bSingleA, s.m_bLineSingleA}),
                  std::vector<int>(3, c.singleA));
        EXPECT_EQ(std::vector<int>({e.m_bSingleEntryB, s.m_bSingleB, s.m_bLineSingleB}),
                  std::vector<int>(3, c.singleB));
    }
}

TEST(EditorItems, AnOpenFileKeepsItsDisplayInSingleEntry)
{
    Editor e(2);
    e.SetEntryMode(EditorEngine::kSingleEntryA);
    // With stored items open, single entry A leaves the edit settings' m_bSingleA at 0.
    EXPECT_EQ(e.Doc().m_editSet.m_bSingleA, 0);
}

TEST(EditorItems, AutomaticSupportEntryOfTheHiddenSideIsRefused)
{
    struct Case {
        int mode, side, expectA, expectB;
    };
    // Automatic support is accepted only for a side the mode shows. Pare entry accepts either side
    // and single entry A accepts side 1; single entry A refuses side 2, and single entry B refuses
    // side 1.
    const Case cases[] = {
        {EditorEngine::kPareEntry, 1, 1, 0},   {EditorEngine::kPareEntry, 2, 0, 1},
        {EditorEngine::kSingleEntryA, 2, 0, 0}, {EditorEngine::kSingleEntryB, 1, 0, 0},
        {EditorEngine::kSingleEntryA, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " side " << c.side);
        Editor e(1);
        e.SetEntryMode(c.mode);
        e.ToggleAutoSupport(c.side);
        EXPECT_EQ(e.Doc().m_set.m_bAutoSupportA, c.expectA);
        EXPECT_EQ(e.Doc().m_set.m_bAutoSupportB, c.expectB);
    }
}
