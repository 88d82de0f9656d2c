/*
 * Checks how the program reads its command line: AnswerInfoOption prints help or the version and
 * gives an exit status, or gives nothing so the program goes on to start, and FindImportOption
 * picks out --import and the file that goes with it. Each table case is traced by its first
 * argument.
 */
#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Case
{
    std::vector<std::string> args;
    // An empty status means the program goes on to start instead of exiting.
    std::optional<int> status;
    std::string firstLine;  // of what is printed; "" for nothing
};

TEST(ProgramOptions, HelpAndVersionAnswerAtOnceAndADeckStartsTheProgram)
{
    const std::string version = std::string("tq7 ") + TQ7_VERSION;
    // A deck given before --version still gets the version, --help wins when both are given, and
    // "--versions" is not taken for --version.
    const Case cases[] = {
        {{"--version"}, 0, version},
        {{"words.tq7", "--version"}, 0, version},
        {{"--help"}, 0, "usage: tq7 [DECK.tq7]"},
        {{"-h"}, 0, "usage: tq7 [DECK.tq7]"},
        {{"--version", "--help"}, 0, "usage: tq7 [DECK.tq7]"},
        {{}, std::nullopt, ""},
        {{"words.tq7"}, std::nullopt, ""},
        {{"-platform", "offscreen", "words.tq7"}, std::nullopt, ""},
        {{"--versions"}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        std::ostringstream out;
        EXPECT_EQ(AnswerInfoOption(c.args, out), c.status);
        // When nothing is printed, find returns npos and substr keeps the whole empty text, which
        // matches "".
        EXPECT_EQ(out.str().substr(0, out.str().find('\n')), c.firstLine);
    }
}

TEST(ProgramOptions, HelpNamesTheDeckArgumentAndWhereTheKeysAre)
{
    std::ostringstream out;
    AnswerInfoOption({"--help"}, out);
    const std::string help = out.str();
    EXPECT_NE(help.find("DECK.tq7"), std::string::npos);
    EXPECT_NE(help.find("under the heading \"Keys\""), std::string::npos);
    EXPECT_NE(help.find("share/doc/tq7/README.md"), std::string::npos);
    // Measures each line that ends in a newline, so any text after the last newline is not
    // checked.
    for (std::size_t from = 0, to; (to = help.find('\n', from)) != std::string::npos; from = to + 1)
        EXPECT_LE(to - from, 79u) << "a line wider than a terminal";
}

TEST(ProgramOptions, ImportTakesTheFileThatFollowsOrAsksForOne)
{
    const struct {
        std::vector<std::string> args;
        bool bImport;
        std::string file;
    } cases[] = {
        {{"--import", "words.kvtml"}, true, "words.kvtml"},
        {{"--import=deck.apkg"}, true, "deck.apkg"},
        {{"--import"}, true, ""},
        {{"--import", "-platform", "offscreen"}, true, ""},
        {{"-platform", "offscreen", "--import", "w.csv"}, true, "w.csv"},
        {{"words.tq7"}, false, ""},
        {{}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        const ImportOption option = FindImportOption(c.args);
        EXPECT_EQ(option.bImport, c.bImport);
        EXPECT_EQ(option.strFile, c.file);
    }
}

} // namespace
