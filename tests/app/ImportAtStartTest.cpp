// tq7 --import: the dialogs it asks, the deck it writes and what it opens,
// with the modal windows answered by the platform's hooks.
#include "app/ImportAtStart.h"

#include "DeckBuilder.h"
#include "TempDir.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include "document/DeckFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The importer the build names as TQ7DECK_PATH; each test hands it to ImportAtStart, except the
// call that names a missing importer to see the error.
const std::string kImporter = TQ7DECK_PATH;

// Binary mode writes the tabs, newlines and other bytes exactly as given, and opening the stream
// for output replaces any file already there.
void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Returns -1 when ReadDeck gives no image, so an unreadable or missing deck never counts as an
// empty one; otherwise it returns how many items the installed deck holds, such as 3 for three
// tab-separated lines.
int ItemCount(const std::string& deck)
{
    DeckStatus status;
    DeckImagePtr image = ReadDeck(deck, status);
    if (!image)
        return -1;
    DrillDocument doc;
    doc.AllocateArrays();
    doc.Reset();
    InstallDeck(doc, std::move(image));
    return doc.m_nCount;
}

TEST(ImportAtStart, ProposesTheInputsNameWithTq7AndOpensTheDeckMade)
{
    TempDir dir;
    Write(dir.Path("words.kvtml"), std::string("<?xml version=\"1.0\"?><kvtml version=\"2.0\"><identifiers>") +
                                       "<identifier id=\"0\"/><identifier id=\"1\"/></identifiers><entries>"
                                       "<entry id=\"0\"><translation id=\"0\"><text>a</text></translation>"
                                       "</entry></entries></kvtml>");
    std::string proposed;
    // Records the name the save dialog proposes and accepts it unchanged, so the deck is written
    // exactly where it was proposed.
    ScopedFileDialogHook files([&](const CFileDialog& dialog) -> std::optional<std::string> {
        proposed = dialog.FileName();
        return dialog.FileName();
    });
    // A box hook built with no answer only records; this import must show no message at all.
    ScopedMessageBoxHook boxes;
    EXPECT_EQ(ImportAtStart(dir.Path("words.kvtml"), kImporter), dir.Path("words.tq7"));
    EXPECT_EQ(proposed, dir.Path("words.tq7"));
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_FALSE(files.Requests()[0].bOpen);
    EXPECT_EQ(files.Requests()[0].strFilter, "tq7file(*.tq7)|*.tq7||");
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(ItemCount(dir.Path("words.tq7")), 1);
}

// A name given relative to where the program started: the save dialog
// proposes the deck beside the input, by its full path.
TEST(ImportAtStart, ARelativeInputIsProposedInItsOwnFolder)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path("w"));
    Write(dir.Path("w/words.tsv"), "a\tb\n");
    const std::filesystem::path started = std::filesystem::current_path();
    // Moving into the temporary root makes "w/words.tsv" resolve beside it; the old directory is
    // restored before the checks so later tests start where they expect.
    std::filesystem::current_path(dir.Root());
    std::string proposed;
    ScopedFileDialogHook files([&](const CFileDialog& dialog) -> std::optional<std::string> {
        proposed = dialog.FileName();
        // Cancelling the save leaves nothing written; only the proposed name is of interest here.
        return std::nullopt;
    });
    ImportAtStart("w/words.tsv", kImporter);
    std::filesystem::current_path(started);
    // Compared as paths, element by element, rather than as strings of the same spelling.
    EXPECT_EQ(std::filesystem::path(proposed), std::filesystem::path(dir.Path("w/words.tq7")));
}

TEST(ImportAtStart, WithoutAFileAsksForOneFirst)
{
    TempDir dir;
    Write(dir.Path("table"), "a\tb\nc\td\n");
    ScopedFileDialogHook files([&](const CFileDialog& dialog) -> std::optional<std::string> {
        // One hook answers both dialogs: the open dialog gets the table, and the save dialog gets
        // the deck name.
        return dialog.IsOpenDialog() ? dir.Path("table") : dir.Path("chosen.tq7");
    });
    EXPECT_EQ(ImportAtStart("", kImporter), dir.Path("chosen.tq7"));
    ASSERT_EQ(files.Requests().size(), 2u);
    EXPECT_TRUE(files.Requests()[0].bOpen);
    // The two tab-separated lines of the table become two items.
    EXPECT_EQ(ItemCount(dir.Path("chosen.tq7")), 2);
}

TEST(ImportAtStart, ARefusedInputShowsTheImportersLineAndOpensNothing)
{
    TempDir dir;
    Write(dir.Path("broken.apkg"), "PK\x03\x04 not really");
    // A hook built from a path gives that path to every file dialog it answers.
    ScopedFileDialogHook files(dir.Path("broken.tq7"));
    ScopedMessageBoxHook boxes;
    EXPECT_EQ(ImportAtStart(dir.Path("broken.apkg"), kImporter), "");
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].strCaption, "TQ7");
    // The message is the input's path followed by what the importer reported.
    EXPECT_EQ(boxes.Requests()[0].strText, dir.Path("broken.apkg") + ": not a readable zip: Not a zip archive");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("broken.tq7")));
}

// A deck made earlier under the chosen name is replaced: the save dialog
// asked already. An importer that cannot run is said as such.
TEST(ImportAtStart, ReplacesTheChosenDeckAndSaysWhenTheImporterIsMissing)
{
    TempDir dir;
    Write(dir.Path("w.tsv"), "a\tb\nc\td\ne\tf\n");
    // The old file is not a deck, so a count of 3 afterwards shows that it was replaced and not
    // read.
    Write(dir.Path("w.tq7"), "an older deck");
    ScopedFileDialogHook files(dir.Path("w.tq7"));
    ScopedMessageBoxHook boxes;
    EXPECT_EQ(ImportAtStart(dir.Path("w.tsv"), kImporter), dir.Path("w.tq7"));
    EXPECT_EQ(ItemCount(dir.Path("w.tq7")), 3);
    // The first call showed no box, so the single recorded box belongs to this call with the
    // missing importer.
    EXPECT_EQ(ImportAtStart(dir.Path("w.tsv"), dir.Path("no-such-importer")), "");
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].strText,
              "cannot run the importer " + dir.Path("no-such-importer") + ": No such file or directory");
}

TEST(ImportAtStart, CancellingEitherDialogMakesNothing)
{
    TempDir dir;
    Write(dir.Path("w.csv"), "a,b\n");
    ScopedFileDialogHook files("");
    ScopedMessageBoxHook boxes;
    EXPECT_EQ(ImportAtStart(dir.Path("w.csv"), kImporter), "");
    // With no input, the open dialog comes first, and cancelling it ends the call.
    EXPECT_EQ(ImportAtStart("", kImporter), "");
    EXPECT_TRUE(boxes.Requests().empty());
    // Only w.csv remains in the folder, so neither call wrote a deck or any other file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()), {}), 1);
}

} // namespace
