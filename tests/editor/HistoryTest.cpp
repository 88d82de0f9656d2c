/*
 * Checks the editor's undo and redo history through a fake edit window. Each test fills an Editor
 * with stored items named a1, a2 and so on, then performs inserts, edits, cuts, deletions or
 * bookmark toggles. It then compares the item list, the modified, undo and redo flags, the
 * caption's asterisk and the current position with the expected state.
 */
#include "FakeEditWindow.h"

namespace {

constexpr int A = EditorEngine::kEntryEditA;

// Stores n items before editing starts, so each test begins from an unmodified document whose undo
// history is empty.
struct Editor : FakeEditWindow {
    explicit Editor(int n)
    {
        AddItems(n);
        StartEditing();
    }
};

} // namespace

TEST(EditorHistory, ThreeInsertsUndoneReachTheSavedStateAndComeBack)
{
    Editor e(2);
    for (const char* text : {"x", "y", "z"})
        e.Insert(text, text);
    EXPECT_EQ(e.List(), "a1|a2|x|y|z");
    // The asterisk stays while any of the three inserts is still applied; only the third undo
    // reaches the saved state and drops it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e.m_caption, "test.tq7* - TQ7 [edit]");
        e.Undo();
    }
    EXPECT_EQ(e.List(), "a1|a2");
    EXPECT_EQ(e.m_bModified, 0);
    EXPECT_EQ(e.m_bCanUndo, 0);
    EXPECT_EQ(e.m_caption, "test.tq7 - TQ7 [edit]");
    // After undoing every insert, current is back at 3, where the first insert was made after the
    // two stored items.
    EXPECT_EQ(e.m_nCurrent, 3);
    // With the history used up, a further undo changes nothing.
    e.Undo();
    EXPECT_EQ(e.List(), "a1|a2");

    for (int i = 0; i < 3; ++i)
        e.Redo();
    EXPECT_EQ(e.List(), "a1|a2|x|y|z");
    EXPECT_EQ(e.m_bModified, 1);
    EXPECT_EQ(e.m_bCanRedo, 0);
    EXPECT_EQ(e.m_caption, "test.tq7* - TQ7 [edit]");
    // Redoing all three inserts leaves current at 6, one past the fifth item.
    EXPECT_EQ(e.m_nCurrent, 6);
    e.Redo();
    EXPECT_EQ(e.List(), "a1|a2|x|y|z");
}

TEST(EditorHistory, UndoAndRedoRestoreWholeItemsOfEveryKind)
{
    Editor e(0);
    e.AddItem("keep", "k", "ks", "kb", 1);
    e.AddItem("cut", "c", "cs", "cb", 1);
    e.StartEditing();
    // Both items are captured whole before any change, so the undos are checked to restore every
    // field, not only the A entry.
    const std::string before = e.ItemText(1) + " " + e.ItemText(2);
    e.Modify(1);
    e.Type(A, "changed");
    e.CommitEntry();
    e.Modify(2);
    e.CutItem();
    EXPECT_EQ(e.List(), "changed");
    e.Undo();
    e.Undo();
    EXPECT_EQ(e.ItemText(1) + " " + e.ItemText(2), before);
    e.Redo();
    e.Redo();
    EXPECT_EQ(e.List(), "changed");
    // The redone item keeps its B entry, both support entries and its bookmark flag; these are the
    // slash-separated fields of ItemText.
    EXPECT_EQ(e.ItemText(1), "changed/k/ks/kb/1");
}

TEST(EditorHistory, UndoReturnsToTheItemAndListPositionOfTheAction)
{
    Editor e(40);
    e.Modify(30);
    e.DeleteCurrentItem();
    e.SetCurrent(1, false);
    // Undo returns to item 30 and its scroll position even though the list was moved to item 1
    // after the deletion.
    e.Undo();
    EXPECT_EQ(e.m_nCurrent, 30);
    EXPECT_EQ(e.m_nTop, 29);
    e.Redo();
    EXPECT_EQ(e.m_nCurrent, 29);
}

TEST(EditorHistory, ANewRecordDropsWhatCouldHaveBeenRedone)
{
    Editor e(1);
    e.Insert("x", "x");
    e.Insert("y", "y");
    e.Undo();
    e.Insert("z", "z");
    // Inserting z after undoing y discards the record of y, so redo is disabled and two undos
    // reach the saved state.
    EXPECT_EQ(e.m_bCanRedo, 0);
    e.Redo();
    EXPECT_EQ(e.List(), "a1|x|z");
    e.Undo();
    e.Undo();
    EXPECT_EQ(e.List(), "a1");
    EXPECT_EQ(e.m_bModified, 0);
}

// The ring keeps the last 100 records; once a record was overwritten the
// saved state is out of reach.
TEST(EditorHistory, TheRingKeepsOneHundredRecords)
{
    struct Case {
        int inserts, undosPossible, modifiedAfter;
    };
    // With exactly 100 inserts every record survives and undoing reaches the saved state. With 101
    // or more, the oldest records are overwritten, so only 100 undos are possible and the document
    // stays modified.
    const Case cases[] = {{100, 100, 0}, {101, 100, 1}, {250, 100, 1}, {450, 100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inserts);
        Editor e(0);
        for (int i = 0; i < c.inserts; ++i)
            e.Insert(std::to_string(i), "");
        int undos = 0;
        while (e.m_bCanUndo) {
            e.Undo();
            ++undos;
        }
        EXPECT_EQ(undos, c.undosPossible);
        // The count after undoing is inserts minus 100; for example, 250 inserts leave 150 items.
        EXPECT_EQ(e.Doc().m_nEditCount, c.inserts - c.undosPossible);
        EXPECT_EQ(e.m_bModified, c.modifiedAfter);
        int redos = 0;
        while (e.m_bCanRedo) {
            e.Redo();
            ++redos;
        }
        EXPECT_EQ(redos, c.undosPossible);
        EXPECT_EQ(e.Doc().m_nEditCount, c.inserts);
        EXPECT_EQ(e.m_bModified, 1);
    }
}

TEST(EditorHistory, UndoingAfterABookmarkToggleKeepsTheAsterisk)
{
    Editor e(2);
    e.Insert("x", "x");
    e.Modify(1);
    e.ToggleBookmark(false);
    // The bookmark toggle is not in the history, so undo removes only the insert and clears
    // m_bModified, while the caption keeps the asterisk for the bookmark change.
    e.Undo();
    EXPECT_EQ(e.m_bModified, 0);
    EXPECT_EQ(e.m_caption, "test.tq7* - TQ7 [edit]");
}
