#include "DeckBuilder.h"
#include "TempDir.h"
#include "platform/SingleInstance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The program started with a deck, headless, in this test's runtime directory.
pid_t StartProgram(const std::string& deck)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(TQ7_PROGRAM, TQ7_PROGRAM, deck.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// Waits up to `seconds` for the process to end; its exit code, or -1.
int WaitForExit(pid_t pid, int seconds)
{
    for (int i = 0; i < seconds * 100; ++i) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

// Whether the process holds the single-instance lock file open.
bool HoldsLock(pid_t pid)
{
    const std::string lock = SingleInstance::LockPath("TQ7");
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        std::error_code ecLink;
        if (std::filesystem::read_symlink(entry.path(), ecLink) == lock)
            return true;
    }
    return false;
}

bool WaitUntilHoldsLock(pid_t pid)
{
    for (int i = 0; i < 1000; ++i) {
        if (HoldsLock(pid))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(SingleInstance, SecondStartEndsAtOnceAndTheFirstKeepsRunning)
{
    TempDir dir;
    const std::string deck = DeckBuilder().Headings("a", "b").Items(5).WriteTo(dir.Path("deck.tq7"));
    const pid_t first = StartProgram(deck);
    ASSERT_GT(first, 0);
    ASSERT_TRUE(WaitUntilHoldsLock(first));

    const pid_t second = StartProgram(deck);
    EXPECT_EQ(WaitForExit(second, 20), 0);
    EXPECT_EQ(::waitpid(first, nullptr, WNOHANG), 0) << "the first instance ended";

    // The end of the session: the first saves its state and ends normally.
    ::kill(first, SIGTERM);
    EXPECT_EQ(WaitForExit(first, 20), 0);
}

TEST(SingleInstance, LockIsFreeAgainAfterTheProgramEnds)
{
    TempDir dir;
    const std::string deck = DeckBuilder().Headings("a", "b").Items(1).WriteTo(dir.Path("deck.tq7"));
    const pid_t pid = StartProgram(deck);
    ASSERT_TRUE(WaitUntilHoldsLock(pid));
    ::kill(pid, SIGHUP);
    ASSERT_EQ(WaitForExit(pid, 20), 0);
    SingleInstance next("TQ7");
    EXPECT_TRUE(next.IsFirst());
}

}  // namespace
