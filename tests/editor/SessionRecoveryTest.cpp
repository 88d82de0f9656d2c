/*
 * Tests the recovery file paths and the recovery report with XDG_DATA_HOME pointed at a fresh
 * temporary folder, so each path is expected under that folder. TearDown clears the variable so it
 * does not leak into later tests.
 */
#include "editor/SessionRecovery.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

class SessionRecovery : public testing::Test {
protected:
    void SetUp() override { ::setenv("XDG_DATA_HOME", m_dir.Root().c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }

    TempDir m_dir;
};

TEST_F(SessionRecovery, PathsAreNewFilesInTheUsersDataFolder)
{
    const std::string first = NewRecoveryPath("words/2.tq7");
    // The name starts with the data folder's tq7/recovered path, the source's slash turned into an
    // underscore, and a space. It ends in ".tq7".
    EXPECT_EQ(first.rfind((m_dir.Root() / "tq7" / "recovered").string() + "/words_2.tq7 ", 0), 0u) << first;
    EXPECT_EQ(first.substr(first.size() - 4), ".tq7");
    // Creating the returned file makes the next call pick a different name.
    std::ofstream(first) << "taken";
    const std::string second = NewRecoveryPath("words/2.tq7");
    EXPECT_NE(second, first);
    // A leading dot is not carried into the file name.
    EXPECT_EQ(NewRecoveryPath(".hidden").find("/.hidden"), std::string::npos);
}

TEST_F(SessionRecovery, TheReportNamesEachDeckOnceAndOnlyOnce)
{
    EXPECT_EQ(TakeRecoveryReport(), "");
    NoteRecoveredDeck("/data/no title 1.tq7", "");
    NoteRecoveredDeck("/data/words 2.tq7", "/home/me/words.tq7");
    const std::string report = TakeRecoveryReport();
    EXPECT_NE(report.find("\n/data/no title 1.tq7 (a new deck)"), std::string::npos) << report;
    EXPECT_NE(report.find("\n/data/words 2.tq7 (/home/me/words.tq7)"), std::string::npos) << report;
    // Taking the report empties it, so each deck is reported only once.
    EXPECT_EQ(TakeRecoveryReport(), "");
}

TEST_F(SessionRecovery, WithoutADataFolderThereIsNoPath)
{
    ::unsetenv("XDG_DATA_HOME");
    // HOME is saved and put back, because with neither variable set no path can be made.
    const char* pHome = std::getenv("HOME");
    const std::string home = pHome ? pHome : "";
    ::unsetenv("HOME");
    EXPECT_EQ(NewRecoveryPath("deck"), "");
    if (!home.empty())
        ::setenv("HOME", home.c_str(), 1);
}

}  // namespace
