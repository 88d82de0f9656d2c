#include "app/ImporterProcess.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The ends of a pipe, closed when it goes; only the importer's stderr end
// is passed on to it.
struct Pipe {
    int fds[2] = {-1, -1};
    bool Open() { return ::pipe2(fds, O_CLOEXEC) == 0; }
    void Close(int end)
    {
        if (fds[end] >= 0)
            ::close(fds[end]);
        fds[end] = -1;
    }
    ~Pipe()
    {
        Close(0);
        Close(1);
    }
};

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            return text;
    }
}

// The importer's notes come first; its reason for refusing is the last line.
std::string LastLine(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

int WaitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Starts `args` (no shell) with its output going nowhere and its errors
// into `errorsFd`. Returns 0, or why it could not start.
int Spawn(std::vector<std::string> args, int errorsFd, pid_t& pid)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errorsFd, STDERR_FILENO);
    const int error = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

}  // namespace

std::string ImporterBesideProgram()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / "tq7deck").string();
}

ImporterResult RunImporter(const std::string& importer, const std::string& input, const std::string& deck)
{
    Pipe errors;
    if (!errors.Open())
        return {false, std::string("cannot run the importer: ") + std::strerror(errno)};
    pid_t pid = 0;
    // After "--" an input named like an option is still the input.
    const int spawnError = Spawn({importer, "import", "--force", "-o", deck, "--", input}, errors.fds[1], pid);
    errors.Close(1);
    if (spawnError != 0)
        return {false, "cannot run the importer " + importer + ": " + std::strerror(spawnError)};
    const std::string said = ReadAll(errors.fds[0]);
    const int status = WaitFor(pid);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {true, ""};
    const std::string reason = LastLine(said);
    return {false, reason.empty() ? "the importer " + importer + " ended without saying why" : reason};
}
