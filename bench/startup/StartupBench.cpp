// Start-up of the program against a minimal Qt dialog of the same size, both
// started the same way and timed from the start of the process to the first
// answer to a window manager's ping: the window is mapped and its event loop
// runs. Also the program's resident memory at that moment, with no deck, a
// deck of 100,000 items and one of 1,000,000. The same two without a deck as
// native Wayland clients (…Wayland), timed to the compositor's report of the
// new window: its first frame is on the screen.
//
// Needs an X display: $DISPLAY, or else an Xvfb this program starts; for the
// Wayland figures, sway (a private headless one, started here).
#include "BenchDecks.h"
#include "SwayWatch.h"
#include "WindowWatch.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const std::string kDeck100k = BenchDeckPath(100000);
const std::string kDeck1m = BenchDeckPath(1000000);

// Starts argv[0] with this environment and `extraEnv` ("NAME=value") on top.
int Spawn(std::vector<std::string> argv, std::vector<std::string> extraEnv = {})
{
    std::vector<char*> args;
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<char*> env;
    for (std::string& e : extraEnv)
        env.push_back(e.data());
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), env.data()) != 0)
        return -1;
    return pid;
}

// Ends the process; returns the processor time it used, in milliseconds.
double End(int pid)
{
    kill(pid, SIGKILL);
    rusage usage {};
    wait4(pid, nullptr, 0, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// An X server for the run: the user's, or a private Xvfb.
class Display {
public:
    Display()
    {
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            m_name = d;
            return;
        }
        m_name = ":" + std::to_string(90 + getpid() % 400);
        m_server = Spawn({"/usr/bin/Xvfb", m_name, "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
        setenv("DISPLAY", m_name.c_str(), 1);
        for (int i = 0; i < 100 && !WindowWatch(m_name).Connected(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~Display()
    {
        if (m_server > 0)
            End(m_server);
    }
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
    int m_server = -1;
};

WindowWatch* g_watch = nullptr;
SwayWatch* g_sway = nullptr;
std::string g_binDir;

long ResidentKiB(int pid)
{
    std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    long kib = 0;
    char line[256];
    while (f && std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            break;
    if (f)
        std::fclose(f);
    return kib;
}

double FileMiB(const std::string& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return static_cast<double>(st.st_size) / (1 << 20);
}

// One start per iteration, timed by hand from the spawn until `ready` says
// the window is there. The processor time the program used (less disturbed
// by a busy machine than the wall time) and its resident memory by then.
void TimeStarts(benchmark::State& state, std::vector<std::string> argv, const std::vector<std::string>& env,
                const std::function<bool(int pid)>& ready)
{
    double cpuMs = 0, rssKiB = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int pid = Spawn(argv, env);
        const bool shown = pid > 0 && ready(pid);
        const auto end = std::chrono::steady_clock::now();
        rssKiB += pid > 0 ? static_cast<double>(ResidentKiB(pid)) : 0;
        cpuMs += pid > 0 ? End(pid) : 0;
        if (!shown) {
            state.SkipWithError("the window never showed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    using benchmark::Counter;
    state.counters["cpu_ms"] = Counter(cpuMs, Counter::kAvgIterations);
    state.counters["rss_MiB"] = Counter(rssKiB / 1024, Counter::kAvgIterations);
}

// On X: until the window answers a window manager's ping.
void StartUntilAnswer(benchmark::State& state, std::vector<std::string> argv)
{
    if (!g_watch->Connected()) {
        state.SkipWithError("no X display");
        return;
    }
    TimeStarts(state, std::move(argv), {}, [](int pid) { return g_watch->WaitForAnswer(pid, 10000); });
}

// As a Wayland client of the private sway: until its first frame shows.
void StartOnWaylandUntilShown(benchmark::State& state, std::vector<std::string> argv)
{
    if (!g_sway->Running()) {
        state.SkipWithError("no sway");
        return;
    }
    TimeStarts(state, std::move(argv), {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + g_sway->WaylandDisplay()},
               [](int pid) { return g_sway->WaitForWindow(pid, 10000); });
}

void BM_MinimalQtDialog(benchmark::State& state) { StartUntilAnswer(state, {g_binDir + "/tq7_minimal_dialog"}); }

void BM_Program(benchmark::State& state) { StartUntilAnswer(state, {g_binDir + "/../../src/app/tq7"}); }

void BM_ProgramWithDeck100k(benchmark::State& state)
{
    StartUntilAnswer(state, {g_binDir + "/../../src/app/tq7", kDeck100k});
    state.counters["file_MiB"] = FileMiB(kDeck100k);
}

void BM_ProgramWithDeck1m(benchmark::State& state)
{
    StartUntilAnswer(state, {g_binDir + "/../../src/app/tq7", kDeck1m});
    state.counters["file_MiB"] = FileMiB(kDeck1m);
}

void BM_MinimalQtDialogWayland(benchmark::State& state)
{
    StartOnWaylandUntilShown(state, {g_binDir + "/tq7_minimal_dialog"});
}

void BM_ProgramWayland(benchmark::State& state) { StartOnWaylandUntilShown(state, {g_binDir + "/../../src/app/tq7"}); }

} // namespace

BENCHMARK(BM_MinimalQtDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Program)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ProgramWithDeck100k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ProgramWithDeck1m)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MinimalQtDialogWayland)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ProgramWayland)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    const std::string self = argv[0];
    g_binDir = self.substr(0, self.find_last_of('/'));
    // A private runtime folder: the program's single-instance lock must not
    // meet a copy the user is running.
    char runtime[] = "/tmp/tq7-startup-XXXXXX";
    setenv("XDG_RUNTIME_DIR", mkdtemp(runtime), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    WriteBenchDeck(kDeck100k, 100000);
    WriteBenchDeck(kDeck1m, 1000000);
    Display display;
    WindowWatch watch(display.Name());
    g_watch = &watch;
    SwayWatch sway;
    g_sway = &sway;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rmdir(runtime);
    return 0;
}
