// The editor window over the largest deck, offscreen: a full repaint with
// twelve long rows, one step of a thumb drag, and one typed character with
// the layout of its entry edit. Each is held against the budget of its
// issue (4, 4 and 2 ms).
#include "editor/EditDlg.h"
#include "platform/PlatformTesting.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <string>

namespace {

using namespace PlatformTesting;

CEditDlg* g_pEditor = nullptr;

std::string LongText(char c, int n)
{
    return std::string(static_cast<std::size_t>(n), c);
}

// The largest deck: the first twelve items far too long for their row.
void FillDeck(DrillDocument& doc)
{
    doc.AllocateArrays();
    doc.Reset();
    for (int slot = 0; slot < kMaxItems; ++slot) {
        const bool bLong = slot < 12;
        const std::string n = std::to_string(slot + 1);
        doc.m_pSideA[2 * slot] = ByteString(bLong ? LongText('W', 300) : "item " + n);
        doc.m_pSideA[2 * slot + 1] = ByteString(bLong ? LongText('s', 300) : "");
        doc.m_pSideB[2 * slot] = ByteString(bLong ? "日本語" + LongText('x', 300) : "項目" + n);
        doc.m_pSideB[2 * slot + 1] = ByteString(bLong ? "補足" + LongText('y', 300) : "");
    }
    doc.m_nCount = kMaxItems;
    doc.m_main.nEnd = kMaxItems;
    doc.m_strPath = "/bench/large.tq7";
    doc.m_strTitle = "large.tq7";
}

CPoint Client(int x, int y)
{
    return {x + CEditDlg::kCanvasOrigin.x, y + CEditDlg::kCanvasOrigin.y};
}

void BM_FullPaintOfTwelveLongRows(benchmark::State& state)
{
    g_pEditor->m_nTop = 1;
    g_pEditor->SetCurrent(3, false);
    for (auto _ : state)
        g_pEditor->Paint(false);
}
BENCHMARK(BM_FullPaintOfTwelveLongRows)->Unit(benchmark::kMillisecond);

void BM_ThumbDragStep(benchmark::State& state)
{
    SendMouse(*g_pEditor, Mouse::LeftDown, Client(743, g_pEditor->m_rcScrollThumb.top + 2), MK_LBUTTON);
    int y = 90;
    for (auto _ : state) {
        y = y >= 250 ? 90 : y + 7;
        SendMouse(*g_pEditor, Mouse::Move, Client(743, y), MK_LBUTTON);
    }
    SendMouse(*g_pEditor, Mouse::LeftUp, Client(743, y));
}
BENCHMARK(BM_ThumbDragStep)->Unit(benchmark::kMillisecond);

// A character typed at the end of an entry of 20 wrapped lines.
void BM_TypeACharacter(benchmark::State& state)
{
    CABEdit& edit = g_pEditor->m_editEntryA;
    edit.SetFocus();
    const std::string text = LongText('w', 800) + " words and more words";
    for (auto _ : state) {
        state.PauseTiming();
        edit.SetWindowText(text);
        edit.SetSel(static_cast<int>(text.size()), static_cast<int>(text.size()));
        state.ResumeTiming();
        TypeText(edit, "x");
    }
    edit.SetWindowText("");
}
BENCHMARK(BM_TypeACharacter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    DrillDocument doc;
    FillDeck(doc);
    CEditDlg editor(&doc, nullptr, 0);
    g_pEditor = &editor;
    RunLater(0, [&editor] {
        benchmark::RunSpecifiedBenchmarks();
        editor.EndDialog(IDOK);
    });
    editor.DoModal();
    benchmark::Shutdown();
    return 0;
}
