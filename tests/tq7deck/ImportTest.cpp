/*
 * Tests import from tables. kImportCases lists input names, bytes, options and the items each
 * input must yield, covering quoting, line breaks, byte-order marks, header lines that begin with
 * '#', column names and encodings. The main test imports each case into a fresh folder and
 * compares what ReadBack returns. Another test opens a new deck through ReadDeck and InstallDeck
 * into a DrillDocument to check its headings, ranges and defaults. Others check that two decks
 * from one table differ in bytes, the size limits at their edges, the note for extra columns, and
 * --force.
 */
#include "ToolRun.h"

#include "DeckBuilder.h"
#include "TempDir.h"

#include "document/DeckFile.h"

#include <gtest/gtest.h>

namespace {

struct ImportCase {
    const char* name;
    const char* file;  // the input's name, which suggests the format
    std::string bytes;
    std::vector<std::string> options;
    std::vector<ItemTexts> expected;
};

// The UTF-8 byte-order mark; import skips it at the start of the input.
const std::string kBom = "\xEF\xBB\xBF";

// A text of n lines "l", each but the last ended by `end`.
std::string Lines(int n, const std::string& end)
{
    // Lines(3, "\r") gives "l\rl\rl", and Lines(1, any end) gives "l".
    std::string text = "l";
    for (int i = 1; i < n; ++i)
        text += end + "l";
    return text;
}

// Line breaks inside a field become CR LF unless a "#linebreaks:kept" header line comes first.
// Header lines count only at the start of the file; once a row has been read, a '#' line is data.
// Column names match across case, spaces, underscores and hyphens. Set-aside columns are numbered
// from 1 and dropped, so in "Basic\tf\tb\ttag1 tag2\tsf" the remaining f, b and sf become main A,
// main B and support A. Missing columns stay empty.
const ImportCase kImportCases[] = {
    {"plain tsv, two columns", "w.tsv", "dog\tinu\ncat\tneko\n", {},
     {{"dog", "inu", "", "", 0}, {"cat", "neko", "", "", 0}}},
    {"all five columns", "w.tsv", "a\tb\tsa\tsb\t1\nc\td\t\t\t0\n", {},
     {{"a", "b", "sa", "sb", 1}, {"c", "d", "", "", 0}}},
    {"csv quoting: delimiter and doubled quotes", "w.csv", "\"a, b\",\"say \"\"hi\"\"\"\n\"\",x\n", {},
     {{"a, b", "say \"hi\"", "", "", 0}, {"", "x", "", "", 0}}},
    {"tsv quoting: a tab and a quote inside", "w.tsv", "\"a\tb\"\t\"\"\"q\"\"\"\n", {},
     {{"a\tb", "\"q\"", "", "", 0}}},
    {"a quote inside an unquoted field is text", "w.tsv", "5\" disk\tx\n", {}, {{"5\" disk", "x", "", "", 0}}},
    {"embedded line breaks become CR LF", "w.csv", "\"one\ntwo\",\"three\r\nfour\",\"five\rsix\"\n", {},
     {{"one\r\ntwo", "three\r\nfour", "five\r\nsix", "", 0}}},
    {"header: line breaks kept as they are", "w.csv", "#linebreaks:kept\n\"one\ntwo\",\"three\r\nfour\",\"five\rsix\"\n",
     {}, {{"one\ntwo", "three\r\nfour", "five\rsix", "", 0}}},
    {"a text of 100 lines", "w.csv", "\"" + Lines(100, "\r") + "\",x\n", {},
     {{Lines(100, "\r\n"), "x", "", "", 0}}},
    {"a line break in a quoted field does not end the row", "w.tsv", "\"x\n\"\ty\nz\tw\n", {},
     {{"x\r\n", "y", "", "", 0}, {"z", "w", "", "", 0}}},
    {"byte-order mark", "w.tsv", kBom + "a\tb\n", {}, {{"a", "b", "", "", 0}}},
    {"CR LF line ends and no final line end", "w.csv", "a,b\r\nc,d", {},
     {{"a", "b", "", "", 0}, {"c", "d", "", "", 0}}},
    {"empty sides", "w.tsv", "\tonly b\nonly a\t\n", {},
     {{"", "only b", "", "", 0}, {"only a", "", "", "", 0}}},
    {"fewer columns", "w.tsv", "a\nb\tc\td\n", {}, {{"a", "", "", "", 0}, {"b", "c", "d", "", 0}}},
    {"more columns: the extra ones are ignored", "w.tsv", "a\tb\tc\td\t1\textra\tmore\n", {},
     {{"a", "b", "c", "d", 1}}},
    {"empty lines are skipped", "w.tsv", "\na\tb\n\r\n\nc\td\n\n", {},
     {{"a", "b", "", "", 0}, {"c", "d", "", "", 0}}},
    {"header: separator and unknown lines", "w.tsv", "#separator:comma\n#html:false\n#deck:Words\na,b\n", {},
     {{"a", "b", "", "", 0}}},
    {"header: separator semicolon overrides the format", "w.csv", "#separator:Semicolon\na;b,c\n", {},
     {{"a", "b,c", "", "", 0}}},
    {"header: separator given as the character", "w.csv", "#separator:\t\na\tb\n", {}, {{"a", "b", "", "", 0}}},
    {"header: columns by name", "w.tsv", "#columns:bookmark\tMain B\tmain_a\tsupport-A\n0\tb1\ta1\n1\tb\ta\tsa\n", {},
     {{"a1", "b1", "", "", 0}, {"a", "b", "sa", "", 1}}},
    {"header: columns with other names keep their order", "w.tsv", "#columns:Front\tBack\tTags\nf\tb\tt\n", {},
     {{"f", "b", "t", "", 0}}},
    {"header: columns set aside hold no text", "w.tsv",
     "#separator:tab\n#notetype column:1\n#tags column:4\nBasic\tf\tb\ttag1 tag2\tsf\n", {},
     {{"f", "b", "sf", "", 0}}},
    {"header: set-aside columns among named ones", "w.tsv",
     "#columns:Deck\tmain B\tmain A\n#deck column:1\n#guid column:4\nD\tb\ta\tg\n", {},
     {{"a", "b", "", "", 0}}},
    {"header lines only lead the file", "w.tsv", "a\tb\n#separator:comma\tx\n", {},
     {{"a", "b", "", "", 0}, {"#separator:comma", "x", "", "", 0}}},
    {"a leading # without key:value is a row", "w.tsv", "#1\thit\n", {}, {{"#1", "hit", "", "", 0}}},
    {"--format csv for any name", "w.txt", "a,b\n", {"--format", "csv"}, {{"a", "b", "", "", 0}}},
    {"CJK text", "w.tsv", "猫\tねこ\t猫が好きです。\t私は猫が好きです。\n", {},
     {{"猫", "ねこ", "猫が好きです。", "私は猫が好きです。", 0}}},
    {"bytes in a named encoding", "w.tsv", "\x82\xa0\t\x8c\xa2\n", {"--encoding", "CP932"}, {{"あ", "犬", "", "", 0}}},
    {"UTF-16 with its byte-order mark", "w.csv", std::string("\xff\xfe" "a\0,\0\x0a\x30\n\0", 10), {"--encoding", "UTF-16"},
     {{"a", "《", "", "", 0}}},
    {"no rows at all", "w.tsv", kBom + "#separator:tab\n", {}, {}},
};

TEST(Tq7deckImport, TableOfInputsReadsBackWithTheDocumentCode)
{
    for (const ImportCase& c : kImportCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir.Path(c.file), c.bytes);
        // Options follow the required arguments, so the case's options are appended last.
        std::vector<std::string> args{"import", dir.Path(c.file), "-o", dir.Path("out.tq7")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun run = RunInProcess(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        // Items are compared whole: all four texts and the bookmark flag of every row.
        EXPECT_EQ(ReadBack(dir.Path("out.tq7")).items, c.expected);
    }
}

TEST(Tq7deckImport, NewDeckHasHeadingsDefaultsAndTheWholeDeckAsMainRange)
{
    TempDir dir;
    // Three rows, only the first flagged as a bookmark.
    WriteFile(dir.Path("w.tsv"), "a\tb\t\t\t1\nc\td\ne\tf\n");
    const ToolRun run = RunInProcess(
        {"import", dir.Path("w.tsv"), "-o", dir.Path("d.tq7"), "--heading-a", "English", "--heading-b=日本語"});
    ASSERT_EQ(run.status, 0) << run.err;

    DeckStatus status;
    // A null image means the reader refused the deck, and status.message gives the reason.
    DeckImagePtr image = ReadDeck(dir.Path("d.tq7"), status);
    ASSERT_TRUE(image) << status.message;
    DrillDocument doc;
    // The document is prepared with AllocateArrays and Reset before InstallDeck is given ownership
    // of the image.
    doc.AllocateArrays();
    doc.Reset();
    InstallDeck(doc, std::move(image));
    EXPECT_EQ(doc.m_strHeadingA, "English");
    EXPECT_EQ(doc.m_strHeadingB, "日本語");
    EXPECT_EQ(doc.m_nCount, 3);
    // The main range covers all three items and the bookmark range the one bookmark; the page size
    // of 3 equals the item count here.
    EXPECT_EQ(doc.m_main.nStart, 1);
    EXPECT_EQ(doc.m_main.nEnd, 3);
    EXPECT_EQ(doc.m_main.nPos, 1);
    EXPECT_EQ(doc.m_bm.nStart, 1);
    EXPECT_EQ(doc.m_bm.nEnd, 1);
    EXPECT_EQ(doc.m_set.m_nDrillMode, 1);
    EXPECT_EQ(doc.m_set.m_nPageSize, 3);
    EXPECT_EQ(doc.m_set.m_nQuestionSide, 1);
    EXPECT_EQ(doc.m_set.m_bNumbering, 1);
    EXPECT_EQ(doc.m_set.m_bRandom, 0);
}

// Shuffling follows the order written with the deck: two decks made from
// the same table must not shuffle alike.
TEST(Tq7deckImport, EachDeckGetsAShuffledOrderOfItsOwn)
{
    TempDir dir;
    std::string table;
    // Fifty distinct rows, so two shuffled orders are unlikely to match by chance.
    for (int i = 1; i <= 50; ++i)
        table += "a" + std::to_string(i) + "\tb\n";
    WriteFile(dir.Path("w.tsv"), table);
    for (const char* deck : {"one.tq7", "two.tq7"})
        ASSERT_EQ(RunInProcess({"import", dir.Path("w.tsv"), "-o", dir.Path(deck)}).status, 0);
    EXPECT_EQ(ReadBack(dir.Path("one.tq7")).items, ReadBack(dir.Path("two.tq7")).items);
    // Same table, same texts, yet the files differ, since each deck is written with its own
    // shuffled order.
    EXPECT_NE(ReadFileBytes(dir.Path("one.tq7")), ReadFileBytes(dir.Path("two.tq7")));
}

TEST(Tq7deckImport, HeadingOfExactly100BytesAndTextOf2000CharactersAreAccepted)
{
    TempDir dir;
    std::string longText;
    // Two thousand characters at three UTF-8 bytes each make 6,000 bytes; the limit counts
    // characters, so the text is accepted.
    for (int i = 0; i < 2000; ++i)
        longText += "語";
    WriteFile(dir.Path("w.tsv"), longText + "\tx\n");
    // Exactly 100 bytes, the largest heading allowed.
    const std::string heading(100, 'h');
    const ToolRun run =
        RunInProcess({"import", dir.Path("w.tsv"), "-o", dir.Path("d.tq7"), "--heading-a", heading});
    ASSERT_EQ(run.status, 0) << run.err;
    const DeckContents deck = ReadBack(dir.Path("d.tq7"));
    EXPECT_EQ(deck.headingA, heading);
    ASSERT_EQ(deck.items.size(), 1u);
    EXPECT_EQ(deck.items[0].mainA, longText);
}

TEST(Tq7deckImport, ExtraColumnsWithTextAreNotedOnceAndTheImportGoesOn)
{
    TempDir dir;
    WriteFile(dir.Path("w.tsv"), "#tags column:1\nt\ta\tb\t\t\t0\t\nt\tc\td\t\t\t0\ttag\nt\te\tf\t\t\t0\ttag\n");
    const ToolRun run = RunInProcess({"import", dir.Path("w.tsv"), "-o", dir.Path("d.tq7")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, dir.Path("w.tsv") + ":3: note: columns beyond the five of an item are ignored\n");
    EXPECT_EQ(ReadBack(dir.Path("d.tq7")).items.size(), 3u);
}

TEST(Tq7deckImport, ForceReplacesAnExistingDeck)
{
    TempDir dir;
    WriteFile(dir.Path("w.tsv"), "new\trow\n");
    // The existing file is not a deck at all; --force replaces it anyway.
    WriteFile(dir.Path("d.tq7"), "old bytes");
    const ToolRun run = RunInProcess({"import", dir.Path("w.tsv"), "-o", dir.Path("d.tq7"), "--force"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBack(dir.Path("d.tq7")).items, (std::vector<ItemTexts>{{"new", "row", "", "", 0}}));
}

} // namespace
