/*
 * Tests convert, which rewrites a deck whose texts are in a legacy code page as UTF-8, along with
 * the encoding reports of info, check and import. Cp932Deck encodes the headings and the Japanese
 * items of kJapanese into CP932 and sets drill state away from a new deck's defaults. The convert
 * tests read the result back with ReadBack, compare texts, then compare the raw bytes of the state
 * region. Other tests check that every refusal writes no new deck and leaves an existing one
 * unchanged, and that import names the line of bad bytes together with the detector's guess.
 */
#include "ToolRun.h"

#include "DeckBuilder.h"
#include "LegacyEncoding.h"
#include "TempDir.h"

#include "document/DeckLayout.h"

#include <gtest/gtest.h>

namespace {

// Turns UTF-8 text into CP932 bytes; every legacy deck and legacy input in this file is built
// through it.
std::string Sjis(const std::string& utf8) { return EncodeAs(utf8, "CP932"); }

// Texts long enough that the detector can tell the code page.
const std::vector<ItemTexts> kJapanese = {
    {"私は毎朝六時に起きます。", "I get up at six every morning.", "朝ごはんを食べてから学校へ行きます。", "", 1},
    {"東京は日本の首都です。", "Tokyo is the capital of Japan.", "", "とうきょう", 0},
    {"図書館で本を借りました。", "I borrowed a book at the library.", "週末に読むつもりです。", "", 0},
    {"天気がいいので、散歩しましょう。", "The weather is nice; let's take a walk.", "", "", 1},
};

// A deck as Windows wrote it, with its drill state far from a new file's.
DeckBuilder Cp932Deck(const std::string& headingA = "日本語", const std::string& headingB = "英語")
{
    DeckBuilder deck;
    deck.Headings(Sjis(headingA), Sjis(headingB));
    for (const ItemTexts& t : kJapanese)
        deck.Item(Sjis(t.mainA), Sjis(t.mainB), Sjis(t.supportA), Sjis(t.supportB), t.bookmark);
    // Non-default values at several indices, plus main and bookmark orders, so any change convert
    // made to the state region would show in the byte comparison. The two entries of BookmarkOrder
    // match the two items of kJapanese flagged 1.
    deck.Value(2, 3).Value(3, 2).Value(4, 4).Value(7, 2).Value(8, 1).Value(10, 2).Value(33, 2)
        .MainOrder({3, 4, 2})
        .BookmarkCursor({1, 2, 1, 2, 1})
        .BookmarkOrder({2, 1});
    return deck;
}

TEST(Tq7deckConvert, TextsAndHeadingsBecomeUtf8AndTheDrillStateStays)
{
    TempDir dir;
    // The deck is written in CP932, and --from names that encoding for convert.
    const std::string old = Cp932Deck().WriteTo(dir.Path("old.tq7"));
    const ToolRun run = RunInProcess({"convert", old, "--from", "CP932", "-o", dir.Path("new.tq7")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const DeckContents deck = ReadBack(dir.Path("new.tq7"));
    EXPECT_EQ(deck.headingA, "日本語");
    EXPECT_EQ(deck.headingB, "英語");
    EXPECT_EQ(deck.items, kJapanese);
    // Settings, cursors, ranges, orders and flags: every byte as it was.
    const std::string before = ReadFileBytes(old), after = ReadFileBytes(dir.Path("new.tq7"));
    // TextsOffset(4) is where a four-item deck's texts begin; the span from 208 up to it must
    // match byte for byte before and after conversion.
    const auto stateEnd = static_cast<std::size_t>(deck::TextsOffset(4));
    EXPECT_EQ(after.substr(208, stateEnd - 208), before.substr(208, stateEnd - 208));
}

TEST(Tq7deckConvert, AHeadingThatOutgrows100BytesIsCutAtACharacterAndSaid)
{
    TempDir dir;
    std::string fifty;
    // Fifty such characters take exactly 100 bytes in CP932, so the heading fits the old deck, but
    // 150 bytes in UTF-8.
    for (int i = 0; i < 50; ++i)
        fifty += "語";  // 100 bytes in CP932, 150 in UTF-8
    const std::string old = Cp932Deck(fifty).WriteTo(dir.Path("old.tq7"));
    const ToolRun run = RunInProcess({"convert", old, "--from", "CP932", "-o", dir.Path("new.tq7")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, old + ": note: heading A takes 150 bytes in UTF-8; it is cut to 99\n");
    // Each character takes three bytes in UTF-8, so a cut at 99 bytes keeps 33 whole characters,
    // and substr(0, 99) is the same text.
    EXPECT_EQ(ReadBack(dir.Path("new.tq7")).headingA, fifty.substr(0, 99));
}

TEST(Tq7deckConvert, RefusalsWriteNothing)
{
    TempDir dir;
    // Adds a fifth item whose main B holds bytes that do not convert from CP932, so the first case
    // fails at item 5 rather than in a heading.
    const std::string old = Cp932Deck().Item("ok", "\x82\xff").WriteTo(dir.Path("old.tq7"));
    // An existing deck for the last case: without --force, convert must refuse and leave it as it
    // was.
    const std::string taken = DeckBuilder().Item("keep", "me").WriteTo(dir.Path("taken.tq7"));
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {"bytes invalid in the encoding", {"--from", "CP932", "-o", dir.Path("n.tq7")},
         old + ": item 5, main entry B: bytes that do not convert at byte 1"},
        {"an unknown encoding", {"--from", "KLINGON", "-o", dir.Path("n.tq7")},
         "tq7deck convert: unknown encoding \"KLINGON\""},
        {"no encoding", {"-o", dir.Path("n.tq7")},
         "tq7deck convert: --from ENCODING is required; see tq7deck convert --help"},
        {"an existing deck", {"--from", "CP932", "-o", taken},
         taken + ": the deck exists already; add --force to replace it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"convert", old};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun run = RunInProcess(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.error + "\n");
        // After every refusal, no new deck exists and the existing deck still reads back its
        // single item.
        EXPECT_FALSE(FileExists(dir.Path("n.tq7")));
        EXPECT_EQ(ReadBack(taken).items, (std::vector<ItemTexts>{{"keep", "me", "", "", 0}}));
    }
}

TEST(Tq7deckConvert, InfoAndCheckNameTheLikelyEncoding)
{
    TempDir dir;
    const std::string old = Cp932Deck().WriteTo(dir.Path("old.tq7"));
    const ToolRun info = RunInProcess({"info", old});
    ASSERT_EQ(info.status, 0) << info.err;
    // Heading A comes before any item, so it is the first text named as not UTF-8; the detector's
    // guess follows.
    EXPECT_NE(info.out.find("\nencoding: not UTF-8 (first in heading A); looks like CP932\n"), std::string::npos)
        << info.out;
    const ToolRun check = RunInProcess({"check", old});
    EXPECT_EQ(check.status, 0);
    // A legacy deck still passes check with status 0. The note that follows "ok" spells out the
    // convert command that makes a UTF-8 copy.
    EXPECT_EQ(check.out, "ok\nnote: the texts are not UTF-8 (first in heading A); looks like CP932; tq7deck convert " +
                             old + " --from CP932 -o NEW.tq7 makes a UTF-8 copy\n");
    const std::string converted = dir.Path("new.tq7");
    ASSERT_EQ(RunInProcess({"convert", old, "--from", "CP932", "-o", converted}).status, 0);
    EXPECT_NE(RunInProcess({"info", converted}).out.find("\nencoding: UTF-8\n"), std::string::npos);
    // After conversion, info reports UTF-8 and check prints only "ok".
    EXPECT_EQ(RunInProcess({"check", converted}).out, "ok\n");
}

// Tables and KVTML files that are not UTF-8: refused with the line and the
// detector's guess, taken with the encoding named.
TEST(Tq7deckConvert, ImportRefusesLegacyBytesUntilTheirEncodingIsNamed)
{
    // The header line "English\tJapanese" is ASCII and is imported as an ordinary row, followed by
    // each sentence pair in B, A order.
    std::string table = "English\tJapanese\n";
    for (const ItemTexts& t : kJapanese)
        table += t.mainB + "\t" + t.mainA + "\n";
    // One KVTML entry whose second text joins three Japanese sentences, all on the third line of
    // the file.
    const std::string kvtml = "<?xml version=\"1.0\"?>\n<kvtml>\n<e><o>dog</o><t>" + kJapanese[0].mainA +
                              kJapanese[1].mainA + kJapanese[2].mainA + "</t></e>\n</kvtml>\n";
    for (const auto& [file, utf8] : {std::pair<std::string, std::string>{"w.tsv", table}, {"w.kvtml", kvtml}}) {
        SCOPED_TRACE(file);
        TempDir dir;
        WriteFile(dir.Path(file), Sjis(utf8));
        ToolRun run = RunInProcess({"import", dir.Path(file), "-o", dir.Path("d.tq7")});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, dir.Path(file) + ":" + (file == "w.tsv" ? "2" : "3") +
                               ": not valid UTF-8; looks like CP932; try --encoding CP932\n");
        run = RunInProcess({"import", dir.Path(file), "-o", dir.Path("d.tq7"), "--encoding", "CP932"});
        ASSERT_EQ(run.status, 0) << run.err;
        // The table yields 5 items, the header row plus the four pairs; the KVTML file yields its
        // single entry.
        EXPECT_EQ(ReadBack(dir.Path("d.tq7")).items.size(), file == "w.tsv" ? 5u : 1u);
    }
}

TEST(Tq7deckConvert, ImportNamesTheLineOfBytesInvalidInTheNamedEncoding)
{
    TempDir dir;
    WriteFile(dir.Path("w.tsv"), "a\tb\nc\t\x82\xff\n");
    const ToolRun run = RunInProcess({"import", dir.Path("w.tsv"), "-o", dir.Path("d.tq7"), "--encoding", "CP932"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, dir.Path("w.tsv") + ":2: bytes that are not valid CP932\n");
    EXPECT_FALSE(FileExists(dir.Path("d.tq7")));
}

} // namespace
