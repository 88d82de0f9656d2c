// The main window's drawing over the largest deck, offscreen: the full
// repaint with three rows of 2,000-character texts, a hover move and a
// slider drag step, each beside one blit of the whole window.
#include "mainwnd/TQ7Dlg.h"
#include "platform/Application.h"
#include "platform/PlatformTesting.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kItems = 1000000;

std::string LongText(int seed)
{
    static const char* const kWords[] = {"lorem", "ipsum", "dolor", "sit", "amet,", "consectetur", "(adipiscing)",
                                         "elit", "sed-do", "eiusmod", "tempor", "incididunt"};
    std::string s;
    for (int i = seed; s.size() < 2000; ++i)
        s += std::string(kWords[i % 12]) + " ";
    s.resize(2000);
    return s;
}

class BenchMainDlg : public CTQ7Dlg {
public:
    using CTQ7Dlg::PaintMain;

    // The largest deck, open on a page of three long items in TEST.
    void OpenLargeDeck()
    {
        for (int slot = 0; slot < 6; ++slot) {
            m_doc.m_pSideA[2 * slot] = ByteString(LongText(slot));
            m_doc.m_pSideB[2 * slot] = ByteString(LongText(slot + 5));
        }
        m_doc.m_nCount = kItems;
        m_doc.m_strPath = "/bench/large.tq7";
        m_doc.m_strTitle = "large.tq7";
        m_doc.m_main.nStart = 1;
        m_doc.m_main.nEnd = kItems;
        m_doc.Reshuffle(m_doc.m_main);
        m_doc.m_set.m_nPageSize = 3;
        m_doc.m_set.m_nDrillMode = kList;
        InitState(0);
        Refresh(0, 0);
    }
};

void BlitWholeWindow(benchmark::State& state, BenchMainDlg& dlg)
{
    CDC dcWindow;
    dcWindow.CreateCompatibleDC(773, 255);
    for (auto _ : state) {
        CClientDC dc(&dlg);
        dc.BitBlt(0, 0, 773, 255, &dcWindow, 0, 0, SRCCOPY);
    }
}

void FullRepaint(benchmark::State& state, BenchMainDlg& dlg)
{
    for (auto _ : state)
        dlg.PaintMain(0);
}

// The pointer moves between two buttons: one lights, the other restores.
void HoverMove(benchmark::State& state, BenchMainDlg& dlg)
{
    bool onExit = false;
    for (auto _ : state) {
        onExit = !onExit;
        dlg.UpdateHover(onExit ? 650 : 350, 215, false);
    }
    dlg.UpdateHover(0, 0, true);
}

// A drag of the position thumb by one item: the value changes, the page is
// refreshed and repainted.
void SliderDragStep(benchmark::State& state, BenchMainDlg& dlg)
{
    dlg.m_bPositionSlider = 1;
    dlg.Refresh(0, 0);
    const int grab = dlg.m_rcPositionThumb.left + 2;
    dlg.TrackPositionSlider(1, grab, 190);
    int x = grab;
    for (auto _ : state) {
        x = x == grab ? grab + 1 : grab;
        dlg.TrackPositionSlider(0, x, 190);
        dlg.Refresh(0, 0);
    }
    dlg.TrackPositionSlider(2, x, 190);
}

class CBenchApp : public CWinApp {
public:
    bool InitInstance() override
    {
        BenchMainDlg dlg;
        PlatformTesting::RunLater(0, [&dlg] {
            dlg.OpenLargeDeck();
            benchmark::RegisterBenchmark("BlitWholeWindow", BlitWholeWindow, std::ref(dlg));
            benchmark::RegisterBenchmark("FullRepaint", FullRepaint, std::ref(dlg));
            benchmark::RegisterBenchmark("HoverMove", HoverMove, std::ref(dlg));
            benchmark::RegisterBenchmark("SliderDragStep", SliderDragStep, std::ref(dlg));
            benchmark::RunSpecifiedBenchmarks();
            // The deck is not on disk: end without saving the drill state.
            dlg.EndDialog(IDOK);
        });
        dlg.DoModal();
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    CBenchApp app;
    return app.Run(1, argv);
}
