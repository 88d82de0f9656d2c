/*
 * Runs the built tq7deck binary as a separate process through RunProgram, so exit statuses and the
 * three standard streams are real. The tests check that help exists for the tool and for each
 * command, and that results use statuses 0 and 1 with an error on a single stderr line. They also
 * check that "-" reads a table from standard input and that export without -o writes to standard
 * output.
 */
#include "ToolRun.h"

#include "DeckBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(Tq7deckProgram, HelpForTheToolAndEveryCommand)
{
    const ToolRun tool = RunProgram({"--help"});
    EXPECT_EQ(tool.status, 0);
    EXPECT_EQ(tool.out.rfind("usage: tq7deck COMMAND", 0), 0u);
    for (const char* command : {"info", "check", "export", "import"}) {
        SCOPED_TRACE(command);
        const ToolRun run = RunProgram({command, "--help"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.rfind(std::string("usage: tq7deck ") + command, 0), 0u) << run.out;
        // The tool's own usage must list each command followed by a space, so every command is
        // named in the top-level help.
        EXPECT_NE(tool.out.find(std::string("tq7deck ") + command + " "), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
}

TEST(Tq7deckProgram, ExitStatusesAndStreams)
{
    TempDir dir;
    const std::string good = DeckBuilder().Item("a", "b").WriteTo(dir.Path("good.tq7"));
    WriteFile(dir.Path("bad.tq7"), "short");
    const ToolRun ok = RunProgram({"check", good});
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out, "ok\n");
    const ToolRun bad = RunProgram({"check", dir.Path("bad.tq7")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1);
    const ToolRun usage = RunProgram({"import"});
    EXPECT_EQ(usage.status, 1);
    EXPECT_EQ(usage.err, "tq7deck import: missing operand; see tq7deck import --help\n");
}

TEST(Tq7deckProgram, ImportFromStandardInputAndExportToStandardOutput)
{
    TempDir dir;
    const std::string deck = dir.Path("d.tq7");
    const std::string table = "猫\tねこ\t\"a\r\nb\"\t\t1\n";
    const ToolRun in = RunProgram({"import", "-", "-o", deck}, table);
    ASSERT_EQ(in.status, 0) << in.err;
    const ToolRun out = RunProgram({"export", deck});
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.out, "猫\tねこ\t\"a\r\nb\"\t\t1\n");
    const ToolRun error = RunProgram({"import", "-", "-o", dir.Path("e.tq7")}, "\"open");
    EXPECT_EQ(error.err, "<stdin>:1: a quoted field is not closed\n");
}

} // namespace
