/*
 * Checks that decks survive export to a TSV or CSV table and import back, and that the tables
 * export writes follow its quoting and header rules. WriteDeck builds a source deck from ItemTexts
 * with fixed headings. Each test exports that deck in this process, then inspects the table bytes
 * or imports them and compares items through ReadBack. Cases cover awkward texts, legacy code-page
 * bytes, the #linebreaks:kept header, choosing the format by file name, an empty deck and the
 * sample tables shipped with the program.
 */
#include "ToolRun.h"

#include "DeckBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace {

// Texts that test every quoting rule of both formats.
const std::vector<ItemTexts> kAwkwardItems = {
    {"plain", "単純", "", "", 0},
    {"tab\there", "comma, here", "semi;colon", "pipe|bar", 1},
    {"\"quoted\"", "a \"quote\" inside", "\"", "\"\"", 0},
    {"line one\r\nline two", "\r\n", "ends with a break\r\n", "\r\nstarts with one", 1},
    {"#not a header:really", "#", "# also", "x", 0},
    {"\xEF\xBB\xBF" "bom first", "", "", "", 0},
    {"", "", "", "", 0},
    {"  spaces kept  ", " ", "\t", "\t\t", 1},
    {"猫が好き、\t\"です\"", "ねこ\r\n犬", "例文。", "れいぶん", 0},
    {std::string(2000, 'x'), std::string(1999, 'y') + "\"", "", "", 1},
    // Line breaks of a deck made outside the program.
    {"lone\nLF", "lone\rCR", "LF CR\n\r", "\r", 0},
};

// Always writes source.tq7 in dir, so a second call in the same TempDir replaces the first deck;
// the path returned by WriteTo is passed back.
std::string WriteDeck(const TempDir& dir, const std::vector<ItemTexts>& items)
{
    DeckBuilder deck;
    deck.Headings("Side A", "Side B");
    for (const ItemTexts& t : items)
        deck.Item(t.mainA, t.mainB, t.supportA, t.supportB, t.bookmark);
    return deck.WriteTo(dir.Path("source.tq7"));
}

TEST(Tq7deckRoundTrip, ExportThenImportKeepsEveryByteOfEveryText)
{
    // Both formats start from a fresh directory and the same items. Comparing item by item, with a
    // 1-based number, makes a failure point at the one text that changed.
    for (const char* format : {"tsv", "csv"}) {
        SCOPED_TRACE(format);
        TempDir dir;
        const std::string source = WriteDeck(dir, kAwkwardItems);
        const std::string table = dir.Path("table.txt");
        ToolRun run = RunInProcess({"export", source, "--format", format, "-o", table});
        ASSERT_EQ(run.status, 0) << run.err;
        run = RunInProcess({"import", table, "--format", format, "-o", dir.Path("back.tq7")});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<ItemTexts> back = ReadBack(dir.Path("back.tq7")).items;
        ASSERT_EQ(back.size(), kAwkwardItems.size());
        for (std::size_t i = 0; i < back.size(); ++i)
            EXPECT_EQ(back[i], kAwkwardItems[i]) << "item " << i + 1;
    }
}

// A deck from a legacy code page exports its bytes as they are; import
// then needs the encoding named, and gives UTF-8.
TEST(Tq7deckRoundTrip, LegacyBytesComeBackConvertedWhenTheirEncodingIsNamed)
{
    TempDir dir;
    const std::string source = WriteDeck(dir, {{"\x82\xa0\x82\xa2", "\x8c\xa2", "\x81\x40", "ascii", 1}});
    ToolRun run = RunInProcess({"export", source, "-o", dir.Path("t.tsv")});
    ASSERT_EQ(run.status, 0) << run.err;
    run = RunInProcess({"import", dir.Path("t.tsv"), "-o", dir.Path("plain.tq7")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind(dir.Path("t.tsv") + ":1: not valid UTF-8", 0), 0u) << run.err;
    run = RunInProcess({"import", dir.Path("t.tsv"), "--encoding", "CP932", "-o", dir.Path("back.tq7")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBack(dir.Path("back.tq7")).items, (std::vector<ItemTexts>{{"あい", "犬", "　", "ascii", 1}}));
}

TEST(Tq7deckRoundTrip, ExportToStandardOutputQuotesOnlyWhatNeedsIt)
{
    TempDir dir;
    const std::string source = WriteDeck(dir, {{"a", "b", "", "", 0},
                                               {"a\tb", "say \"hi\"", "x\r\ny", "c,d", 1},
                                               {"#tag", "e", "#f", "", 0}});
    // Without -o or --format the table goes to standard output as TSV. Per the expected rows, a
    // field is quoted when it holds the separator, a quote or a line break, or, in the first field
    // only, starts with #, which would otherwise read as a header. Inner quotes are doubled; a
    // comma needs no quotes in TSV, nor a tab in CSV.
    const ToolRun tsv = RunInProcess({"export", source});
    EXPECT_EQ(tsv.status, 0);
    EXPECT_EQ(tsv.out, "a\tb\t\t\t0\n"
                       "\"a\tb\"\t\"say \"\"hi\"\"\"\t\"x\r\ny\"\tc,d\t1\n"
                       "\"#tag\"\te\t#f\t\t0\n");
    const ToolRun csv = RunInProcess({"export", source, "--format=csv"});
    EXPECT_EQ(csv.out, "a,b,,,0\n"
                       "a\tb,\"say \"\"hi\"\"\",\"x\r\ny\",\"c,d\",1\n"
                       "\"#tag\",e,#f,,0\n");
}

TEST(Tq7deckRoundTrip, OnlyLoneLineBreaksMarkTheTableToKeepThem)
{
    // Per these cases, the table starts with #linebreaks:kept only when some text has a lone LF or
    // CR. Texts whose breaks are all CR LF pairs are only quoted.
    const struct {
        std::vector<ItemTexts> items;
        std::string table;
    } cases[] = {
        {{{"a\r\nb", "c", "", "", 0}}, "\"a\r\nb\"\tc\t\t\t0\n"},
        {{{"a", "c", "", "", 0}, {"", "", "", "x\ny", 1}}, "#linebreaks:kept\na\tc\t\t\t0\n\t\t\t\"x\ny\"\t1\n"},
        {{{"a\r", "", "", "", 0}}, "#linebreaks:kept\n\"a\r\"\t\t\t\t0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        TempDir dir;
        const std::string deck = WriteDeck(dir, c.items);
        const ToolRun run = RunInProcess({"export", deck});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.table);
        // A file written again from the start leaves nothing else behind.
        ASSERT_EQ(RunInProcess({"export", deck, "-o", dir.Path("t.tsv")}).status, 0);
        EXPECT_EQ(ReadFileBytes(dir.Path("t.tsv")), c.table);
        // Two entries are expected: the deck from WriteDeck and t.tsv. Any extra file that export
        // left in the directory would raise the count.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()), {}), 2);
    }
}

TEST(Tq7deckRoundTrip, ExportFormatFollowsTheOutputNameUnlessGiven)
{
    TempDir dir;
    const std::string source = WriteDeck(dir, {{"a", "b,c", "", "", 0}});
    // With no --format the .csv name picks CSV, so the field holding a comma is quoted. An
    // explicit --format tsv then wins over the .csv name, leaving the comma bare and using tabs.
    ASSERT_EQ(RunInProcess({"export", source, "-o", dir.Path("t.csv")}).status, 0);
    EXPECT_EQ(ReadFileBytes(dir.Path("t.csv")), "a,\"b,c\",,,0\n");
    ASSERT_EQ(RunInProcess({"export", source, "-o", dir.Path("t2.csv"), "--format", "tsv"}).status, 0);
    EXPECT_EQ(ReadFileBytes(dir.Path("t2.csv")), "a\tb,c\t\t\t0\n");
}

TEST(Tq7deckRoundTrip, EmptyDeckExportsNothingAndImportsBackEmpty)
{
    TempDir dir;
    const std::string source = WriteDeck(dir, {});
    ASSERT_EQ(RunInProcess({"export", source, "-o", dir.Path("t.tsv")}).status, 0);
    EXPECT_EQ(ReadFileBytes(dir.Path("t.tsv")), "");
    ASSERT_EQ(RunInProcess({"import", dir.Path("t.tsv"), "-o", dir.Path("e.tq7")}).status, 0);
    // An empty table imports to an empty deck, and the check pins that whole deck file at 368
    // bytes.
    EXPECT_EQ(ReadFileBytes(dir.Path("e.tq7")).size(), 368u);
}

} // namespace

namespace {

// The data rows of a table as export writes them: five columns, no header
// lines, no empty lines.
std::string AsExported(const std::string& table)
{
    std::string out;
    std::size_t start = 0;
    // Walks the table one "\n"-terminated line at a time; a last line without "\n" is not copied.
    for (std::size_t end; (end = table.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = table.substr(start, end - start);
        // Header and empty lines are dropped because export writes neither.
        if (line.empty() || line[0] == '#')
            continue;
        out += line;
        // Short rows are padded to five columns: missing columns become empty and the fifth, the
        // bookmark, becomes 0. E.g. "cat\tKatze" has one tab and gains "\t\t\t0".
        for (auto tabs = std::count(line.begin(), line.end(), '\t'); tabs < 4; ++tabs)
            out += tabs == 3 ? "\t0" : "\t";
        out += "\n";
    }
    return out;
}

TEST(Tq7deckRoundTrip, SampleTablesComeBackRowForRow)
{
    // Each sample is read from TQ7_SAMPLES_DIR. It must import, then export to the same rows as
    // the original once AsExported has normalised it.
    for (const char* name : {"vocabulary", "poem"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string table = std::string(TQ7_SAMPLES_DIR) + "/" + name + ".tsv";
        ASSERT_EQ(RunInProcess({"import", table, "-o", dir.Path("s.tq7")}).status, 0);
        const ToolRun run = RunInProcess({"export", dir.Path("s.tq7")});
        EXPECT_EQ(run.out, AsExported(ReadFileBytes(table)));
    }
}

} // namespace
