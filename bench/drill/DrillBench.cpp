// Steps, refreshes and searches over the largest deck, against the budget of
// one frame; search is measured beside memmem over the same texts.
#include "drill/DrillEngine.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The deck is built at full capacity.
constexpr int kItems = kMaxItems;

// A window that does nothing, so only the engine is timed.
class BenchWindow : public DrillEngine {
public:
    // The arrays are allocated and reset before any text is placed. Texts fill only the even
    // entries 2 * slot of each side. Every seventh slot, starting at 0, is bookmarked. The main
    // range then ends at kItems and is reshuffled, and the state is initialised and refreshed.
    BenchWindow()
    {
        m_doc.AllocateArrays();
        m_doc.Reset();
        // Texts laid out item by item in one block, as a loaded deck keeps them.
        m_block = std::make_unique<char[]>(std::size_t{kItems} * 80);
        char* record = m_block.get();
        for (int slot = 0; slot < kItems; ++slot) {
            const std::string n = std::to_string(slot + 1);
            m_doc.m_pSideA[2 * slot] = Place(record, "item " + n + " lorem ipsum dolor");
            m_doc.m_pSideB[2 * slot] = Place(record, "項目" + n + "の訳語");
            m_doc.m_pBookmark[slot] = slot % 7 == 0;
        }
        m_doc.m_nCount = kItems;
        m_doc.m_strPath = "/bench/large.tq7";
        m_doc.m_main.nEnd = kItems;
        m_doc.Reshuffle(m_doc.m_main);
        InitState(0);
        Refresh(0, 0);
    }

    // Writes a 4-byte length in host byte order, followed by the text bytes. The ByteString is
    // made by Borrow from the record's start, and record advances by RecordSize(length) to the
    // next record.
    static ByteString Place(char*& record, const std::string& text)
    {
        const auto length = static_cast<std::uint32_t>(text.size());
        std::memcpy(record, &length, 4);
        std::memcpy(record + 4, text.data(), text.size());
        ByteString placed = ByteString::Borrow(record);
        record += ByteString::RecordSize(text.size());
        return placed;
    }

    std::unique_ptr<char[]> m_block;
    // These three fields are handed to the engine by RunSearchWindow. The side is 1 for side A and
    // 2 for side B.
    std::string m_strNeedle;
    int m_bExactSearch = 0;
    int m_nSearchSide = 1;

protected:
    // Every window call is an empty stub, except that FocusedControl always reports kEditB1.
    void PushTexts() override {}
    void PushText(int) override {}
    void PullTexts() override {}
    void SetReadOnly(int, int) override {}
    int FocusedControl() const override { return kEditB1; }
    void FocusControl(int) override {}
    void PlaceCaretAtEnd(int) override {}
    void PaintMain(int) override {}
    void SetTimer(int, int) override {}
    void KillTimer(int) override {}
    void PlacePositionField(int, int) override {}
    void SetCaption(const std::string&) override {}
    void ClearHover() override {}
    std::optional<std::string> ChooseDeckToOpen() override { return std::nullopt; }
    void RunEditor(int) override {}
    void ReportRefusedDeck(const std::string&) override {}
    void ReportFailedWrite(const std::string&) override {}
    // Fills the request from the fields above and returns 1 without showing anything.
    int RunSearchWindow(SearchRequest& request) override
    {
        request.strSearch = m_strNeedle;
        request.bExact = m_bExactSearch;
        request.nSide = m_nSearchSide;
        return 1;
    }
};

BenchWindow& Window()
{
    // Built on first use and never deleted, so all benchmarks share one window and its state; each
    // benchmark therefore begins with Settle.
    static BenchWindow* window = new BenchWindow;
    return *window;
}

// Leaves the search list if one is active, then sets the drill mode and shuffle flag, including
// the saved copy. It puts the page at position 1 and order position 0, then refreshes.
void Settle(BenchWindow& w, int mode, int random)
{
    if (w.m_doc.m_bSearchList)
        w.ExitSearch();
    w.m_doc.m_set.m_nDrillMode = mode;
    w.m_doc.m_set.m_bRandom = w.m_bRandomSaved = random;
    w.m_doc.m_main.nPos = 1;
    w.m_doc.m_main.nOrderPos = 0;
    w.Refresh(0, 0);
}

void BM_NextPageInOrder(benchmark::State& state)
{
    BenchWindow& w = Window();
    Settle(w, DrillEngine::kTest, 0);
    for (auto _ : state)
        w.NextPage();
}
BENCHMARK(BM_NextPageInOrder);

// Mostly a move along the order; the step past its end reshuffles the whole
// range, which is the one pass over the deck a step may take.
void BM_NextPageShuffled(benchmark::State& state)
{
    BenchWindow& w = Window();
    Settle(w, DrillEngine::kTest, 1);
    for (auto _ : state)
        w.NextPage();
}
BENCHMARK(BM_NextPageShuffled);

void BM_RestartShuffled(benchmark::State& state)
{
    BenchWindow& w = Window();
    Settle(w, DrillEngine::kList, 1);
    for (auto _ : state)
        w.Restart();
    state.SetLabel("reshuffles 1,000,000 items");
}
BENCHMARK(BM_RestartShuffled)->Unit(benchmark::kMillisecond);

void BM_RefreshLineMemorization(benchmark::State& state)
{
    BenchWindow& w = Window();
    Settle(w, DrillEngine::kTest, 0);
    w.m_doc.m_set.m_bLineSingleA = 1;
    // Near the end of the deck, with single-line display of side A; the flag is cleared afterwards
    // for later benchmarks.
    w.m_doc.m_main.nPos = kItems - 1;
    for (auto _ : state)
        w.Refresh(0, 0);
    w.m_doc.m_set.m_bLineSingleA = 0;
}
BENCHMARK(BM_RefreshLineMemorization);

void BM_RefreshSelectionModeAtTheEnd(benchmark::State& state)
{
    BenchWindow& w = Window();
    Settle(w, DrillEngine::kList, 0);
    // The selection sits on the last item.
    w.m_doc.m_main.nSel = kItems;
    for (auto _ : state)
        w.Refresh(DrillEngine::kSelectionMode, 0);
}
BENCHMARK(BM_RefreshSelectionModeAtTheEnd);

void BM_CheckAndAdvance(benchmark::State& state)
{
    BenchWindow& w = Window();
    Settle(w, DrillEngine::kTest, 0);
    for (auto _ : state) {
        w.DisplayAnswers();
        w.CheckAnswers(0);
        w.ActionButton();
    }
}
BENCHMARK(BM_CheckAndAdvance);

// Selecting the bookmark list rebuilds it from every flag.
void BM_SelectBookmarkList(benchmark::State& state)
{
    BenchWindow& w = Window();
    Settle(w, DrillEngine::kList, 0);
    for (auto _ : state) {
        // Marked stale on every pass, so BookmarkSelection rebuilds the list instead of reusing
        // the one built before.
        w.m_doc.m_bBookmarkListStale = 1;
        w.BookmarkSelection();
        w.ExitBookmarkSelection();
    }
}
BENCHMARK(BM_SelectBookmarkList)->Unit(benchmark::kMillisecond);

struct SearchCase {
    const char* needle;
    int exact;
    int side;
};

// Indexed by the DenseRange argument 0..4. With exact set to 1, a text must equal the needle; side
// 2 searches side B.
constexpr SearchCase kSearches[] = {
    {"12345", 0, 1},                   // a few dozen hits
    {"ipsum", 0, 1},                   // every item hits
    {"item 500000 lorem ipsum dolor", 1, 1},
    {"訳語", 0, 2},                    // multibyte, every item
    {"zzz", 0, 1},                     // no hit
};

void BM_Search(benchmark::State& state)
{
    BenchWindow& w = Window();
    const SearchCase& c = kSearches[state.range(0)];
    Settle(w, DrillEngine::kList, 0);
    w.m_strNeedle = c.needle;
    w.m_bExactSearch = c.exact;
    w.m_nSearchSide = c.side;
    for (auto _ : state)
        w.Search(true);
    // The hit count is read from the end of the search range after the last search.
    state.SetLabel(std::string(c.needle) + (c.exact ? " exact" : "") + ", hits " +
                   std::to_string(w.m_doc.m_search.nEnd));
}
BENCHMARK(BM_Search)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The floor: one memmem (or one comparison) per text, counting hits.
void BM_MemmemBaseline(benchmark::State& state)
{
    // Reads the same texts the engine searches, so the floor covers the same bytes.
    const DrillDocument& doc = Window().m_doc;
    const SearchCase& c = kSearches[state.range(0)];
    const ZeroArray<ByteString>& side = c.side == 1 ? doc.m_pSideA : doc.m_pSideB;
    const std::size_t length = std::strlen(c.needle);
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int slot = 0; slot < kItems; ++slot) {
            // Only even entries hold texts, as in the window's constructor.
            const ByteString& text = side[2 * slot];
            if (c.exact)
                hits += text.View() == c.needle;
            else
                hits += memmem(text.Data(), text.Length(), c.needle, length) != nullptr;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetLabel(std::string(c.needle) + ", hits " + std::to_string(hits));
}
BENCHMARK(BM_MemmemBaseline)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
