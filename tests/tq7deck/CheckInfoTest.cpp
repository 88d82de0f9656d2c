/*
 * Tests the check and info commands on decks that DeckBuilder writes into a throwaway folder:
 * sound decks, truncated ones, randomly damaged ones, and paths that are not deck files at all.
 * Each test runs a command through RunInProcess and compares its exit status, standard output and
 * error text. check must either print "ok" with status 0 or refuse with status 1 and a single
 * error line that starts with the path. The random-damage test also runs info and export on every
 * deck that check passes, so check must not pass anything those two commands reject.
 */
#include "ToolRun.h"

#include "DeckBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <random>

namespace {

TEST(Tq7deckCheck, SoundDeckPrintsOk)
{
    TempDir dir;
    // Items(5) adds five generated items before the explicit one, so the deck holds six items and
    // one bookmark. On success, check prints "ok" and nothing else, and writes nothing to the
    // error stream.
    const std::string deck = DeckBuilder().Items(5).Item("x", "y", "", "", 1).WriteTo(dir.Path("d.tq7"));
    const ToolRun run = RunInProcess({"check", deck});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "ok\n");
    EXPECT_EQ(run.err, "");
}

// Every prefix of a sound deck is a damaged one; none may crash or pass.
TEST(Tq7deckCheck, EveryTruncationIsRefusedWithOneLine)
{
    TempDir dir;
    // The deck mixes headings, a support text, a bookmark flag and multibyte texts, so the
    // truncation points below fall inside every kind of field.
    const std::string bytes =
        DeckBuilder().Headings("A", "B").Item("one", "two", "s", "", 1).Item("三", "四").Bytes();
    const std::string path = dir.Path("t.tq7");
    // Sizes run from 0 up to one byte short of the whole deck. The empty file is included and the
    // sound deck itself is not.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        WriteFile(path, bytes.substr(0, size));
        const ToolRun run = RunInProcess({"check", path});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        // rfind with a start of 0 matches only at position 0, so the error must begin with "path:
        // ".
        EXPECT_EQ(run.err.rfind(path + ": ", 0), 0u) << run.err;
        // Exactly one newline: the refusal stays one line wherever the cut falls.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// Damage in random places: check either passes the deck, and then info and
// export read it too, or refuses it with one line.
TEST(Tq7deckCheck, RandomDamageIsCaughtOrHarmless)
{
    TempDir dir;
    // The third item puts a CR LF inside main A and text in support B, so damage can also land in
    // a multi-line text.
    const std::string sound = DeckBuilder()
                                  .Headings("A", "B")
                                  .Item("one", "two", "s", "", 1)
                                  .Item("三", "四")
                                  .Item("x\r\ny", "", "", "z", 1)
                                  .Bytes();
    const std::string path = dir.Path("m.tq7");
    // The fixed seed 3 makes all 60 rounds replay the same way on every run, so a failing round
    // number is enough to reproduce it.
    std::mt19937 rng(3);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        std::string bytes = sound;
        // Each round overwrites one to three bytes. One time in four the new byte is any value;
        // otherwise it is a value from 0 to 7.
        for (int flips = 1 + static_cast<int>(rng() % 3); flips > 0; --flips)
            bytes[rng() % bytes.size()] = static_cast<char>(rng() % 4 == 0 ? rng() : rng() % 8);
        WriteFile(path, bytes);
        const ToolRun check = RunInProcess({"check", path});
        // Any status other than 0 or 1, such as the result of a crash, ends the test here.
        ASSERT_TRUE(check.status == 0 || check.status == 1);
        if (check.status == 1) {
            EXPECT_EQ(std::count(check.err.begin(), check.err.end(), '\n'), 1) << check.err;
            continue;
        }
        // A deck that check accepts must also be read by info and export, each ending with status
        // 0.
        EXPECT_EQ(RunInProcess({"info", path}).status, 0);
        EXPECT_EQ(RunInProcess({"export", path}).status, 0);
    }
}

TEST(Tq7deckCheck, ThingsThatAreNotDecksAreRefusedWithoutWaiting)
{
    TempDir dir;
    const std::string fifo = dir.Path("pipe.tq7");
    // mkfifo creates a named pipe. Opening a pipe for reading blocks until a writer appears, so a
    // check that opened it like a regular file would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.Path("folder.tq7"));
    // This is a sound deck whose name ends in upper-case .TQ7. check still refuses it as a
    // different format.
    WriteFile(dir.Path("deck.TQ7"), DeckBuilder().Items(1).Bytes());
    const std::pair<std::string, std::string> cases[] = {
        {fifo, fifo + ": not a deck file but a folder or a device"},
        {dir.Path("folder.tq7"), dir.Path("folder.tq7") + ": not a deck file but a folder or a device"},
        {dir.Path("deck.TQ7"), dir.Path("deck.TQ7") + ": This file is different format."},
        {dir.Path("none.tq7"), dir.Path("none.tq7") + ": This file could not be opened: No such file or directory."},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        const ToolRun run = RunInProcess({"check", path});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, message + "\n");
    }
}

TEST(Tq7deckInfo, PrintsHeadingsCountsCursorsAndSettingsByName)
{
    TempDir dir;
    const std::string deck = DeckBuilder()
                                 .Headings("Eng\tlish", "日本語")
                                 .Items(4)
                                 .Item("b", "m", "", "", 1)
                                 .Item("b2", "m2", "", "", 1)
                                 .Value(2, 3)   // main position
                                 .Value(3, 2)   // main range start
                                 .Value(7, 2)   // drill mode
                                 .Value(10, 2)  // page size
                                 .Value(23, 1)  // solid
                                 .Value(33, 1)  // main shuffle position
                                 .MainOrder({3, 2, 4, 5, 6})
                                 .BookmarkCursor({1, 2, 1, 2, 1})
                                 .WriteTo(dir.Path("d.tq7"));
    // Tracing the expected output: m_nCount 6 is four generated items plus two explicit ones, and
    // bookmarks 2 are the two items flagged 1. Value(2, 3) shows as m_main.nPos 3 and Value(3, 2)
    // as m_main.nStart 2, while m_main.nEnd is 6, the item count. Drill mode 2 is printed with the
    // name TEST. The tab in heading A appears as \x09, so every field stays on one line.
    const ToolRun run = RunInProcess({"info", deck});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "m_strHeadingA: Eng\\x09lish\n"
              "m_strHeadingB: 日本語\n"
              "m_nCount: 6\n"
              "bookmarks: 2\n"
              "m_main.nSel: 1\n"
              "m_main.nPos: 3\n"
              "m_main.nStart: 2\n"
              "m_main.nEnd: 6\n"
              "m_main.nOrderPos: 1\n"
              "m_bm.nSel: 1\n"
              "m_bm.nPos: 2\n"
              "m_bm.nStart: 1\n"
              "m_bm.nEnd: 2\n"
              "m_bm.nOrderPos: 1\n"
              "m_bNumbering: 1\n"
              "m_nQuestionSide: 1\n"
              "m_nDrillMode: 2 (TEST)\n"
              "m_bRandom: 0\n"
              "m_bReverse: 0\n"
              "m_nPageSize: 2\n"
              "m_bOneByOne: 0\n"
              "m_bBookmarkList: 0\n"
              "m_bSupportDisplayA: 0\n"
              "m_bSupportDisplayB: 0\n"
              "m_bSupportListA: 0\n"
              "m_bSupportListB: 0\n"
              "m_bSupportAssistA: 0\n"
              "m_bSupportAssistB: 0\n"
              "m_bAlignLeftA: 1\n"
              "m_bAlignLeftB: 1\n"
              "m_bAutoSupportA: 0\n"
              "m_bAutoSupportB: 0\n"
              "m_bSolid: 1\n"
              "m_bAlternateBlank: 0\n"
              "m_bSingleA: 0\n"
              "m_bSingleB: 0\n"
              "m_bSupportRefA: 0\n"
              "m_bSupportRefB: 0\n"
              "m_bLineSingleA: 0\n"
              "m_bLineSingleB: 0\n"
              "m_bLinePareA: 0\n"
              "m_bLinePareB: 0\n"
              "m_bSelectionMode: 0\n"
              "encoding: UTF-8\n");
}

TEST(Tq7deckInfo, DamagedDeckGivesTheReadersReason)
{
    TempDir dir;
    std::string bytes = DeckBuilder().Items(2).Bytes();
    // Writes the integer 101 over the first bytes of the deck. info must then fail with the
    // reader's own reason, which here names heading A.
    DeckBuilder::PutInt(bytes, 0, 101);
    WriteFile(dir.Path("d.tq7"), bytes);
    const ToolRun run = RunInProcess({"info", dir.Path("d.tq7")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("heading A"), std::string::npos) << run.err;
}

} // namespace
