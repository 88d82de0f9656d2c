/*
 * Tests reading decks from disk. DeckBuilder writes a file into a TempDir, and ReadDeck (through
 * Read) turns it into a DeckImagePtr and fills a DeckStatus. InstallDeck or InstallDeckForEdit
 * then moves that image into a DrillDocument. The cases check where header values, cursors,
 * shuffle orders, bookmark flags and texts land; how NULs and very long texts are read; when
 * progress is reported; and which decks are refused, by name, by file type or by damage. A last
 * case checks that BackgroundDeckRead on its own thread gives the same result as the plain read.
 */
#include "DeckBuilder.h"
#include "TempDir.h"
#include "TestDocument.h"

#include "document/BackgroundDeckRead.h"

#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace {

// Wraps ReadDeck with an empty progress callback by default, so most tests can leave it out.
DeckImagePtr Read(const std::string& path, DeckStatus& status, const LoadProgress& progress = {})
{
    return ReadDeck(path, status, progress);
}

} // namespace

// Builder values 1 to 4 and 33 come back as the main cursor's nSel, nPos, nStart, nEnd and
// nOrderPos (2, 3, 2, 3, 1). The main order {3, 2} covers that two-item range.
TEST(DeckRead, PutsEveryValueWhereTheLayoutSays)
{
    TempDir dir;
    const std::string path = DeckBuilder()
                                 .Headings("English", "日本語")
                                 .Item("dog", "犬", "a dog barks", "", 1)
                                 .Item("cat", "猫")
                                 .Item("bird", "鳥", "", "とり", 1)
                                 .Value(1, 2).Value(2, 3).Value(3, 2).Value(4, 3).Value(33, 1)
                                 .MainOrder({3, 2})
                                 .Value(6, 2).Value(7, 3).Value(8, 1).Value(10, 2).Value(11, 1)
                                 .Value(23, 1).Value(31, 1).Value(34, 1).Value(21, 1)
                                 .BookmarkCursor({2, 2, 1, 2, 1})
                                 .BookmarkOrder({2, 1})
                                 .WriteTo(dir.Path("birds.tq7"));
    auto doc = NewDocument();
    DeckStatus status;
    DeckImagePtr image = Read(path, status);
    ASSERT_TRUE(image) << status.message;
    // InstallDeck consumes the image and returns the saved random and one-by-one choices; they are
    // checked beside the live settings.
    const DrillHandOff handOff = InstallDeck(*doc, std::move(image));

    EXPECT_EQ(doc->m_strHeadingA, "English");
    EXPECT_EQ(doc->m_strHeadingB, "日本語");
    EXPECT_EQ(doc->m_nCount, 3);
    const ListCursor& m = doc->m_main;
    EXPECT_EQ((std::vector<int>{m.nSel, m.nPos, m.nStart, m.nEnd, m.nOrderPos}), (std::vector<int>{2, 3, 2, 3, 1}));
    EXPECT_EQ((std::vector<int>{m.pOrder[0], m.pOrder[1]}), (std::vector<int>{3, 2}));
    const ListCursor& b = doc->m_bm;
    EXPECT_EQ((std::vector<int>{b.nSel, b.nPos, b.nStart, b.nEnd, b.nOrderPos}), (std::vector<int>{2, 2, 1, 2, 1}));
    EXPECT_EQ((std::vector<int>{b.pOrder[0], b.pOrder[1]}), (std::vector<int>{2, 1}));
    const DrillSettings& s = doc->m_set;
    EXPECT_EQ(s.m_nQuestionSide, 2);
    EXPECT_EQ(s.m_nDrillMode, 3);
    EXPECT_EQ(s.m_bRandom, 1);
    EXPECT_EQ(s.m_nPageSize, 2);
    EXPECT_EQ(s.m_bOneByOne, 1);
    EXPECT_EQ(s.m_bSolid, 1);
    EXPECT_EQ(s.m_bLinePareA, 1);
    EXPECT_EQ(s.m_bSelectionMode, 1);
    EXPECT_EQ(s.m_bAutoSupportA, 1);
    EXPECT_EQ(handOff.bRandomSaved, 1);
    EXPECT_EQ(handOff.bOneByOneSaved, 1);
    // Each item has two texts per side: its main text at 2*i and its support text at 2*i+1,
    // counting i from 0. So "cat" (item 2) sits at 2, the support text of item 1 at 1, and the
    // support B text of item 3 at 5.
    EXPECT_EQ(doc->m_pSideA[2].View(), "cat");
    EXPECT_EQ(doc->m_pSideB[2].View(), "猫");
    EXPECT_EQ(doc->m_pSideA[1].View(), "a dog barks");
    EXPECT_EQ(doc->m_pSideB[5].View(), "とり");
    // One bookmark flag per item, counted from 0. Items 1 and 3 were built with flag 1.
    EXPECT_EQ((std::vector<int>{doc->m_pBookmark[0], doc->m_pBookmark[1], doc->m_pBookmark[2]}),
              (std::vector<int>{1, 0, 1}));
}

TEST(DeckRead, TheEditorReadsIntoItsOwnCopies)
{
    TempDir dir;
    const std::string path = DeckBuilder()
                                 .Headings("Q", "A")
                                 .Items(4)
                                 .Value(7, 2).Value(23, 1).Value(34, 1)
                                 .WriteTo(dir.Path("quiz.tq7"));
    // The main window first holds 9 items and drill mode 3, so the checks can show that the editor
    // install leaves these values alone.
    auto doc = DocumentWithItems(9);
    doc->m_set.m_nDrillMode = 3;
    DeckStatus status;
    // The editor install fills the edit title (the file name), the edit headings, the edit count
    // and m_editSet. m_strHeadingA and m_nCount stay as they were.
    InstallDeckForEdit(*doc, Read(path, status), path);
    EXPECT_EQ(doc->m_strEditTitle, "quiz.tq7");
    EXPECT_EQ(doc->m_strEditHeadingA, "Q");
    EXPECT_EQ(doc->m_strHeadingA, "");
    EXPECT_EQ(doc->m_nEditCount, 4);
    EXPECT_EQ(doc->m_nCount, 9) << "the main window's count is its own";
    EXPECT_EQ(doc->m_editSet.m_nDrillMode, 2);
    EXPECT_EQ(doc->m_set.m_nDrillMode, 3);
    EXPECT_EQ(doc->m_editSet.m_bSelectionMode, 1);
    // A setting without an editor copy lands in m_set even on the editor path.
    EXPECT_EQ(doc->m_set.m_bSolid, 1) << "no editor copy: the main window's field";
    EXPECT_EQ(doc->m_main.nEnd, 4);
    // Items(n) names its texts by position ("a4", "b4"). GetItem(4) already reads the newly
    // installed deck.
    EXPECT_EQ(doc->GetItem(4).mainB.View(), "b4");
}

// Main A "ab\0cd" keeps only "ab", and an empty main B reads as Empty(). Support A "\0x" starts
// with its NUL, so it is empty too.
TEST(DeckRead, TextsEndAtANulAndEmptyTextsAreEmpty)
{
    TempDir dir;
    const std::string path =
        DeckBuilder().Item(std::string("ab\0cd", 5), "", std::string("\0x", 2)).WriteTo(dir.Path("nul.tq7"));
    auto doc = LoadedDocument(path);
    EXPECT_EQ(doc->m_pSideA[0].View(), "ab");
    EXPECT_TRUE(doc->m_pSideB[0].Empty());
    EXPECT_TRUE(doc->m_pSideA[1].Empty());
}

TEST(DeckRead, TextsEndAtTheirFirstNulWhereverItFalls)
{
    // Every length across two words, a NUL at every place or none; each text
    // is followed by a length field full of zero bytes that must not count.
    std::vector<std::string> texts;
    // Lengths 1 to 20, each with a NUL at positions 0 to length-1 or with none (nul == length).
    // That gives 2 + 3 + ... + 21 = 230 texts.
    for (std::size_t length = 1; length <= 20; ++length)
        for (std::size_t nul = 0; nul <= length; ++nul) {
            std::string text(length, 'x');
            if (nul < length)
                text[nul] = '\0';
            texts.push_back(text);
        }
    DeckBuilder builder;
    // Each text goes in as both main A and support A, so both slots are checked against the same
    // kept prefix.
    for (const std::string& text : texts)
        builder.Item(text, "b", text);
    TempDir dir;
    auto doc = LoadedDocument(builder.WriteTo(dir.Path("nuls.tq7")));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "length " << texts[i].size() << ", text " << i);
        // find returns npos when the text has no NUL, and substr then keeps the whole text.
        const std::string kept = texts[i].substr(0, texts[i].find('\0'));
        EXPECT_EQ(doc->m_pSideA[2 * i].View(), kept);
        EXPECT_EQ(doc->m_pSideA[2 * i + 1].View(), kept);
        EXPECT_EQ(doc->m_pSideB[2 * i].View(), "b");
    }
}

TEST(DeckRead, LongTextsAndTextsAcrossReadChunksComeBackWhole)
{
    // Short texts beside ones too long to keep their length in the text
    // itself, and one larger than a read chunk, among enough items to cross
    // many chunks.
    const std::string edge(65535, 'e'), over(65536, 'o'), huge(300000, 'h');
    std::string cut(70000, 'c');
    cut[66000] = '\0';
    DeckBuilder builder;
    // The long item sits at position 20000 (counted from 0) and the second one at 40001, giving
    // 40002 items. edge, over, huge and cut fill main A, main B, support A and support B.
    builder.Items(20000).Item(edge, over, huge, cut).Items(20000).Item("z", huge, "", over);
    TempDir dir;
    auto doc = LoadedDocument(builder.WriteTo(dir.Path("long.tq7")));
    ASSERT_EQ(doc->m_nCount, 40002);
    const int n = 20000;
    EXPECT_EQ(doc->m_pSideA[2 * n].View(), edge);
    EXPECT_EQ(doc->m_pSideB[2 * n].View(), over);
    EXPECT_EQ(doc->m_pSideA[2 * n + 1].View(), huge);
    // Only the first 66000 bytes of cut survive, because byte 66000 is its NUL.
    EXPECT_EQ(doc->m_pSideB[2 * n + 1].View(), cut.substr(0, 66000));
    EXPECT_EQ(doc->m_pSideB[2 * 40001].View(), huge);
    EXPECT_EQ(doc->m_pSideB[2 * 40001 + 1].View(), over);
    // Items(n) numbers by position in the whole deck, so the second batch continues at "a20002"
    // (index 20001). Its support texts are empty.
    for (int i : {0, 9999, 19999, 20001, 30000, 40000}) {
        EXPECT_EQ(doc->m_pSideA[2 * i].View(), "a" + std::to_string(i + 1));
        EXPECT_EQ(doc->m_pSideB[2 * i].View(), "b" + std::to_string(i + 1));
        EXPECT_TRUE(doc->m_pSideA[2 * i + 1].Empty());
    }
}

TEST(DeckRead, AnEmptyDeckHasEmptyRanges)
{
    TempDir dir;
    auto doc = LoadedDocument(DeckBuilder().Headings("A", "B").WriteTo(dir.Path("empty.tq7")));
    EXPECT_EQ(doc->m_nCount, 0);
    // With no items, the range reads as start 1 and end 0: the end lies before the start, so the
    // range holds nothing.
    EXPECT_EQ(doc->m_main.nStart, 1);
    EXPECT_EQ(doc->m_main.nEnd, 0);
    EXPECT_EQ(doc->m_bm.nEnd, 0);
}

TEST(DeckRead, ShowsProgressOnlyForTenThousandItemsOrMore)
{
    TempDir dir;
    for (int n : {9999, 10000}) {
        SCOPED_TRACE(n);
        // Each pass writes big.tq7 again, over the deck of the previous pass.
        const std::string path = DeckBuilder().Items(n).WriteTo(dir.Path("big.tq7"));
        std::vector<int> calls;
        DeckStatus status;
        // The callback receives the index of the item being read and the total count. 9999 items
        // give no calls; 10000 items give calls at 0, 75, ..., 9975.
        ASSERT_TRUE(Read(path, status, [&](int i, int count) {
            EXPECT_EQ(count, n);
            calls.push_back(i);
        }));
        if (n == 9999) {
            EXPECT_TRUE(calls.empty());
        } else {
            ASSERT_EQ(calls.size(), 134u);  // every 75th item: 10000 / 133 = 75.2
            EXPECT_EQ(calls[0], 0);
            EXPECT_EQ(calls[1], 75);
            EXPECT_EQ(calls.back(), 9975);
        }
    }
}

TEST(DeckRead, RefusesOtherNamesAndWhatCannotBeOpened)
{
    TempDir dir;
    struct Case {
        std::string path;
        DeckResult result;
        std::string message;
    };
    std::filesystem::create_directory(dir.Path("folder.tq7"));
    ASSERT_EQ(mkfifo(dir.Path("pipe.tq7").c_str(), 0600), 0);
    // The deck itself is valid, so only its upper-case extension can cause the refusal in the
    // first case.
    DeckBuilder().Items(1).WriteTo(dir.Path("WORDS.TQ7"));
    // The name is checked before the file is opened: both WORDS.TQ7 and words.tq are WrongName,
    // and the first case's message keeps its trailing spaces. A missing file gives the system's
    // error text. A folder and a named pipe are both refused as not being deck files.
    const Case cases[] = {
        {dir.Path("WORDS.TQ7"), DeckResult::WrongName, "This file is different format.        "},
        {dir.Path("words.tq"), DeckResult::WrongName, "This file is different format.        "},
        {dir.Path("missing.tq7"), DeckResult::CannotOpen,
         "This file could not be opened: No such file or directory."},
        {dir.Path("folder.tq7"), DeckResult::CannotOpen, "This is not a deck file but a folder, a pipe or a device."},
        {dir.Path("pipe.tq7"), DeckResult::CannotOpen, "This is not a deck file but a folder, a pipe or a device."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        DeckStatus status;
        EXPECT_FALSE(Read(c.path, status));
        EXPECT_EQ(status.result, c.result);
        EXPECT_EQ(status.message, c.message);
    }
}

// Each deck in tests/data/broken breaks one thing of an otherwise good deck.
TEST(DeckRead, RefusesDamagedDecksWithAReasonAndChangesNothing)
{
    // TQ7_TEST_DATA is the folder of prepared test decks that the build supplies.
    const std::string data = TQ7_TEST_DATA;
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"empty-file", "it ends inside the header"},
        {"truncated-header", "it ends inside the header"},
        {"heading-length-101", "heading A is 101 bytes long (at most 100)"},
        {"heading-length-negative", "heading B is -1 bytes long (at most 100)"},
        {"count-negative", "it claims -1 items (at most 1000000)"},
        {"count-too-large", "it claims 1000001 items (at most 1000000)"},
        {"truncated-flags", "it ends before the bookmark flags of its 3 items"},
        {"range-beyond-count", "the main range 1 to 5 does not fit its 3 items"},
        {"range-reversed", "the main range 3 to 2 does not fit its 3 items"},
        {"cursor-outside-deck", "the main cursor lies outside the deck's 3 items"},
        {"shuffle-position-outside-range", "the main shuffle position 3 lies outside its range"},
        {"page-size-4", "the setting \"page size\" holds 4"},
        {"switch-holds-2", "the setting \"sides exchanged\" holds 2"},
        {"main-order-outside-deck", "the main shuffle order names an item outside the deck"},
        {"bookmark-range-beyond-bookmarks", "the bookmark range 1 to 2 does not fit its 1 items"},
        {"bookmark-order-outside-bookmarks", "the bookmark shuffle order names an item outside the bookmarks"},
        {"truncated-texts", "the texts of item 3 end early"},
        {"text-length-negative", "the texts of item 1 end early"},
        {"text-length-beyond-file", "the texts of item 1 end early"},
    };
    // A good deck is loaded first, and Describe takes a snapshot of it. The failed reads that
    // follow must not touch this document.
    auto doc = LoadedDocument(data + "/good-three-items.tq7");
    const std::string before = Describe(*doc);
    ASSERT_EQ(doc->m_nCount, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeckStatus status;
        // Every case is Damaged, and its message is "This file is damaged: " followed by the
        // reason and a period.
        EXPECT_FALSE(Read(data + "/broken/" + c.name + ".tq7", status));
        EXPECT_EQ(status.result, DeckResult::Damaged);
        EXPECT_EQ(status.message, std::string("This file is damaged: ") + c.reason + ".");
    }
    EXPECT_EQ(Describe(*doc), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data + "/broken"), {}), std::size(cases))
        << "every broken deck has its case";
}

// The read on a thread of its own gives what the plain read gives, success
// or refusal, and may be dropped unread.
TEST(DeckRead, OnAThreadOfItsOwnGivesWhatThePlainReadGives)
{
    TempDir dir;
    const std::string good = DeckBuilder().Headings("A", "B").Items(20000).WriteTo(dir.Path("big.tq7"));
    const std::string damaged = std::string(TQ7_TEST_DATA) + "/broken/truncated-texts.tq7";
    for (const std::string& path : {good, damaged, dir.Path("missing.tq7")}) {
        SCOPED_TRACE(path);
        DeckStatus plainStatus, threadStatus;
        // The same path is read twice, first plainly and then on the thread, and the two results
        // are compared.
        DeckImagePtr plain = Read(path, plainStatus);
        BackgroundDeckRead read(path);
        DeckImagePtr image = read.Take(threadStatus);
        EXPECT_EQ(image != nullptr, plain != nullptr);
        EXPECT_EQ(threadStatus.result, plainStatus.result);
        EXPECT_EQ(threadStatus.message, plainStatus.message);
        // A refusal carries no image, so only its result and message can be compared.
        if (!image)
            continue;
        auto a = NewDocument(), b = NewDocument();
        InstallDeck(*a, std::move(plain));
        InstallDeck(*b, std::move(image));
        EXPECT_EQ(b->m_nCount, 20000);
        EXPECT_EQ(b->m_pSideA[2 * 19999].View(), a->m_pSideA[2 * 19999].View());
    }
    // Built and then destroyed at scope end without a call to Take.
    BackgroundDeckRead dropped(good);
}
