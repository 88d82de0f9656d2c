/*
 * Table-driven checks that a failing command prints one line on standard error, exits with status
 * 1, writes nothing to standard output and leaves no files behind. Each ErrorCase holds the text
 * written to w.csv, the arguments and the expected message. In both arguments and message, Expand
 * replaces "@" with the test folder's path, and Repeat builds long inputs. Further tests cover an
 * existing deck with and without --force, an output folder that does not exist, the limit of one
 * million rows, and export of a damaged deck or into a missing folder.
 */
#include "ToolRun.h"

#include "DeckBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

// In inputs and messages, "@" stands for the test's folder.
struct ErrorCase {
    const char* name;
    // w.csv is written even when this is empty, so the file count after a failure is always one.
    std::string input;  // written to @/w.csv
    // Passed to the tool after Expand; an empty list means no command at all.
    std::vector<std::string> args;
    std::string message;
};

// Joins n copies of s; an n of zero or less gives the empty string.
std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Replaces every "@" with the folder's root path; for example "@/w.csv:3: ..." becomes
// "<root>/w.csv:3: ...".
std::string Expand(const std::string& s, const TempDir& dir)
{
    std::string out;
    for (const char c : s)
        out += c == '@' ? dir.Root().string() : std::string(1, c);
    return out;
}

const ErrorCase kImportErrors[] = {
    {"unclosed quote names the line where it opened", "a,b\nc,d\ne,\"never\nclosed\n",
     {"import", "@/w.csv", "-o", "@/d.tq7"}, "@/w.csv:3: a quoted field is not closed"},
    {"text after a closing quote", "a,b\n\"x\"y,z\n", {"import", "@/w.csv", "-o", "@/d.tq7"},
     "@/w.csv:2: text follows the closing quote of a field"},
    {"a NUL byte", std::string("a,b\nc,d\0e\n", 10), {"import", "@/w.csv", "-o", "@/d.tq7"},
     "@/w.csv:2: a field holds a NUL byte, which a text cannot hold"},
    {"a bookmark flag that is not 0 or 1", "a,b,,,yes\n", {"import", "@/w.csv", "-o", "@/d.tq7"},
     "@/w.csv:1: the bookmark column holds \"yes\" (use 0 or 1)"},
    {"a bookmark field over two lines is shown escaped", "a,b,c,d,\"1\n2\"\n", {"import", "@/w.csv", "-o", "@/d.tq7"},
     "@/w.csv:1: the bookmark column holds \"1\\x0d\\x0a2\" (use 0 or 1)"},
    {"a long bookmark field is cut", "a,b,c,d," + Repeat("語", 41) + "\n", {"import", "@/w.csv", "-o", "@/d.tq7"},
     "@/w.csv:1: the bookmark column holds \"" + Repeat("語", 40) + "...\" (use 0 or 1)"},
    {"a text over 100 lines", "ok,ok\nx,\"" + Repeat("l\n", 100) + "l\"\n", {"import", "@/w.csv", "-o", "@/d.tq7"},
     "@/w.csv:2: a text of 101 lines; at most 100 are allowed"},
    {"a text over 2,000 characters", "ok,ok\nx," + Repeat("語", 2001) + "\n", {"import", "@/w.csv", "-o", "@/d.tq7"},
     "@/w.csv:2: a text of 2001 characters; at most 2,000 are allowed"},
    {"an unknown separator", "#separator:colon\na:b\n", {"import", "@/w.csv", "-o", "@/d.tq7"},
     "@/w.csv:1: unknown separator \"colon\" (use tab, comma or semicolon)"},
    {"a heading over 100 bytes", "a,b\n", {"import", "@/w.csv", "-o", "@/d.tq7", "--heading-b", std::string(101, 'h')},
     "--heading-b: a heading holds at most 100 bytes; this one has 101"},
    {"a deck name without .tq7", "a,b\n", {"import", "@/w.csv", "-o", "@/d.TQ7"},
     "@/d.TQ7: a deck's name must end in \".tq7\""},
    {"no output named", "a,b\n", {"import", "@/w.csv"}, "tq7deck import: -o DECK is required; see tq7deck import --help"},
    {"a missing input", "", {"import", "@/none.csv", "-o", "@/d.tq7"},
     "@/none.csv: cannot read: No such file or directory"},
    {"an unknown format", "a,b\n", {"import", "@/w.csv", "-o", "@/d.tq7", "--format", "xls"},
     "tq7deck import: unknown format \"xls\" (use tsv, csv, kvtml or apkg)"},
    {"an unknown option", "a,b\n", {"import", "@/w.csv", "-o", "@/d.tq7", "--heading", "x"},
     "tq7deck import: unknown option --heading; see tq7deck import --help"},
    {"an option without its value", "a,b\n", {"import", "@/w.csv", "-o"},
     "tq7deck import: -o needs a value; see tq7deck import --help"},
    {"a flag given a value", "a,b\n", {"import", "@/w.csv", "-o", "@/d.tq7", "--force=yes"},
     "tq7deck import: --force takes no value; see tq7deck import --help"},
    {"a file name over two lines", "", {"import", "@/w\n.csv", "-o", "@/d.tq7"},
     "@/w\\x0a.csv: cannot read: No such file or directory"},
    {"an input folder", "", {"import", "@", "-o", "@/d.tq7"}, "@: cannot read: is a directory"},
    {"too many operands", "", {"import", "a", "b", "-o", "@/d.tq7"},
     "tq7deck import: too many operands; see tq7deck import --help"},
    {"an unknown command", "", {"conv", "x"}, "tq7deck: unknown command \"conv\"; see tq7deck --help"},
    {"an unknown command over two lines", "", {"con\nvert"},
     "tq7deck: unknown command \"con\\x0avert\"; see tq7deck --help"},
    {"no command", "", {}, "tq7deck: no command given; see tq7deck --help"},
};

TEST(Tq7deckErrors, OneLineWithFileAndLineExitOneAndNothingWritten)
{
    // Each case gets a fresh folder, so the file count below starts from w.csv alone.
    for (const ErrorCase& c : kImportErrors) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir.Path("w.csv"), c.input);
        std::vector<std::string> args;
        for (const std::string& a : c.args)
            args.push_back(Expand(a, dir));
        // Arguments are passed exactly as expanded, including a file name that holds a newline,
        // which the message shows as \x0a.
        const ToolRun run = RunInProcess(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, Expand(c.message, dir) + "\n");
        EXPECT_EQ(run.out, "");
        // Only the input is left: no deck, no temporary file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()), {}), 1);
    }
}

TEST(Tq7deckErrors, ImportLeavesAnExistingDeckUntouchedWithoutForce)
{
    TempDir dir;
    WriteFile(dir.Path("w.tsv"), "a\tb\n");
    const std::string deck = DeckBuilder().Item("keep", "me").WriteTo(dir.Path("d.tq7"));
    // The deck's bytes are saved first so the refusal can be shown to change none of them.
    const std::string before = ReadFileBytes(deck);
    const ToolRun run = RunInProcess({"import", dir.Path("w.tsv"), "-o", deck});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, deck + ": the deck exists already; add --force to replace it\n");
    EXPECT_EQ(ReadFileBytes(deck), before);
}

TEST(Tq7deckErrors, FailedImportWithForceKeepsTheOldDeck)
{
    TempDir dir;
    // The second row opens a quote that is never closed, so the import fails after --force has
    // been accepted.
    WriteFile(dir.Path("w.tsv"), "a\tb\n\"open\n");
    const std::string deck = DeckBuilder().Item("keep", "me").WriteTo(dir.Path("d.tq7"));
    const std::string before = ReadFileBytes(deck);
    EXPECT_EQ(RunInProcess({"import", dir.Path("w.tsv"), "-o", deck, "--force"}).status, 1);
    EXPECT_EQ(ReadFileBytes(deck), before);
    // Two entries, w.tsv and the old deck: the failed replacement leaves no temporary file beside
    // them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()), {}), 2);
}

TEST(Tq7deckErrors, ImportIntoAMissingFolderSaysTheSaveFailed)
{
    TempDir dir;
    WriteFile(dir.Path("w.tsv"), "a\tb\n");
    const ToolRun run = RunInProcess({"import", dir.Path("w.tsv"), "-o", dir.Path("no/d.tq7")});
    EXPECT_EQ(run.status, 1);
    // Only the path prefix and the single line are checked; the reason itself comes from the
    // system.
    EXPECT_EQ(run.err.rfind(dir.Path("no/d.tq7") + ": ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
}

TEST(Tq7deckErrors, MoreThanAMillionRowsAreRefused)
{
    TempDir dir;
    // One million one-column rows, exactly the limit, which the ok file must import.
    const std::string rows = Repeat("a\n", 1000000);
    WriteFile(dir.Path("ok.tsv"), rows);
    WriteFile(dir.Path("over.tsv"), rows + "\n\nb\n");
    const ToolRun over = RunInProcess({"import", dir.Path("over.tsv"), "-o", dir.Path("over.tq7")});
    EXPECT_EQ(over.status, 1);
    EXPECT_EQ(over.err, dir.Path("over.tsv") + ":1000003: more than 1,000,000 rows; a deck holds at most 1,000,000 items\n");
    EXPECT_FALSE(FileExists(dir.Path("over.tq7")));
    const ToolRun ok = RunInProcess({"import", dir.Path("ok.tsv"), "-o", dir.Path("ok.tq7")});
    EXPECT_EQ(ok.status, 0) << ok.err;
}

TEST(Tq7deckErrors, ExportOfADamagedDeckWritesNothing)
{
    TempDir dir;
    // With Value(4, 9) set, this three-item deck is one the reader refuses.
    const std::string deck = DeckBuilder().Items(3).Value(4, 9).WriteTo(dir.Path("bad.tq7"));
    const ToolRun run = RunInProcess({"export", deck, "-o", dir.Path("t.tsv")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind(deck + ": ", 0), 0u) << run.err;
    EXPECT_FALSE(FileExists(dir.Path("t.tsv")));
}

TEST(Tq7deckErrors, ExportIntoAMissingFolderLeavesNoTemporaryFile)
{
    TempDir dir;
    const std::string deck = DeckBuilder().Items(2).WriteTo(dir.Path("d.tq7"));
    const ToolRun run = RunInProcess({"export", deck, "-o", dir.Path("no/t.tsv")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, dir.Path("no/t.tsv") + ": cannot write: No such file or directory\n");
    // One entry, the deck: the failed write leaves no temporary file in the test folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()), {}), 1);
}

} // namespace
