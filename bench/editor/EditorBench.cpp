// The editor's operations on a deck of 1,000,000 items, and its full save
// after 1,000 commits against a plain write of the same bytes.
#include "editor/EditorEngine.h"

#include "BenchTexts.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kItems = 1000000;
constexpr const char* kSavePath = "/tmp/tq7-bench-editor.tq7";

// The main window's document with a deck of kItems items, written and then
// loaded as the main window loads it, so the texts lie as they do in use.
struct MainDocument {
    MainDocument()
    {
        doc.AllocateArrays();
        doc.Reset();
        doc.ResetEditCopy();
        doc.m_strPath = kSavePath;
        std::mt19937 rng(7);
        for (int p = 1; p <= kItems; ++p)
            doc.InsertItem(p, Item{ByteString(RandomText(rng)), ByteString(RandomText(rng)),
                                   ByteString(p % 4 == 0 ? RandomText(rng) : ""), {}, p % 10 == 0});
        int whole = 1;
        DeckStatus status;
        if (!SaveWholeDeck(doc, whole).Ok() || !(image = ReadDeck(kSavePath, status)))
            std::abort();
        doc.m_strTitle = FileTitle(kSavePath);
        InstallDeck(doc, std::move(image));
    }
    DrillDocument doc;
    DeckImagePtr image;
};

// An editor whose window does nothing: what is timed is the engine.
class BenchEditor : private MainDocument, public EditorEngine {
public:
    BenchEditor() : EditorEngine(&doc, 0) { StartEditing(); }

    DrillDocument& Doc() { return doc; }
    void Goto(int n)
    {
        m_strText1002 = std::to_string(n);
        NumberTyped();
    }
    void TypeItem(const std::string& a, const std::string& b)
    {
        m_strText1003 = a;
        m_strText1005 = b;
    }
    std::string m_strAnswer;

protected:
    void PushTexts() override {}
    void PullTexts() override {}
    void FocusControl(int, bool) override {}
    void ShowMessage(const std::string&) override {}
    int AskQuestion(const std::string&) override { return kIdNo; }
    std::optional<std::string> RunOpenDialog() override { return {}; }
    std::optional<std::string> RunSaveDialog(const std::string&) override { return {}; }
    void SetCaption(const std::string&) override {}
    void Repaint() override {}
    void RepaintOwner() override {}
    int RunSearchWindow(SearchRequest& request) override
    {
        request.strSearch = m_strAnswer;
        request.bExact = 0;
        return 1;
    }
};

BenchEditor& Editor()
{
    static BenchEditor editor;
    return editor;
}

void BM_StartEditor(benchmark::State& state)
{
    BenchEditor& e = Editor();
    for (auto _ : state)
        e.StartEditing();
}

// An operation timed, then undone untimed to come back to the start.
template <class F>
void TimedThenUndone(benchmark::State& state, BenchEditor& e, F operation)
{
    for (auto _ : state) {
        operation(e);
        state.PauseTiming();
        e.Undo();
        state.ResumeTiming();
    }
}

BenchEditor& StartedEditor()
{
    BenchEditor& e = Editor();
    e.StartEditing();
    e.Goto(kItems / 2);
    e.TypeItem("typed", "getippt");
    return e;
}

void BM_Commit(benchmark::State& state)
{
    TimedThenUndone(state, StartedEditor(), [](BenchEditor& e) {
        e.Goto(kItems / 2);
        e.TypeItem("typed", "getippt");
        e.CommitEntry();
    });
}

void BM_Cut(benchmark::State& state)
{
    TimedThenUndone(state, StartedEditor(), [](BenchEditor& e) {
        e.Goto(kItems / 3);
        e.CutItem();
    });
}

void BM_Paste(benchmark::State& state)
{
    BenchEditor& e = StartedEditor();
    e.CopyItem();
    TimedThenUndone(state, e, [](BenchEditor& e) {
        e.Goto(kItems / 3);
        e.PasteItem();
    });
}

// Undo or redo timed, the other untimed.
void TimedPair(benchmark::State& state, void (EditorEngine::*timed)(), void (EditorEngine::*back)())
{
    BenchEditor& e = StartedEditor();
    e.CommitEntry();
    if (timed == &EditorEngine::Redo)
        e.Undo();
    for (auto _ : state) {
        (e.*timed)();
        state.PauseTiming();
        (e.*back)();
        state.ResumeTiming();
    }
}

void BM_Undo(benchmark::State& state) { TimedPair(state, &EditorEngine::Undo, &EditorEngine::Redo); }
void BM_Redo(benchmark::State& state) { TimedPair(state, &EditorEngine::Redo, &EditorEngine::Undo); }

// A text no item holds: the whole working list is compared, with the
// journal of `range(0)` commits in it.
void BM_SearchWholeDeck(benchmark::State& state)
{
    BenchEditor& e = Editor();
    e.StartEditing();
    for (int i = 0; i < state.range(0); ++i) {
        e.Goto(1 + i * (kItems / 1000));
        e.TypeItem("typed", "getippt");
        e.CommitEntry();
    }
    e.m_strAnswer = "no such text";
    for (auto _ : state)
        e.SearchItems();
}

off_t SavedSize()
{
    struct stat st {};
    stat(kSavePath, &st);
    return st.st_size;
}

// 1,000 commits spread over the deck, then the save that folds them in.
void BM_FullSaveAfter1000Commits(benchmark::State& state)
{
    BenchEditor& e = Editor();
    e.StartEditing();
    std::mt19937 rng(11);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i) {
            e.Goto(1 + static_cast<int>(rng() % static_cast<unsigned>(e.Doc().m_nEditCount)));
            e.TypeItem(RandomText(rng), RandomText(rng));
            e.CommitEntry();
        }
        state.ResumeTiming();
        if (!e.SaveFile(0))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * SavedSize());
}

// The same number of bytes written and synced as a new file.
void BM_WritePlainSynced(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(SavedSize());
    std::vector<char> bytes(size, 'x');
    const std::string path = "/tmp/tq7-bench-editor-plain.bin";
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (std::size_t done = 0; done < size;)
            done += static_cast<std::size_t>(write(fd, bytes.data() + done, size - done));
        fsync(fd);
        close(fd);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    unlink(path.c_str());
}

} // namespace

BENCHMARK(BM_StartEditor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Commit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Redo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paste)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchWholeDeck)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSaveAfter1000Commits)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlainSynced)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    unlink(kSavePath);
    return 0;
}
