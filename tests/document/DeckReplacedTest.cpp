// A deck replaced on disk while it is open: the in-place writes must leave
// the new file alone and say that the session's state is lost.
#include "DeckBuilder.h"
#include "TempDir.h"
#include "TestDocument.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Opening with in|out|trunc truncates the existing file and writes it again under the same
// directory entry, so the inode stays the same.
void WriteInPlace(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc) << bytes;
}

// The way `tq7deck import --force`, a sync folder or an editor replaces a file.
void RenameOver(const std::string& path, const std::string& bytes)
{
    // Writes a sibling file and renames it over the deck. The path now names a new inode.
    std::ofstream(path + ".new", std::ios::binary) << bytes;
    std::filesystem::rename(path + ".new", path);
}

// A copy from a backup: same name, same inode, other bytes, an older time.
void CopyBackInPlace(const std::string& path, const std::string& bytes)
{
    WriteInPlace(path, bytes);
    // Sets both the access and the modification time to one fixed past instant. The replaced file
    // then has neither a new inode nor a newer time, and its size can match as well.
    const timespec times[2] = {{978307200, 0}, {978307200, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Pairs the bytes of a replacing deck with the way they are put on disk.
struct Replacement {
    const char* name;
    std::string bytes;
    std::function<void(const std::string&, const std::string&)> replace;
};

// A loaded deck whose drill state changed everywhere the state save writes.
std::unique_ptr<DrillDocument> DrilledDeck(const std::string& path)
{
    DeckBuilder().Headings("en", "ja").Items(4).Item("five", "五", "", "", 1).WriteTo(path);
    auto doc = LoadedDocument(path);
    doc->m_set.m_bReverse = 1;
    doc->m_pBookmark[0] = 1;
    doc->m_bBookmarkDirty = 1;
    doc->m_bBookmarkListStale = 1;
    doc->m_bMainOrderDirty = 1;
    return doc;
}

} // namespace

TEST(DeckReplaced, TheStateSaveLeavesAReplacedDeckAsItIs)
{
    const Replacement replacements[] = {
        {"renamed over by a smaller deck", DeckBuilder().Items(2).Bytes(), RenameOver},
        {"renamed over by a deck of the same size", DeckBuilder().Headings("en", "ja").Items(5).Bytes(), RenameOver},
        {"rewritten in place with more items", DeckBuilder().Items(9).Bytes(), WriteInPlace},
        {"rewritten in place, same count, longer texts",
         DeckBuilder().Item("a much longer text", "b").Items(4).Bytes(), WriteInPlace},
        {"copied back in place, same count and size", DeckBuilder().Headings("EN", "JA").Items(5).Bytes(),
         CopyBackInPlace},
        {"cut short in place", DeckBuilder().Items(5).Bytes().substr(0, 300), WriteInPlace},
    };
    for (const Replacement& r : replacements) {
        SCOPED_TRACE(r.name);
        // Each replacement gets a fresh directory and a freshly drilled deck.
        TempDir dir;
        const std::string path = dir.Path("words.tq7");
        auto doc = DrilledDeck(path);
        r.replace(path, r.bytes);

        // The second argument is the saved random choice. The case that copies a backup in place
        // shows that a replaced deck is detected even with the same count, the same size and the
        // same inode.
        const DeckStatus status = WriteDrillState(*doc, 0);
        EXPECT_EQ(status.result, DeckResult::Replaced);
        EXPECT_EQ(status.message, "The drill state could not be saved: \"words.tq7\" was replaced by another file "
                                  "after it was opened; that file was left as it is, and the drill state of this "
                                  "session is lost.");
        EXPECT_FALSE(status.Ok()) << "the main window shows the message";
        // The editor's settings write refuses the replaced deck in the same way.
        EXPECT_EQ(WriteEditorSettings(*doc).result, DeckResult::Replaced);
        // The replacing bytes are still on disk, exactly as written.
        EXPECT_EQ(ReadFileBytes(path), r.bytes);
    }
}

TEST(DeckReplaced, OwnWritesKeepTheDeckKnown)
{
    TempDir dir;
    const std::string path = dir.Path("own.tq7");
    auto doc = DrilledDeck(path);
    ASSERT_TRUE(WriteDrillState(*doc, 0).Ok());
    doc->CopyToEdit();
    ASSERT_TRUE(WriteEditorSettings(*doc).Ok());
    doc->InsertItem(1, Item{ByteString("new"), ByteString("新"), {}, {}, 0});
    int whole = 1;
    // After its own full save, which replaces the file, the document keeps track of the new file.
    // A later drill-state write is therefore accepted rather than reported as Replaced.
    ASSERT_TRUE(SaveWholeDeck(*doc, whole).Ok()) << "the full save replaces the file itself";
    doc->m_bBookmarkDirty = 1;
    ASSERT_TRUE(WriteDrillState(*doc, 0).Ok());
    // The loaded and the in-memory descriptions are compared with their first path.size()
    // characters cut off.
    EXPECT_EQ(Describe(*LoadedDocument(path)).substr(path.size()), Describe(*doc).substr(path.size()));
}

TEST(DeckReplaced, AnUntouchedDeckIsStillWrittenAfterItWasReadAgain)
{
    TempDir dir;
    const std::string path = dir.Path("again.tq7");
    auto doc = DrilledDeck(path);
    const std::string bytes = ReadFileBytes(path);
    RenameOver(path, bytes);
    // The old document still refuses the file, even though the rename put back identical bytes.
    EXPECT_EQ(WriteDrillState(*doc, 0).result, DeckResult::Replaced);
    auto reread = LoadedDocument(path);
    reread->m_set.m_bReverse = 1;
    // A fresh load of the renamed file can be written again.
    ASSERT_TRUE(WriteDrillState(*reread, 0).Ok());
    // Offset 244 holds the reverse flag that was set on the re-read document.
    EXPECT_EQ(DeckBuilder::GetInt(ReadFileBytes(path), 244), 1);
}
