// From a key, a click or the wheel to the repainted page of the real main
// window on a deck of 1,000,000 items, in order and shuffled; and building a
// popup menu from a right click. Runs offscreen inside the window's loop.
#include "mainwnd/TQ7Dlg.h"

#include "BenchDecks.h"
#include "platform/Application.h"
#include "platform/Keys.h"
#include "platform/Menu.h"
#include "platform/PlatformTesting.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace PlatformTesting;

CTQ7Dlg* g_pDlg = nullptr;

CPoint ClientPoint(const CRect& rc)
{
    return {rc.left + 2 + CTQ7Dlg::kPanelOrigin.x, rc.top + 2 + CTQ7Dlg::kPanelOrigin.y};
}

// Shuffled order or not, as the benchmark's second argument says.
void UseOrder(benchmark::State& state)
{
    if (g_pDlg->m_doc.m_set.m_bRandom != state.range(1))
        PressKey(*g_pDlg, 'S', true);
}

// A key, then the repaint on screen.
void BM_StepKey(benchmark::State& state)
{
    UseOrder(state);
    const auto vk = static_cast<unsigned>(state.range(0));
    const bool ctrl = vk == VK_UP || vk == VK_DOWN;
    for (auto _ : state) {
        PressKey(*g_pDlg, vk, ctrl);
        g_pDlg->UpdateWindow();
    }
}

void BM_ClickNext(benchmark::State& state)
{
    UseOrder(state);
    const CPoint next = ClientPoint(g_pDlg->m_rcNextButton);
    for (auto _ : state) {
        SendMouse(*g_pDlg, Mouse::LeftDown, next, MK_LBUTTON);
        SendMouse(*g_pDlg, Mouse::LeftUp, next);
        g_pDlg->UpdateWindow();
    }
}

void BM_Wheel(benchmark::State& state)
{
    UseOrder(state);
    const CPoint panel = ClientPoint(g_pDlg->m_rcNumberButton);
    for (auto _ : state) {
        SendWheel(*g_pDlg, -120, panel);
        g_pDlg->UpdateWindow();
    }
}

// A right click that builds a menu; the hook dismisses it.
void BM_RightClickMenu(benchmark::State& state, const CRect MainRegions::*region)
{
    ScopedMenuHook dismiss(0u);
    const CPoint pt = ClientPoint(g_pDlg->*region);
    for (auto _ : state) {
        SendMouse(*g_pDlg, Mouse::RightDown, pt, MK_RBUTTON);
        SendMouse(*g_pDlg, Mouse::RightUp, pt);
    }
}

// The same with the menu shown on screen and closed from the event loop at
// once: what the user waits for before the menu stands.
void BM_ShowMenu(benchmark::State& state, const CRect MainRegions::*region)
{
    const CPoint pt = ClientPoint(g_pDlg->*region);
    for (auto _ : state) {
        DismissPopupMenuSoon();
        SendMouse(*g_pDlg, Mouse::RightDown, pt, MK_RBUTTON);
        SendMouse(*g_pDlg, Mouse::RightUp, pt);
    }
}

void StepArgs(benchmark::internal::Benchmark* b)
{
    for (unsigned vk : {VK_NEXT, VK_PRIOR, VK_DOWN, VK_UP, VK_HOME})
        for (int random : {0, 1})
            b->Args({vk, random});
}

BENCHMARK(BM_StepKey)->Apply(StepArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickNext)->Args({0, 0})->Args({0, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wheel)->Args({0, 0})->Args({0, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RightClickMenu, side_a, &MainRegions::m_rcSideAMark)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RightClickMenu, text_area, &MainRegions::m_rcTextArea)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RightClickMenu, action, &MainRegions::m_rcActionButton)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RightClickMenu, selection, &MainRegions::m_rcRangeBar)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowMenu, side_a, &MainRegions::m_rcSideAMark)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShowMenu, text_area, &MainRegions::m_rcTextArea)->Unit(benchmark::kMillisecond);

// The window on the deck, the benchmarks inside its loop.
class CBenchApp : public CWinApp {
public:
    explicit CBenchApp(std::string path) : m_strPath(std::move(path)) {}

    bool InitInstance() override
    {
        CTQ7Dlg dlg;
        g_pDlg = &dlg;
        dlg.m_doc.m_strPath = m_strPath;
        RunLater(300, [&dlg] {
            benchmark::RunSpecifiedBenchmarks();
            dlg.Exit();
        });
        dlg.DoModal();
        return false;
    }

private:
    std::string m_strPath;
};

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QTEST_QPA_MOUSE_HANDLING", "1", 0);
    const std::string deck = BenchDeckPath(1000000);
    WriteBenchDeck(deck, 1000000);
    // The window writes its drill state back: it gets a copy of its own.
    const std::string path = "/tmp/tq7-bench-input-1m.tq7";
    std::filesystem::copy_file(deck, path, std::filesystem::copy_options::overwrite_existing);
    benchmark::Initialize(&argc, argv);
    CBenchApp app(path);
    const int nResult = app.Run(1, argv);
    benchmark::Shutdown();
    std::filesystem::remove(path);
    return nResult;
}
