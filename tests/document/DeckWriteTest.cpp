/*
 * Tests the writes of a deck. SaveWholeDeck writes the whole file and folds the edit journal into
 * it. WriteDrillState rewrites the header, the cursors and only the areas marked changed.
 * WriteEditorSettings rewrites the editor's header values in place. ExpectedBytes rebuilds a full
 * deck with DeckBuilder, from the edit copies and the shuffle orders, so a full save can be
 * compared byte for byte. FailingSink makes the write fail after a given number of bytes.
 */
#include "DeckBuilder.h"
#include "FailingSink.h"
#include "TempDir.h"
#include "TestDocument.h"
#include "document/DeckLayout.h"

#include <filesystem>
#include <vector>

namespace {

Item NewItem(std::string a, std::string b, std::string sa = "", std::string sb = "", int bookmark = 0)
{
    return {ByteString(a), ByteString(b), ByteString(sa), ByteString(sb), bookmark};
}

// The builder's bytes for what `doc` holds after a full save: the layout
// written by an independent hand.
std::string ExpectedBytes(DrillDocument& doc)
{
    DeckBuilder b;
    b.Headings(doc.m_strEditHeadingA, doc.m_strEditHeadingB);
    for (int p = 1; p <= doc.m_nEditCount; ++p) {
        const ItemView v = doc.GetItem(p);
        b.Item(v.mainA.Str(), v.mainB.Str(), v.supportA.Str(), v.supportB.Str(), v.bookmark);
    }
    // Header values are taken through deck::HeaderField, not restated here. This comparison
    // therefore checks the layout, not where each value comes from.
    for (int k = 0; k < deck::kValueCount; ++k)
        b.Value(k, deck::HeaderField(doc, k, true));
    const ListCursor& m = doc.m_main;
    // Only the first RangeLength() entries of an order are written. max(0, ...) turns an empty
    // range (end before start) into no entries.
    b.MainOrder({m.pOrder.Data(), m.pOrder.Data() + std::max(0, m.RangeLength())});
    const ListCursor& bm = doc.m_bm;
    b.BookmarkCursor({bm.nSel, bm.nPos, bm.nStart, bm.nEnd, bm.nOrderPos});
    b.BookmarkOrder({bm.pOrder.Data(), bm.pOrder.Data() + std::max(0, bm.RangeLength())});
    return b.Bytes();
}

// A new deck with its items in the journal, as the editor makes it.
std::unique_ptr<DrillDocument> EditedDeck(const std::string& path)
{
    auto doc = NewDocument();
    doc->m_strPath = path;
    // A 100-byte heading fills its slot completely. Item 2 has an empty main A text.
    doc->m_strEditHeadingA = std::string(100, 'h');
    doc->m_strEditHeadingB = "答え";
    doc->InsertItem(1, NewItem("dog", "犬", "a dog barks", "", 1));
    doc->InsertItem(2, NewItem("", "空"));
    doc->InsertItem(3, NewItem("bird", "鳥", "", "とり", 1));
    doc->m_editSet.m_nDrillMode = 2;
    return doc;
}

std::vector<std::string> FilesIn(const TempDir& dir)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Root()))
        names.push_back(e.path().filename().string());
    return names;
}

} // namespace

TEST(DeckWrite, ANewEmptyDeckIs368Bytes)
{
    TempDir dir;
    auto doc = NewDocument();
    doc->m_strPath = dir.Path("new.tq7");
    int whole = 1;
    ASSERT_TRUE(SaveWholeDeck(*doc, whole).Ok());
    const std::string bytes = ReadFileBytes(doc->m_strPath);
    // An empty deck is header and cursor areas only: 368 bytes, the same as a builder given no
    // items.
    EXPECT_EQ(bytes.size(), 368u);
    EXPECT_EQ(bytes, DeckBuilder().Bytes());
}

TEST(DeckWrite, TheFullSaveLaysOutEveryByte)
{
    TempDir dir;
    auto doc = EditedDeck(dir.Path("animals.tq7"));
    int whole = 1;
    ASSERT_TRUE(SaveWholeDeck(*doc, whole).Ok());
    const std::string bytes = ReadFileBytes(doc->m_strPath);
    EXPECT_EQ(bytes, ExpectedBytes(*doc));

    const int n = 3;
    EXPECT_EQ(DeckBuilder::GetInt(bytes, 0), 100) << "a 100-byte heading fills its slot";
    // Heading A's 4-byte length and 100-byte slot end at 104, where heading B's length lies. "答え"
    // is 6 bytes in UTF-8.
    EXPECT_EQ(DeckBuilder::GetInt(bytes, 104), 6);
    EXPECT_EQ(DeckBuilder::GetInt(bytes, 208), n);
    EXPECT_EQ(DeckBuilder::GetInt(bytes, 236), 2) << "drill mode from the editor's copy";
    // The bookmark cursor follows the main order (4*n bytes) at 348. Its range end is the fourth
    // value, at +12.
    EXPECT_EQ(DeckBuilder::GetInt(bytes, 348 + 4 * n + 12), 2) << "bookmark range end";
    // Bookmark flags start at 368 + 8*n. Items 1 and 3 were bookmarked, item 2 was not.
    EXPECT_EQ(DeckBuilder::GetInt(bytes, 368 + 8 * n), 1);
    EXPECT_EQ(DeckBuilder::GetInt(bytes, 368 + 8 * n + 4), 0);
    EXPECT_EQ(DeckBuilder::GetInt(bytes, 368 + 8 * n + 8), 1);
    const std::size_t texts = 368 + 12 * n;
    // Each text is a 4-byte little-endian length followed by its bytes, with no terminator.
    EXPECT_EQ(bytes.substr(texts, 7), std::string("\3\0\0\0dog", 7));
    // The lengths add up as 4+3 for "dog", 4+3 for "犬" (3 bytes in UTF-8), 4+11 for "a dog barks"
    // and 4 for the empty support B text. Item 2's first text therefore starts 33 bytes after the
    // texts begin.
    const std::size_t second = texts + 7 + 7 + 15 + 4;  // "dog", "犬", "a dog barks", ""
    EXPECT_EQ(bytes.substr(second, 4), std::string(4, '\0')) << "an empty text is four zero bytes";
}

TEST(DeckWrite, TheFullSaveFoldsTheJournalAndReadsBackTheSame)
{
    TempDir dir;
    const std::string path = DeckBuilder().Headings("A", "B").Items(5).WriteTo(dir.Path("five.tq7"));
    auto doc = LoadedDocument(path);
    doc->CopyToEdit();
    // 5 items, minus item 2, plus one inserted at 1, minus item 5, leaves 4. WorkingList records
    // what the journal shows, for comparison after the fold.
    doc->DeleteItem(2);
    doc->InsertItem(1, NewItem("new", "新", "", "", 1));
    doc->DeleteItem(5);
    const std::string working = WorkingList(*doc);
    int whole = 0;
    ASSERT_TRUE(SaveWholeDeck(*doc, whole).Ok());
    EXPECT_EQ(doc->m_nInsCount + doc->m_nDelCount, 0);

    EXPECT_EQ(WorkingList(*doc), working);
    EXPECT_EQ(doc->m_nCount, 4);
    EXPECT_EQ(whole, 1) << "the range shrank below its end, so it covers the whole deck again";
    EXPECT_EQ(doc->m_main.nEnd, 4);
    EXPECT_EQ(doc->m_strTitle, "five.tq7");
    EXPECT_EQ(doc->m_strEditTitle, "five.tq7");
    auto reread = LoadedDocument(path);
    // The path is copied over before comparing, because Describe includes it.
    reread->m_strPath = doc->m_strPath;
    EXPECT_EQ(Describe(*reread), Describe(*doc));
    EXPECT_EQ(reread->m_pBookmark[0], 1);
    EXPECT_EQ(reread->m_bm.nEnd, 1);
}

TEST(DeckWrite, AFailedFullSaveLeavesTheOldDeckAndTheWorkingList)
{
    TempDir dir;
    const std::string path = DeckBuilder().Headings("A", "B").Items(4).WriteTo(dir.Path("keep.tq7"));
    const std::string old = ReadFileBytes(path);
    auto doc = LoadedDocument(path);
    doc->CopyToEdit();
    doc->InsertItem(2, NewItem("inserted", "挿入"));
    doc->DeleteItem(4);
    doc->m_bBookmarkListStale = 1;
    const std::string working = WorkingList(*doc);
    const std::string state = Describe(*doc);
    const std::size_t full = ExpectedBytes(*doc).size();
    // The limits cover: nothing written, part of the header, exactly the 368 header bytes, part of
    // the areas that follow, and one byte short of the whole deck.
    for (std::size_t limit : {std::size_t(0), std::size_t(100), std::size_t(368), std::size_t(500), full - 1}) {
        SCOPED_TRACE(limit);
        int whole = 1;
        const DeckStatus status = SaveWholeDeck(*doc, whole, FailingSink::FailAt(limit));
        EXPECT_EQ(status.result, DeckResult::WriteFailed);
        EXPECT_EQ(status.message, "The deck could not be saved: the data could not be written.");
        EXPECT_EQ(ReadFileBytes(path), old);
        EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"keep.tq7"}) << "no temporary file is left";
        EXPECT_EQ(Describe(*doc), state);
        EXPECT_EQ(WorkingList(*doc), working);
        EXPECT_EQ(doc->m_bBookmarkListStale, 1);
        EXPECT_EQ(whole, 1);
    }
    int whole = 1;
    // With the limit at the full size, every byte fits and the save succeeds.
    EXPECT_TRUE(SaveWholeDeck(*doc, whole, FailingSink::FailAt(full)).Ok());
    EXPECT_EQ(ReadFileBytes(path).size(), full);
}

TEST(DeckWrite, AFullSaveWhereNoFileCanBeMadeSaysWhy)
{
    TempDir dir;
    // The folder "gone" does not exist, so no file can be created there.
    auto doc = EditedDeck(dir.Path("gone/deck.tq7"));
    int whole = 1;
    const DeckStatus status = SaveWholeDeck(*doc, whole);
    EXPECT_EQ(status.result, DeckResult::WriteFailed);
    EXPECT_EQ(status.message, "The deck could not be saved: No such file or directory.");
    // A failed save keeps the three journal entries made by the editor.
    EXPECT_EQ(doc->m_nInsCount, 3);
}

// A deck kept elsewhere and linked into a folder: saving through the link
// writes the linked deck and leaves the link as it was.
TEST(DeckWrite, AFullSaveThroughALinkWritesTheLinkedDeck)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path("store"));
    const std::string real = DeckBuilder().Items(2).WriteTo(dir.Path("store/real.tq7"));
    // A chain of two links: outer.tq7 points to inner.tq7, which points to store/real.tq7. The
    // target is relative to the link's own folder.
    std::filesystem::create_symlink("store/real.tq7", dir.Path("inner.tq7"));
    std::filesystem::create_symlink("inner.tq7", dir.Path("outer.tq7"));
    auto doc = LoadedDocument(dir.Path("outer.tq7"));
    doc->CopyToEdit();
    doc->InsertItem(3, NewItem("three", "三"));
    int whole = 0;
    ASSERT_TRUE(SaveWholeDeck(*doc, whole).Ok());

    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("outer.tq7")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("inner.tq7")));
    EXPECT_EQ(DeckBuilder::GetInt(ReadFileBytes(real), 208), 3) << "the linked deck holds the new item";
    // The three entries are store, inner.tq7 and outer.tq7.
    EXPECT_EQ(FilesIn(dir).size(), 3u) << "no temporary file is left beside the link";
    doc->m_set.m_bReverse = 1;
    EXPECT_TRUE(WriteDrillState(*doc, 0).Ok()) << "the deck written is still the deck open";
}

TEST(DeckWrite, AFullSaveOntoALinkToSomethingNotAFileIsRefused)
{
    TempDir dir;
    // /dev/full is a device and folder.tq7 leads to a folder. Neither target is a regular file.
    std::filesystem::create_symlink("/dev/full", dir.Path("full.tq7"));
    std::filesystem::create_directory(dir.Path("folder"));
    std::filesystem::create_symlink("folder", dir.Path("folder.tq7"));
    for (const char* name : {"full.tq7", "folder.tq7"}) {
        SCOPED_TRACE(name);
        auto doc = EditedDeck(dir.Path(name));
        int whole = 1;
        const DeckStatus status = SaveWholeDeck(*doc, whole);
        EXPECT_EQ(status.result, DeckResult::WriteFailed);
        EXPECT_EQ(status.message, "The deck could not be saved: it is not a regular file.");
        EXPECT_TRUE(std::filesystem::is_symlink(dir.Path(name)));
        EXPECT_EQ(doc->m_nInsCount, 3);
    }
    // The three entries are full.tq7, folder and folder.tq7, so nothing was created.
    EXPECT_EQ(FilesIn(dir).size(), 3u);
}

TEST(DeckWrite, DrillStateRewritesHeaderCursorsAndChangedAreasOnly)
{
    TempDir dir;
    const std::string path =
        DeckBuilder().Items(5).Item("six", "6", "", "", 1).MainOrder({5, 4, 3, 2, 1, 6}).WriteTo(dir.Path("s.tq7"));
    const std::string old = ReadFileBytes(path);
    auto doc = LoadedDocument(path);
    doc->m_set.m_bReverse = 1;
    // This change sets no main-order dirty flag, so the saved main order keeps its old bytes.
    doc->m_main.pOrder[0] = 6;  // not marked as changed: must not be written
    doc->m_main.pOrder[5] = 5;
    doc->m_pBookmark[2] = 1;
    // A stale bookmark list makes the write rebuild the bookmark order and reset the bookmark
    // range to 1 to 2. Two bookmarks exist once item 3 is marked beside item 6.
    doc->m_bBookmarkListStale = 1;
    doc->m_bBookmarkDirty = 1;
    ASSERT_TRUE(WriteDrillState(*doc, 0).Ok());

    const std::string now = ReadFileBytes(path);
    const int n = 6;
    ASSERT_EQ(now.size(), old.size());
    EXPECT_EQ(DeckBuilder::GetInt(now, 244), 1) << "the settings are rewritten";
    EXPECT_EQ(now.substr(348, 4 * n), old.substr(348, 4 * n)) << "the main order keeps its bytes";
    EXPECT_EQ(DeckBuilder::GetInt(now, 348 + 4 * n + 8), 1);
    EXPECT_EQ(DeckBuilder::GetInt(now, 348 + 4 * n + 12), 2) << "the bookmark range is reset to all bookmarks";
    // The bookmark order follows the bookmark cursor's five values, at 368 + 4*n.
    const int first = DeckBuilder::GetInt(now, 368 + 4 * n);
    const int second = DeckBuilder::GetInt(now, 368 + 4 * n + 4);
    EXPECT_EQ(first + second, 3) << "the new bookmark order is a permutation of 1, 2";
    // Item 3's bookmark flag is the third flag after 368 + 8*n.
    EXPECT_EQ(DeckBuilder::GetInt(now, 368 + 8 * n + 8), 1);
    EXPECT_EQ(now.substr(368 + 12 * n), old.substr(368 + 12 * n)) << "texts are never written";
    // A successful write clears the dirty flags it has served.
    EXPECT_EQ(doc->m_bBookmarkDirty, 0);
    EXPECT_EQ(doc->m_bBmOrderDirty, 0);
}

TEST(DeckWrite, DrillStateStoresTheUsersOwnRandomChoice)
{
    TempDir dir;
    const std::string path = DeckBuilder().Items(2).WriteTo(dir.Path("r.tq7"));
    auto doc = LoadedDocument(path);
    for (int saved : {1, 0}) {
        // The live flag is set to the opposite value first, to show that the stored value and the
        // live one both come from the argument.
        doc->m_set.m_bRandom = 1 - saved;
        ASSERT_TRUE(WriteDrillState(*doc, saved).Ok());
        EXPECT_EQ(DeckBuilder::GetInt(ReadFileBytes(path), 240), saved);
        EXPECT_EQ(doc->m_set.m_bRandom, saved);
    }
}

TEST(DeckWrite, InPlaceWritesNeverCreateAFile)
{
    TempDir dir;
    auto doc = DocumentWithItems(3);
    doc->m_strPath = dir.Path("vanished.tq7");
    EXPECT_EQ(WriteDrillState(*doc, 0).result, DeckResult::Missing);
    EXPECT_EQ(WriteEditorSettings(*doc).result, DeckResult::Missing);
    EXPECT_FALSE(std::filesystem::exists(doc->m_strPath));
    // With an empty path there is nothing to write, and the call still reports Ok.
    doc->m_strPath.clear();
    EXPECT_TRUE(WriteDrillState(*doc, 0).Ok());
}

TEST(DeckWrite, TheSettingsWriteKeepsCountMainRangeAndShufflePosition)
{
    TempDir dir;
    const std::string path =
        DeckBuilder().Items(6).Value(1, 2).Value(2, 3).Value(3, 2).Value(4, 5).Value(33, 2).WriteTo(dir.Path("e.tq7"));
    const std::string old = ReadFileBytes(path);
    auto doc = LoadedDocument(path);
    doc->CopyToEdit();
    // The count, the main cursor and the edit headings are all changed, so the checks can show
    // which of them the write ignores.
    doc->m_nEditCount = 9;
    doc->m_main = {};
    doc->m_main.nOrderPos = 7;
    doc->m_strEditHeadingA = "Front";
    doc->m_editSet.m_nDrillMode = 3;
    doc->m_editSet.m_bSelectionMode = 1;
    doc->m_set.m_bSolid = 1;
    ASSERT_TRUE(WriteEditorSettings(*doc).Ok());

    const std::string now = ReadFileBytes(path);
    // The 20 bytes from 208 (the count and what follows it) and the 4 bytes at 340 keep their old
    // values, even though m_nEditCount and m_main changed.
    EXPECT_EQ(now.substr(208, 20), old.substr(208, 20));
    EXPECT_EQ(now.substr(340, 4), old.substr(340, 4));
    EXPECT_EQ(DeckBuilder::GetInt(now, 0), 5);
    EXPECT_EQ(now.substr(4, 5), "Front");
    EXPECT_EQ(DeckBuilder::GetInt(now, 236), 3);
    // Offset 300 takes m_bSolid from m_set. Offset 344 takes the selection mode from m_editSet.
    EXPECT_EQ(DeckBuilder::GetInt(now, 300), 1) << "no editor copy: the main window's value";
    EXPECT_EQ(DeckBuilder::GetInt(now, 344), 1);
    // Nothing from 348 on is written: neither the orders, nor the flags, nor the texts.
    EXPECT_EQ(now.substr(348), old.substr(348));
}
