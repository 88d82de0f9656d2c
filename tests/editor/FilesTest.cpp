/*
 * Tests the editor engine's file commands (close, end of session, new, open, drop and save) with
 * no real window, through FakeEditWindow. Its queues m_answers and m_paths stand in for the user's
 * answers to questions and file dialogs, and its records m_questions, m_dialogs, m_messages and
 * m_caption show what the user was asked and shown. Decks are written into a TempDir with
 * DeckBuilder, then compared byte for byte with ReadFileBytes or item by item with ItemsOnDisk.
 * DeckEditor loads a three-item deck as the main window loads it and starts editing. HandBack then
 * shows what reaches the main window's document.
 */
#include "DeckBuilder.h"
#include "FailingSink.h"
#include "FakeEditWindow.h"
#include "TempDir.h"
#include "document/DeckLayout.h"

#include <filesystem>

namespace {

constexpr int kYes = EditorEngine::kIdYes;
constexpr int kNo = EditorEngine::kIdNo;
constexpr int kCancel = EditorEngine::kIdCancel;
// The message is compared exactly, trailing spaces included.
constexpr const char* kWrongFormat = "This file is different format.        ";

// The items of a deck file, "mainA/mainB/supportA/supportB/bookmark" joined
// by "|", read back by the deck reader.
std::string ItemsOnDisk(const std::string& path)
{
    // FakeMainDocument gives an allocated, reset document to install the deck into.
    FakeMainDocument main;
    DeckStatus status;
    DeckImagePtr image = ReadDeck(path, status);
    // The reader's message is kept in the result so a failed comparison shows why.
    if (!image)
        return "unreadable: " + status.message;
    InstallDeck(main.m_doc, std::move(image));
    std::string out;
    for (int i = 0; i < main.m_doc.m_nCount; ++i) {
        const DrillDocument& d = main.m_doc;
        // Each side's array holds two entries per item: the main text at 2 i and the support at 2
        // i + 1, so item 0 reads entries 0 and 1.
        out += (i ? "|" : "") + d.m_pSideA[2 * i].Str() + "/" + d.m_pSideB[2 * i].Str() + "/" +
               d.m_pSideA[2 * i + 1].Str() + "/" + d.m_pSideB[2 * i + 1].Str() + "/" + std::to_string(d.m_pBookmark[i]);
    }
    return out;
}

// Runs a command that asks the save question; 1 when it went on.
int RunCommand(FakeEditWindow& e, const std::string& command)
{
    if (command == "close")
        return e.CloseEditor();
    if (command == "shutdown")
        return e.QueryEndSession();
    if (command == "open")
        return e.OpenFile(0);
    // NewFile reports nothing, so success is judged by the working list: it is empty only when the
    // new file was started.
    e.NewFile();
    return e.List().empty();
}

// An editor on a deck of three items written to disk and loaded as the main
// window loads it.
struct DeckEditor : FakeEditWindow {
    // The member path is declared before bytes, so bytes reads the file path has just written.
    explicit DeckEditor(const TempDir& dir, const std::string& name = "deck.tq7")
        : path(DeckBuilder().Headings("en", "ja").Items(3).WriteTo(dir.Path(name))), bytes(ReadFileBytes(path))
    {
        // The deck is loaded into the main document before StartEditing takes the editor's copies
        // from it.
        LoadDeck(path);
        StartEditing();
    }
    // One item changed, not saved.
    void ChangeItems() { Insert("new", "neu"); }

    std::string path;
    std::string bytes;  // the deck as written
};

} // namespace

TEST(EditorFiles, ANewFileSavedOnExitIsWrittenWholeAndHandedBack)
{
    TempDir dir;
    // An argument of 1 starts the editor on a new file with no name.
    FakeEditWindow e(1);
    e.StartEditing();
    e.Insert("dog", "犬");
    const std::string path = dir.Path("words.tq7");
    e.m_answers = {kYes};
    // The only path queued answers the save dialog that Yes brings up.
    e.m_paths = {path};
    EXPECT_EQ(e.CloseEditor(), 1);
    EXPECT_EQ(e.m_questions, std::vector<std::string>{"Do you save changes to no title?"});
    EXPECT_EQ(e.m_dialogs, std::vector<std::string>{"save:no title"});
    // The file holds exactly the deck DeckBuilder makes from that one item.
    EXPECT_EQ(ReadFileBytes(path), DeckBuilder().Item("dog", "犬").Bytes());
    EXPECT_EQ(e.m_caption, "words.tq7 - TQ7 [edit]");

    // After the save the main window takes the saved deck, its path and its items.
    e.HandBack();
    EXPECT_EQ(e.Doc().m_strPath, path);
    EXPECT_EQ(e.Doc().m_strTitle, "words.tq7");
    EXPECT_EQ(e.Doc().m_nCount, 1);
    EXPECT_EQ(e.Doc().m_pSideB[0].Str(), "犬");
}

TEST(EditorFiles, ANewEmptyFileIs368Bytes)
{
    TempDir dir;
    FakeEditWindow e(1);
    e.StartEditing();
    // SaveFile gets m_bNewFile, which is 1 here, so it asks for a name; the queued path answers.
    e.m_paths = {dir.Path("empty.tq7")};
    EXPECT_EQ(e.SaveFile(e.m_bNewFile), 1);
    // The size is the whole layout of a deck with no items.
    EXPECT_EQ(std::filesystem::file_size(dir.Path("empty.tq7")), 368u);
}

// Settings and headings go back into the deck in place, without a question;
// every other byte stays.
// Without item changes no question is asked: settings and headings go back
// into the deck in place, and every other byte stays.
TEST(EditorFiles, SettingsOnlyChangesAreWrittenInPlace)
{
    for (const char* command : {"close", "shutdown", "new", "open"}) {
        SCOPED_TRACE(command);
        TempDir dir;
        DeckEditor e(dir);
        e.Doc().m_editSet.m_bRandom = 1;
        e.Doc().m_editSet.m_bSelectionMode = 1;
        // The heading edit's new text is committed by Enter.
        e.EditHeading(1);
        e.Type(EditorEngine::kHeadingEditA, "English");
        e.Enter();
        // No path is queued, so the open command's dialog is cancelled and the deck stays open.
        RunCommand(e, command);  // the open dialog is cancelled
        EXPECT_TRUE(e.m_questions.empty());
        // The expected deck differs from the written one only in heading A and the two values that
        // are set to 1.
        std::string expected = DeckBuilder().Headings("English", "ja").Items(3).Value(8, 1).Value(34, 1).Bytes();
        EXPECT_EQ(ReadFileBytes(e.path), expected);
    }
}

TEST(EditorFiles, ChangedItemsLeftWithNoWriteNothing)
{
    TempDir dir;
    DeckEditor e(dir);
    e.ChangeItems();
    e.Doc().m_editSet.m_nPageSize = 1;
    // Answering No to the question leaves the file as it was.
    e.m_answers = {kNo};
    EXPECT_EQ(e.CloseEditor(), 1);
    EXPECT_EQ(ReadFileBytes(e.path), e.bytes);
    e.HandBack();
    EXPECT_EQ(e.Doc().m_nCount, 3);
    // The settings go back to the main window even though the items were not saved.
    EXPECT_EQ(e.Doc().m_set.m_nPageSize, 1);
    // Entry 2 * 2 is item 3's main text, still the one from disk.
    EXPECT_EQ(e.Doc().m_pSideA[2 * 2].Str(), "a3");
}

// Yes saves and goes on, No goes on without saving, Cancel stays.
TEST(EditorFiles, TheSaveQuestionsAnswersOnANamedFile)
{
    struct Case {
        const char* command;
        int answer;
        int expectResult;
        bool expectSaved;
    };
    // Four commands times three answers: Yes and No both let the command go on, only Cancel stops
    // it.
    const Case cases[] = {
        {"close", kYes, 1, true},     {"close", kNo, 1, false},    {"close", kCancel, 0, false},
        {"shutdown", kYes, 1, true},  {"shutdown", kNo, 1, false}, {"shutdown", kCancel, 0, false},
        {"new", kYes, 1, true},       {"new", kNo, 1, false},      {"new", kCancel, 0, false},
        {"open", kYes, 1, true},      {"open", kNo, 1, false},     {"open", kCancel, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " answered " << c.answer);
        TempDir dir;
        DeckEditor e(dir);
        const std::string other = DeckBuilder().Items(1).WriteTo(dir.Path("other.tq7"));
        e.ChangeItems();
        e.m_answers = {c.answer};
        // The path answers the open dialog when the command goes on to open another deck.
        e.m_paths = {other};
        EXPECT_EQ(RunCommand(e, c.command), c.expectResult);
        EXPECT_EQ(e.m_questions, std::vector<std::string>{"Do you save changes to deck.tq7?"});
        EXPECT_EQ(ItemsOnDisk(e.path), c.expectSaved ? "a1/b1///0|a2/b2///0|a3/b3///0|new/neu///0"
                                                     : "a1/b1///0|a2/b2///0|a3/b3///0");
        // A cancelled command keeps the working list and the modified flag.
        if (c.expectResult == 0) {
            EXPECT_EQ(e.List(), "a1|a2|a3|new");
            EXPECT_EQ(e.m_bModified, 1);
        }
    }
}

TEST(EditorFiles, AToggledBookmarkCountsAsAnUnsavedChange)
{
    TempDir dir;
    DeckEditor e(dir);
    e.Modify(2);
    // A bookmark toggled alone, with no text changed, still brings the question.
    e.ToggleBookmark(false);
    e.m_answers = {kYes};
    EXPECT_EQ(e.CloseEditor(), 1);
    EXPECT_EQ(e.m_questions.size(), 1u);
    EXPECT_EQ(ItemsOnDisk(e.path), "a1/b1///0|a2/b2///1|a3/b3///0");
    // Saving clears the bookmark's dirty flag.
    EXPECT_EQ(e.Doc().m_bBookmarkDirty, 0);
}

// On a new file Yes brings the save dialog; cancelling it stops the command,
// except at the end of the session.
TEST(EditorFiles, ACancelledSaveDialogStopsTheCommand)
{
    struct Case {
        const char* command;
        int expectResult;
    };
    // At the end of the session a cancelled save dialog does not stop the command: the session
    // ends anyway.
    const Case cases[] = {{"close", 0}, {"shutdown", 1}, {"new", 0}, {"open", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        FakeEditWindow e(1);
        e.StartEditing();
        e.Insert("x", "y");
        // No path is queued, so the save dialog that Yes brings is cancelled.
        e.m_answers = {kYes};
        EXPECT_EQ(RunCommand(e, c.command), c.expectResult);
        EXPECT_EQ(e.m_dialogs, std::vector<std::string>{"save:no title"});
        EXPECT_EQ(e.List(), "x");
        // The engine is no longer modal once the dialog is gone.
        EXPECT_EQ(e.m_bModal, 0);
    }
}

TEST(EditorFiles, OpenWritesTheSettingsOfTheFileLeftFirst)
{
    TempDir dir;
    DeckEditor e(dir);
    e.ChangeItems();
    e.Doc().m_editSet.m_bReverse = 1;
    // Cancel stops the open before its dialog, yet the settings have already been written.
    e.m_answers = {kCancel};
    EXPECT_EQ(e.OpenFile(0), 0);
    // On disk only the reverse setting's value changed; the unsaved item is not there.
    EXPECT_EQ(ReadFileBytes(e.path), DeckBuilder().Headings("en", "ja").Items(3).Value(9, 1).Bytes());
    EXPECT_EQ(e.List(), "a1|a2|a3|new");
    EXPECT_TRUE(e.m_dialogs.empty());
}

TEST(EditorFiles, OpeningAnotherDeckStartsAfreshOnIt)
{
    TempDir dir;
    DeckEditor e(dir);
    const std::string other = DeckBuilder().Headings("x", "y").Item("one", "1").Value(7, 2).WriteTo(dir.Path("o.tq7"));
    e.Insert("new", "neu");
    // Undoing back to the saved state leaves nothing unsaved, so opening asks no question.
    e.Undo();  // back at the saved state: no question
    e.m_paths = {other};
    EXPECT_EQ(e.OpenFile(0), 1);
    EXPECT_TRUE(e.m_questions.empty());
    EXPECT_EQ(e.List(), "one");
    EXPECT_EQ(e.m_caption, "o.tq7 - TQ7 [edit]");
    // The heading edit shows the opened deck's heading A.
    EXPECT_EQ(e.m_strText1006, "x");
    EXPECT_EQ(e.m_bCanRedo, 0);
    // One item puts the current position at 2, the new-item position.
    EXPECT_EQ(e.m_nCurrent, 2);
    EXPECT_EQ(e.m_ownerPaints, 1);
    // The main window follows the opened deck.
    EXPECT_EQ(e.Doc().m_strPath, other);
    EXPECT_EQ(e.Doc().m_strTitle, "o.tq7");
    EXPECT_EQ(e.Doc().m_nCount, 1);
    // The opened deck's settings, drill mode 2 among them, reach the main document.
    EXPECT_EQ(e.Doc().m_set.m_nDrillMode, 2);
    EXPECT_EQ(e.Doc().m_strHeadingA, "x");
}

// A refused deck leaves the editor on its file with its unsaved work.
TEST(EditorFiles, ARefusedDeckKeepsTheFileAndTheWork)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    std::string damaged = DeckBuilder().Items(2).Bytes();
    // The first field becomes 101, which the reader reports as heading A's length, one over its
    // limit of 100.
    DeckBuilder::PutInt(damaged, 0, 101);
    // The .txt file holds a valid deck yet is refused with the wrong-format message.
    const Case cases[] = {
        {"notes.txt", DeckBuilder().Items(1).Bytes(), kWrongFormat},
        {"damaged.tq7", damaged, "This file is damaged: heading A is 101 bytes long (at most 100)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        DeckEditor e(dir);
        const std::string other = dir.Path(c.name);
        {
            std::FILE* f = std::fopen(other.c_str(), "wb");
            std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
            std::fclose(f);
        }
        e.ChangeItems();
        // Two No answers: one for the open command's question and one for the drop's.
        e.m_answers = {kNo, kNo};
        e.m_paths = {other};
        EXPECT_EQ(e.OpenFile(0), 0);
        e.DropFile(other);
        // Each refused load shows the same message once.
        EXPECT_EQ(e.m_messages, std::vector<std::string>(2, c.message));
        EXPECT_EQ(e.Doc().m_strPath, e.path);
        EXPECT_EQ(e.List(), "a1|a2|a3|new");
        EXPECT_EQ(e.m_bCanUndo, 1);
        EXPECT_EQ(e.m_ownerPaints, 2);
        // An overwrite save still goes to the deck being edited.
        EXPECT_EQ(e.SaveFile(e.m_bNewFile), 1);
        EXPECT_EQ(ItemsOnDisk(e.path), "a1/b1///0|a2/b2///0|a3/b3///0|new/neu///0");
        EXPECT_EQ(ReadFileBytes(other), c.bytes);
    }
}

TEST(EditorFiles, DroppingTheOpenDeckOnlyWritesItsSettings)
{
    TempDir dir;
    DeckEditor e(dir);
    e.ChangeItems();
    e.Doc().m_editSet.m_bReverse = 1;
    // Dropping the deck already open asks nothing and keeps the unsaved item; only the settings
    // are written.
    e.DropFile(e.path);
    EXPECT_TRUE(e.m_questions.empty());
    EXPECT_EQ(e.List(), "a1|a2|a3|new");
    EXPECT_EQ(ReadFileBytes(e.path), DeckBuilder().Headings("en", "ja").Items(3).Value(9, 1).Bytes());
}

// The save that the question asks for goes to the deck being left, never to
// the one dropped.
TEST(EditorFiles, ADroppedDeckOpensAfterTheEditsAreSavedWhereTheyBelong)
{
    TempDir dir;
    DeckEditor e(dir);
    const std::string other = DeckBuilder().Item("one", "1").WriteTo(dir.Path("o.tq7"));
    e.ChangeItems();
    e.m_answers = {kYes};
    e.DropFile(other);
    // The deck being left has a name, so Yes saves it without a dialog.
    EXPECT_TRUE(e.m_dialogs.empty());
    EXPECT_EQ(ItemsOnDisk(e.path), "a1/b1///0|a2/b2///0|a3/b3///0|new/neu///0");
    EXPECT_EQ(ItemsOnDisk(other), "one/1///0");
    EXPECT_EQ(e.List(), "one");
    EXPECT_EQ(e.Doc().m_strPath, other);
}

TEST(EditorFiles, OverwriteAsksForANameOnlyForANewFile)
{
    TempDir dir;
    DeckEditor e(dir);
    e.ChangeItems();
    // A named deck is overwritten without a dialog.
    EXPECT_EQ(e.SaveFile(e.m_bNewFile), 1);
    EXPECT_TRUE(e.m_dialogs.empty());
    EXPECT_EQ(e.m_bModified, 0);
    // The save clears both the modified flag and the undo history.
    EXPECT_EQ(e.m_bCanUndo, 0);
    EXPECT_EQ(e.m_caption, "deck.tq7 - TQ7 [edit]");
    // Four items put the current position at 5, and the save leaves it there.
    EXPECT_EQ(e.m_nCurrent, 5);  // the list position stays

    e.m_paths = {dir.Path("copy.tq7")};
    // SaveFile with 1 asks for a name even for a named deck, and proposes the deck's full path.
    EXPECT_EQ(e.SaveFile(1), 1);
    EXPECT_EQ(e.m_dialogs, std::vector<std::string>{"save:" + dir.Path("deck.tq7")});
    EXPECT_EQ(e.Doc().m_strPath, dir.Path("copy.tq7"));
    EXPECT_EQ(ItemsOnDisk(dir.Path("copy.tq7")), ItemsOnDisk(e.path));
}

// The save dialog starts beside the deck, wherever the program was started
// from; a new file has no folder yet.
TEST(EditorFiles, SaveAsProposesTheDeckInItsOwnFolder)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path("lessons"));
    std::filesystem::create_directory(dir.Path("backup"));
    DeckEditor e(dir, "lessons/deck.tq7");
    // One path for the first save-as, then two cancels.
    e.m_paths = {dir.Path("backup/copy.tq7"), std::nullopt, std::nullopt};
    EXPECT_EQ(e.SaveFile(1), 1);
    // The second save-as proposes the copy just saved, and its cancel returns 0.
    EXPECT_EQ(e.SaveFile(1), 0);
    e.NewFile();
    e.ChangeItems();
    // After NewFile the proposal has no folder, only "no title".
    EXPECT_EQ(e.SaveFile(1), 0);
    EXPECT_EQ(e.m_dialogs, (std::vector<std::string>{"save:" + dir.Path("lessons/deck.tq7"),
                                                     "save:" + dir.Path("backup/copy.tq7"), "save:no title"}));
}

// A save that fails says why and keeps everything: the deck on disk, the
// path, the items, the history and the asterisk.
TEST(EditorFiles, AFailedSaveKeepsEverything)
{
    TempDir dir;
    DeckEditor e(dir);
    e.ChangeItems();
    e.Modify(1);
    // The cut takes item 1 off the list and fills the clipboard.
    e.CutItem();
    // The filter makes the save fail partway through the write.
    e.m_saveFilter = FailingSink::FailAt(400);
    EXPECT_EQ(e.SaveFile(0), 0);
    EXPECT_EQ(e.m_messages.size(), 1u);
    // An rfind starting at 0 tests that the message begins with this text.
    EXPECT_EQ(e.LastMessage().rfind("The deck could not be saved: ", 0), 0u);
    EXPECT_EQ(ReadFileBytes(e.path), e.bytes);
    EXPECT_EQ(e.List(), "a2|a3|new");
    EXPECT_EQ(e.m_bModified, 1);
    EXPECT_EQ(e.m_bClipboardFull, 1);
    EXPECT_EQ(e.m_caption, "deck.tq7* - TQ7 [edit]");
    // No answer is queued, so the question gets Cancel and the session may not end.
    EXPECT_EQ(e.QueryEndSession(), 0);  // the question, answered Cancel

    e.m_paths = {dir.Path("elsewhere.tq7")};
    // A failed save-as keeps the old path too.
    EXPECT_EQ(e.SaveFile(1), 0);
    EXPECT_EQ(e.Doc().m_strPath, e.path);
    e.m_answers = {kYes};
    // Yes tries the save, it fails, and the close stops.
    EXPECT_EQ(e.CloseEditor(), 0);
    e.m_answers = {kYes};
    EXPECT_EQ(e.QueryEndSession(), 0);

    // The failing filter is removed, and the undo brings the cut item back before the save.
    e.m_saveFilter = {};
    e.Undo();
    EXPECT_EQ(e.SaveFile(0), 1);
    EXPECT_EQ(ItemsOnDisk(e.path), "a1/b1///0|a2/b2///0|a3/b3///0|new/neu///0");
}

TEST(EditorFiles, ANewFileForgetsTheDeckAndLeavesItsSettingsInIt)
{
    TempDir dir;
    DeckEditor e(dir);
    e.Doc().m_editSet.m_bReverse = 1;
    // NewFile asks nothing here because no item was changed.
    e.NewFile();
    // The deck being left gets the settings written into it; its items stay.
    EXPECT_EQ(ReadFileBytes(e.path), DeckBuilder().Headings("en", "ja").Items(3).Value(9, 1).Bytes());
    EXPECT_EQ(e.m_bNewFile, 1);
    EXPECT_EQ(e.Doc().m_strPath, "");
    EXPECT_EQ(e.List(), "");
    EXPECT_EQ(e.m_caption, "no title - TQ7 [edit]");
    // The new file starts with the editor's settings reset.
    EXPECT_EQ(e.Doc().m_editSet.m_bReverse, 0);
    e.Insert("x", "y");
    e.HandBack();  // nothing goes back for an unsaved new file
    // The main document gets no items and no title from an unsaved new file.
    EXPECT_EQ(e.Doc().m_nCount, 0);
    EXPECT_EQ(e.Doc().m_strTitle, "");
}

TEST(EditorFiles, TheEditorCopiesStartFromTheMainWindowsAndGoBack)
{
    TempDir dir;
    DeckEditor e(dir);
    EXPECT_EQ(e.m_caption, "deck.tq7 - TQ7 [edit]");
    // The heading B edit starts with the loaded deck's heading.
    EXPECT_EQ(e.m_strText1007, "ja");
    e.ChangeItems();
    e.Doc().m_editSet.m_nDrillMode = 3;
    e.HandBack();
    // The edited settings reach the main document on HandBack.
    EXPECT_EQ(e.Doc().m_set.m_nDrillMode, 3);
    EXPECT_EQ(e.Doc().m_nCount, 3);  // items change only through a save
}

TEST(EditorFiles, TheWholeRangeFlagFollowsTheMainRange)
{
    struct Case {
        int start, end, expect;
    };
    // Only the range 1 to 3 covers all three items, so only it sets the flag.
    const Case cases[] = {{1, 3, 1}, {1, 2, 0}, {2, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end);
        TempDir dir;
        std::vector<std::int32_t> order;
        for (int i = c.start; i <= c.end; ++i)
            order.push_back(i);
        // The range values and the matching main order are written into the deck before it is
        // loaded.
        DeckBuilder().Items(3).Value(3, c.start).Value(4, c.end).MainOrder(order).WriteTo(dir.Path("r.tq7"));
        FakeEditWindow e;
        e.LoadDeck(dir.Path("r.tq7"));
        e.StartEditing();
        EXPECT_EQ(e.m_bWholeRange, c.expect);
    }
}
