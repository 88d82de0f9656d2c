/*
 * Runs a private headless sway and follows its window events over its IPC socket. The constructor
 * calls Start, which writes a config into a fresh folder under /tmp, launches sway with that
 * folder as its runtime directory (as kUser when this process is root) and polls for the IPC
 * socket. It then calls Subscribe, which asks for window events and checks the reply. If either
 * step fails, the socket is closed and Running reports false. WaitForWindow reads framed messages
 * through ReadMessage until a new-window event names the process, and the destructor stops sway
 * and removes the folder.
 */
#include "SwayWatch.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <glob.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The account sway runs under when this process is root; Start creates it with useradd when
// getpwnam finds none.
constexpr const char* kUser = "tq7e2e";
// The six bytes that open every IPC message in both directions, sent without a terminating NUL.
constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
// The message type for subscribing to events, written in the header after the payload length.
constexpr std::uint32_t kSubscribe = 2;

// Starts a command with an empty environment, its output thrown away.
int Run(std::vector<std::string> argv)
{
    std::vector<char*> args;
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Standard output is opened on /dev/null and standard error is then made a copy of it, so both
    // are silenced; the order matters because the dup2 needs descriptor 1 already open.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, 1, 2);
    pid_t pid = 0;
    // The child gets an empty environment, so anything sway needs is passed on the command line
    // through env in Start.
    char* noEnv[] = {nullptr};
    const int result = posix_spawnp(&pid, args[0], &quiet, nullptr, args.data(), noEnv);
    posix_spawn_file_actions_destroy(&quiet);
    return result == 0 ? pid : -1;
}

// Blocks until pid exits and is true only for a normal exit with status 0; a failed spawn (pid -1)
// counts as failure without waiting.
bool Finished(int pid)
{
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The first file matching `pattern`, or "".
std::string FirstMatch(const std::string& pattern)
{
    glob_t g {};
    std::string path;
    // No match or a glob error leaves path empty, which ConnectTo then refuses.
    if (glob(pattern.c_str(), 0, nullptr, &g) == 0 && g.gl_pathc > 0)
        path = g.gl_pathv[0];
    globfree(&g);
    return path;
}

int ConnectTo(const std::string& path)
{
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    // sun_path must keep room for the NUL that the brace-initialisation already zeroed, so a path
    // of exactly sizeof sun_path bytes is refused.
    if (path.empty() || path.size() >= sizeof addr.sun_path)
        return -1;
    std::memcpy(addr.sun_path, path.c_str(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

// Reads exactly n bytes, waiting up to timeoutMs before each read rather than in total; a timeout,
// an error or end of stream (read returning 0, as when sway exits) gives false with the buffer
// partly filled.
bool ReadFully(int fd, char* p, std::size_t n, int timeoutMs)
{
    while (n > 0) {
        pollfd pfd {fd, POLLIN, 0};
        if (poll(&pfd, 1, timeoutMs) <= 0)
            return false;
        const ssize_t got = read(fd, p, n);
        if (got <= 0)
            return false;
        p += got;
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

SwayWatch::SwayWatch()
{
    // Start returns false only with m_ipc at -1, but a failed Subscribe leaves the socket open, so
    // it is closed here; sway itself, if started, runs on until the destructor.
    if (!Start() || !Subscribe()) {
        if (m_ipc >= 0)
            close(m_ipc);
        m_ipc = -1;
    }
}

SwayWatch::~SwayWatch()
{
    if (m_ipc >= 0)
        close(m_ipc);
    if (m_sway > 0) {
        // waitpid reaps sway before its folder is removed below.
        kill(m_sway, SIGTERM);
        waitpid(m_sway, nullptr, 0);
    }
    if (!m_dir.empty())
        Run({"rm", "-rf", m_dir});
}

bool SwayWatch::Start()
{
    char dir[] = "/tmp/tq7-startup-sway.XXXXXX";
    if (!mkdtemp(dir))
        return false;
    m_dir = dir;
    // Fixes the headless output's size, turns Xwayland off and floats every window whose app_id
    // matches any text.
    std::ofstream(m_dir + "/config") << "output * resolution 1280x1024 position 0 0\nxwayland disable\n"
                                        "for_window [app_id=\".*\"] floating enable\n";
    std::vector<std::string> command;
    // As root, sway is started through setpriv as kUser with no supplementary groups, and the
    // folder is chowned to that user so sway can create its sockets in it.
    if (geteuid() == 0) {
        if (!getpwnam(kUser) && !Finished(Run({"/usr/sbin/useradd", "--system", "--no-create-home", "--home-dir",
                                               "/nonexistent", "--shell", "/usr/sbin/nologin", kUser})))
            return false;
        const passwd* user = getpwnam(kUser);
        if (!user || chown(dir, user->pw_uid, user->pw_gid) != 0)
            return false;
        command = {"/usr/bin/setpriv", std::string("--reuid=") + kUser, std::string("--regid=") + kUser,
                   "--clear-groups"};
    }
    // env gives sway a short PATH and selects the headless backend with no input devices and the
    // pixman software renderer.
    for (const char* word : {"/usr/bin/env", "PATH=/usr/bin:/bin", "WLR_BACKENDS=headless",
                             "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman"})
        command.push_back(word);
    command.push_back("XDG_RUNTIME_DIR=" + m_dir);
    for (const char* word : {"sway", "-c"})
        command.push_back(word);
    command.push_back(m_dir + "/config");
    m_sway = Run(command);
    // The Wayland socket path is built here, as wayland-1 in sway's runtime folder, not read back
    // from sway.
    m_display = m_dir + "/wayland-1";
    // Up to 100 tries 50 ms apart, about 5 s; the IPC socket's name varies, so it is found by
    // glob.
    for (int i = 0; i < 100 && m_ipc < 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m_ipc = ConnectTo(FirstMatch(m_dir + "/sway-ipc.*.sock"));
    }
    return m_ipc >= 0;
}

bool SwayWatch::Subscribe()
{
    const std::string payload = "[\"window\"]";
    std::string message(kMagic, sizeof kMagic);
    // After the magic come the payload length and the message type as native 32-bit values; for
    // this payload the length is 10.
    const std::uint32_t header[2] = {static_cast<std::uint32_t>(payload.size()), kSubscribe};
    message.append(reinterpret_cast<const char*>(header), sizeof header);
    message += payload;
    std::string reply;
    // Success needs the whole message written in one call and a reply within 5 s whose payload
    // contains true.
    return write(m_ipc, message.data(), message.size()) == static_cast<ssize_t>(message.size()) &&
           ReadMessage(reply, 5000) && reply.find("true") != std::string::npos;
}

bool SwayWatch::ReadMessage(std::string& payload, int timeoutMs)
{
    // 6 magic bytes, then the 4-byte length and the 4-byte type; the type is read past and never
    // compared, so replies and events are handled alike.
    char header[sizeof kMagic + 8];
    if (!ReadFully(m_ipc, header, sizeof header, timeoutMs) || std::memcmp(header, kMagic, sizeof kMagic) != 0)
        return false;
    std::uint32_t length = 0;
    std::memcpy(&length, header + sizeof kMagic, sizeof length);
    payload.assign(length, '\0');
    return ReadFully(m_ipc, payload.data(), length, timeoutMs);
}

bool SwayWatch::WaitForWindow(int pid, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The trailing comma keeps pid 12 from matching "pid":123 once spaces are removed.
    const std::string wanted = "\"pid\":" + std::to_string(pid) + ",";
    std::string event;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Each read may wait the time left plus 1 ms, so a remainder rounded down to 0 still polls
        // briefly; a timeout or closed socket ends the wait with false.
        if (!ReadMessage(event, static_cast<int>(left.count()) + 1))
            return false;
        // Removing every space lets the searches match however sway spaces its JSON.
        std::erase(event, ' ');
        if (event.find("\"change\":\"new\"") != std::string::npos && event.find(wanted) != std::string::npos)
            return true;
    }
    return false;
}
