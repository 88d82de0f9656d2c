/*
 * Helpers that run the tool and inspect what it left behind, for the tq7deck tests. RunInProcess
 * calls RunTool with string streams as its console. RunProgram instead spawns the built executable
 * with its standard streams redirected to files in a TempDir. Both return a ToolRun of status,
 * standard output and standard error. ReadBack loads a deck with the program's own reader into a
 * DrillDocument and turns its arrays into ItemTexts, which ExpectImported compares; ExpectRefused
 * checks the single error line and that no deck file exists.
 */
#include "ToolRun.h"

#include "Tool.h"
#include "TempDir.h"

#include "document/DeckFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "DeckBuilder.h"

ToolRun RunInProcess(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    Console io{out, err};
    ToolRun run;
    run.status = RunTool(args, io);
    run.out = out.str();
    run.err = err.str();
    return run;
}

namespace {

// Redirects descriptors 0, 1 and 2 to the files in, out and err inside dir, with in opened
// read-only. argv[0] is TQ7DECK_PATH followed by args, ended by the null pointer posix_spawn
// expects. Returns the exit status, 128 plus the signal number when a signal killed the child, or
// -1 when spawning or waiting fails.
int Spawn(const std::vector<std::string>& args, const TempDir& dir)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, dir.Path("in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, dir.Path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, dir.Path("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> all{TQ7DECK_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings held by all, so all must outlive the posix_spawn call.
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, TQ7DECK_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (rc != 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

ToolRun RunProgram(const std::vector<std::string>& args, const std::string& input)
{
    TempDir dir;
    // The input file is written even when empty, since Spawn opens it as the child's standard
    // input.
    WriteFile(dir.Path("in"), input);
    ToolRun run;
    run.status = Spawn(args, dir);
    run.out = ReadFileBytes(dir.Path("out"));
    run.err = ReadFileBytes(dir.Path("err"));
    return run;
}

ToolRun RunImport(const std::string& input, const std::string& deck, const std::vector<std::string>& options)
{
    std::vector<std::string> args{"import", input, "-o", deck};
    args.insert(args.end(), options.begin(), options.end());
    return RunInProcess(args);
}

void ExpectImported(const ToolRun& run, const std::string& deck, const std::string& headingA,
                    const std::string& headingB, const std::vector<ItemTexts>& items)
{
    ASSERT_EQ(run.status, 0) << run.err;
    const DeckContents contents = ReadBack(deck);
    EXPECT_EQ(contents.headingA, headingA);
    EXPECT_EQ(contents.headingB, headingB);
    EXPECT_EQ(contents.items, items);
}

void ExpectRefused(const ToolRun& run, const std::string& deck, const std::string& line)
{
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, line + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(FileExists(deck));
}

DeckContents ReadBack(const std::string& path)
{
    DeckStatus status;
    DeckImagePtr image = ReadDeck(path, status);
    DeckContents contents;
    // A failed read reports the reader's message and returns empty contents, so the caller's own
    // comparisons fail as well.
    EXPECT_TRUE(image) << status.message;
    if (!image)
        return contents;
    DrillDocument doc;
    // The document gets AllocateArrays and then Reset before InstallDeck moves the image into it.
    doc.AllocateArrays();
    doc.Reset();
    InstallDeck(doc, std::move(image));
    contents.headingA = doc.m_strHeadingA;
    contents.headingB = doc.m_strHeadingB;
    // Each item takes two slots per side, the main text at 2i and the support text at 2i+1, so
    // item 1 reads slots 2 and 3 of m_pSideA and m_pSideB.
    for (int i = 0; i < doc.m_nCount; ++i)
        contents.items.push_back({doc.m_pSideA[2 * i].Str(), doc.m_pSideB[2 * i].Str(), doc.m_pSideA[2 * i + 1].Str(),
                                  doc.m_pSideB[2 * i + 1].Str(), doc.m_pBookmark[i]});
    return contents;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps bytes such as "\r\n" exactly, and trunc replaces any earlier contents.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path)
{
    // Any path that stat can reach counts, directories included.
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}
