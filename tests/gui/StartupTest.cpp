/*
 * Drives the main dialog through start-up, opening, dropping, editing and closing decks inside
 * RunMainWindow, while the file-dialog and message-box hooks record what the window asks for. Each
 * test writes decks into its own TempDir. To have a deck open at start, a test sets
 * m_doc.m_strPath before the window runs. The tests then check the title, the document fields and,
 * after the state is written, what StoredMainPosition reads back from disk. Refusals and write
 * failures are seen through the recorded boxes, and editor launches through m_editorRuns.
 */
#include "MainWindowFixture.h"

#include "document/DeckFile.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace PlatformTesting;

// Compared whole with each refusal box's nType, so a different icon, button or default-button flag
// fails the test.
constexpr unsigned kRefusalStyle = MB_OK | MB_ICONWARNING | MB_DEFBUTTON2;

// The last text runs past the end.
std::string DamagedDeck(const TempDir& dir, const std::string& name)
{
    // The ending is right, so this deck passes the name check and is refused only once it is read;
    // that is why its message must differ from kWrongFormatMessage.
    return DeckBuilder().Headings("a", "b").Items(5).WriteCutTo(dir.Path(name), 7);
}

TEST(Startup, CommandLineDeckOpensWithItsTitleAndRefreshesOnce)
{
    TempDir dir;
    const std::string path = WriteDeck(dir, "vocabulary.tq7", 12);
    TestMainDlg dlg;
    dlg.m_doc.m_strPath = path;
    ScopedMessageBoxHook boxes;
    RunMainWindow(dlg, [&] {
        // This waits until some timer has been set, then runs 150 ms more of events; m_timers must
        // then hold kTimerStartup exactly once, and HasTimer must show that it no longer runs.
        ASSERT_TRUE(WaitFor([&] { return !dlg.m_timers.empty(); }));
        ProcessEvents(150);  // no second refresh follows
        EXPECT_EQ(dlg.GetWindowText(), "vocabulary.tq7 - TQ7");
        EXPECT_EQ(dlg.GetClientRect(), (CRect{0, 0, 773, 255}));
        EXPECT_EQ(dlg.m_doc.m_nCount, 12);
        // This is the second heading that WriteDeck writes, so a match shows that the file's
        // contents were read, not just its name taken.
        EXPECT_EQ(dlg.m_doc.m_strHeadingB, "日本語");
        EXPECT_EQ(dlg.m_timers, (std::vector<int>{DrillEngine::kTimerStartup}));
        EXPECT_FALSE(dlg.HasTimer(DrillEngine::kTimerStartup));
    });
    EXPECT_TRUE(boxes.Requests().empty());
}

// One refused start: the file name to write, and whether the deck is written cut (DamagedDeck)
// rather than whole (WriteDeck).
struct RefusedCase {
    const char* name;
    bool damaged;
};

TEST(Startup, RefusedCommandLineDeckLeavesNoFile)
{
    // An upper-case ending and a .txt ending are refused by name and get the fixed wrong-format
    // text; damaged.tq7 has the right ending but broken contents and must get another, non-empty
    // text.
    const RefusedCase cases[] = {{"WORDS.TQ7", false}, {"words.txt", false}, {"damaged.tq7", true}};
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = c.damaged ? DamagedDeck(dir, c.name) : WriteDeck(dir, c.name, 3);
        TestMainDlg dlg;
        dlg.m_doc.m_strPath = path;
        ScopedMessageBoxHook boxes;
        // After a refusal the window stays as if no deck was given: plain title, empty path, zero
        // items.
        RunMainWindow(dlg, [&] {
            EXPECT_EQ(dlg.GetWindowText(), "TQ7");
            EXPECT_EQ(dlg.m_doc.m_strPath, "");
            EXPECT_EQ(dlg.m_doc.m_nCount, 0);
        });
        // A refusal gives exactly one box and sets no timer, since the start-up refresh is
        // expected only after a deck opens.
        ASSERT_EQ(boxes.Requests().size(), 1u);
        const auto& box = boxes.Requests()[0];
        if (c.damaged) {
            EXPECT_NE(box.strText, kWrongFormatMessage);
            EXPECT_FALSE(box.strText.empty());
        } else {
            // The trailing spaces belong to the expected text, because the comparison is exact.
            EXPECT_EQ(box.strText, "This file is different format.        ");
        }
        EXPECT_EQ(box.strCaption, "TQ7");
        EXPECT_EQ(box.nType, kRefusalStyle);
        EXPECT_TRUE(dlg.m_timers.empty());
    }
}

// A window with no deck has no text boxes; the first deck brings them, with
// its texts.
TEST(Startup, TheFirstDeckBringsTheTextBoxes)
{
    TempDir dir;
    const std::string path = WriteDeck(dir, "words.tq7", 5);
    TestMainDlg dlg;
    RunMainWindow(dlg, [&] {
        // With no deck, neither the entry box nor the position box exists as a window; dropping a
        // deck creates them, and A1 shows the first item's text.
        EXPECT_FALSE(dlg.EntryEdit(DrillEngine::kEditA1).IsWindow());
        EXPECT_FALSE(dlg.PositionEdit().IsWindow());
        DropFiles(dlg, {path});
        ASSERT_TRUE(dlg.EntryEdit(DrillEngine::kEditA1).IsWindow());
        EXPECT_EQ(dlg.EntryEdit(DrillEngine::kEditA1).GetWindowText(), "a1");
        EXPECT_TRUE(dlg.PositionEdit().IsWindowVisible());
    });
}

TEST(Startup, DropSavesTheOpenDeckAndOpensTheFirstDroppedFile)
{
    TempDir dir;
    const std::string first = WriteDeck(dir, "first.tq7", 10);
    const std::string second = WriteDeck(dir, "second.tq7", 20);
    const std::string third = WriteDeck(dir, "third.tq7", 30);
    TestMainDlg dlg;
    dlg.m_doc.m_strPath = first;
    RunMainWindow(dlg, [&] {
        // Two steps move the position away from what is stored, so the check after the drop proves
        // that the drop wrote the first deck's state.
        dlg.NextItem();
        dlg.NextItem();
        const int nPos = dlg.m_doc.m_main.nPos;
        ASSERT_NE(nPos, StoredMainPosition(first));
        // Of the two dropped files only the first opens; the item count of 20 tells it apart from
        // third.tq7.
        DropFiles(dlg, {second, third});
        EXPECT_EQ(StoredMainPosition(first), nPos);
        EXPECT_EQ(dlg.m_doc.m_strPath, second);
        EXPECT_EQ(dlg.m_doc.m_nCount, 20);
        EXPECT_EQ(dlg.GetWindowText(), "second.tq7 - TQ7");
    });
}

TEST(Startup, OpenCommandAsksForADeckWhileBusy)
{
    TempDir dir;
    const std::string first = WriteDeck(dir, "first.tq7", 10);
    const std::string second = WriteDeck(dir, "second.tq7", 4);
    TestMainDlg dlg;
    dlg.m_doc.m_strPath = first;
    int bBusyDuringDialog = 0;
    // The hook runs while the file dialog is up, so it records m_bBusy at that moment: 1 while
    // asking, and back to 0 once the open finishes.
    ScopedFileDialogHook files([&](const CFileDialog&) -> std::optional<std::string> {
        bBusyDuringDialog = dlg.m_bBusy;
        return second;
    });
    RunMainWindow(dlg, [&] {
        dlg.OnCommand(176);
        EXPECT_EQ(dlg.m_doc.m_strPath, second);
        EXPECT_EQ(dlg.GetWindowText(), "second.tq7 - TQ7");
        EXPECT_EQ(dlg.m_bBusy, 0);
    });
    EXPECT_EQ(bBusyDuringDialog, 1);
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_TRUE(files.Requests()[0].bOpen);
    // The open dialog offers only .tq7 files and adds no default extension.
    EXPECT_EQ(files.Requests()[0].strFilter, "tq7file(*.tq7)|*.tq7||");
    EXPECT_EQ(files.Requests()[0].strDefExt, "");
}

TEST(Startup, ExitAndTheCloseButtonWriteTheDrillState)
{
    // Both ways of closing must end the modal loop and leave the stepped position stored in the
    // file.
    for (bool bCloseButton : {false, true}) {
        SCOPED_TRACE(bCloseButton ? "close button" : "exit command");
        TempDir dir;
        const std::string path = WriteDeck(dir, "exit.tq7", 10);
        TestMainDlg dlg;
        dlg.m_doc.m_strPath = path;
        int nPos = 0;
        RunMainWindow(dlg, [&] {
            dlg.NextItem();
            nPos = dlg.m_doc.m_main.nPos;
            if (bCloseButton)
                CloseWindow(dlg);
            else
                dlg.OnCommand(178);
        });
        EXPECT_FALSE(dlg.IsModalRunning());
        EXPECT_EQ(StoredMainPosition(path), nPos);
    }
}

TEST(Startup, SessionEndWritesTheStateAndTheWindowStaysUsable)
{
    TempDir dir;
    const std::string path = WriteDeck(dir, "session.tq7", 10);
    TestMainDlg dlg;
    dlg.m_doc.m_strPath = path;
    RunMainWindow(dlg, [&] {
        dlg.NextItem();
        // Answering the session-end query writes the state but keeps the modal loop running and
        // the deck open, so stepping afterwards still works.
        EXPECT_TRUE(dlg.OnQueryEndSession());
        EXPECT_EQ(StoredMainPosition(path), dlg.m_doc.m_main.nPos);
        EXPECT_TRUE(dlg.IsModalRunning());
        dlg.NextItem();
        EXPECT_EQ(dlg.m_doc.m_strPath, path);
    });
}

TEST(Startup, FailedStateWriteIsReported)
{
    TempDir dir;
    const std::string path = WriteDeck(dir, "full.tq7", 10);
    TestMainDlg dlg;
    dlg.m_doc.m_strPath = path;
    ScopedMessageBoxHook boxes;
    RunMainWindow(dlg, [&] {
        dlg.NextItem();
        // The disk fills up under the open deck.
        std::filesystem::remove(path);
        // With the deck replaced by a link to /dev/full, every write of the state fails with no
        // space; CloseFile must report that in exactly one box captioned TQ7.
        std::filesystem::create_symlink("/dev/full", path);
        dlg.CloseFile();
    });
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].strCaption, "TQ7");
    EXPECT_FALSE(boxes.Requests()[0].strText.empty());
}

TEST(Startup, EditorRunsOnTheSavedDeckWithTheWindowBusy)
{
    TempDir dir;
    const std::string path = WriteDeck(dir, "edit.tq7", 10);
    TestMainDlg dlg;
    dlg.m_doc.m_strPath = path;
    RunMainWindow(dlg, [&] {
        dlg.NextItem();
        // Command 177 stores the position first, then runs the editor on that path with m_bBusy
        // and m_bEditorOpen set to 1 and the caption TQ7; both flags are back to 0 and the deck's
        // title is back once it returns.
        dlg.OnCommand(177);
        EXPECT_EQ(StoredMainPosition(path), dlg.m_doc.m_main.nPos);
        EXPECT_EQ(dlg.GetWindowText(), "edit.tq7 - TQ7");
        EXPECT_EQ(dlg.m_bBusy, 0);
        EXPECT_EQ(dlg.m_bEditorOpen, 0);
        // Command 138 leaves the deck, which the plain title shows; the second recorded editor run
        // is for a new file with no path.
        dlg.OnCommand(138);
        EXPECT_EQ(dlg.GetWindowText(), "TQ7");
    });
    ASSERT_EQ(dlg.m_editorRuns.size(), 2u);
    const auto& edit = dlg.m_editorRuns[0];
    EXPECT_EQ(edit.newFile, 0);
    EXPECT_EQ(edit.bBusy, 1);
    EXPECT_EQ(edit.bEditorOpen, 1);
    EXPECT_EQ(edit.caption, "TQ7");
    EXPECT_EQ(edit.path, path);
    EXPECT_EQ(dlg.m_editorRuns[1].newFile, 1);
    EXPECT_EQ(dlg.m_editorRuns[1].path, "");
}

TEST(Startup, EditWithoutAFileStartsANewDeck)
{
    TestMainDlg dlg;
    // With no deck open, the edit command starts the editor on a new deck instead of a file.
    RunMainWindow(dlg, [&] { dlg.OnCommand(177); });
    ASSERT_EQ(dlg.m_editorRuns.size(), 1u);
    EXPECT_EQ(dlg.m_editorRuns[0].newFile, 1);
}

}  // namespace
