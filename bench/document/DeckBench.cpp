// Loading and saving decks of 10,000 and 1,000,000 items against plain reads
// and writes of the same bytes, and the memory the document holds.
#include "document/DeckFile.h"

#include "BenchDecks.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The two deck sizes that every ArgsProduct registration below runs over; main writes one deck
// file per size before any benchmark starts.
constexpr int kSizes[] = {10000, 1000000};

// Reads the deck and installs it into a new bench document. The process aborts if ReadDeck yields
// no image, so a caller never gets a document without a deck.
std::unique_ptr<DrillDocument> LoadBenchDeck(const std::string& path)
{
    auto doc = NewBenchDocument();
    DeckStatus status;
    DeckImagePtr image = ReadDeck(path, status);
    if (!image)
        std::abort();
    doc->m_strPath = path;
    InstallDeck(*doc, std::move(image));
    return doc;
}

// Gets the byte count by seeking to the end of a read-only descriptor, which is closed before the
// size is returned.
off_t FileSize(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    const off_t size = lseek(fd, 0, SEEK_END);
    close(fd);
    return size;
}

// The second field of /proc/self/statm is the resident page count. It is multiplied by the page
// size and divided by 1 << 20, so 25,600 pages of 4,096 bytes give 100.0. It returns 0 when the
// file cannot be opened or both fields cannot be parsed.
double ResidentMiB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void ReadInto(const std::string& path, char* buffer, std::size_t size)
{
    const int fd = open(path.c_str(), O_RDONLY);
    // read may return fewer bytes than asked, so each pass continues at buffer + done for the
    // remaining size - done bytes.
    for (std::size_t done = 0; done < size;)
        done += static_cast<std::size_t>(read(fd, buffer + done, size - done));
    close(fd);
    // Keeps the filled buffer from being treated as unused, so the reads stay in the timed loop.
    benchmark::DoNotOptimize(buffer);
}

// The file read into one buffer that is already in memory.
void BM_ReadPlain(benchmark::State& state)
{
    const std::string path = BenchDeckPath(static_cast<int>(state.range(0)));
    const auto size = static_cast<std::size_t>(FileSize(path));
    // Allocated once outside the loop, so only the reads are timed. BM_ReadPlainNewBuffer times
    // the allocation as well.
    std::unique_ptr<char[]> buffer(new char[size]);
    for (auto _ : state)
        ReadInto(path, buffer.get(), size);
    // The reported throughput is iterations times the file size.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// The file read into a buffer allocated for it, as any program opening it does.
void BM_ReadPlainNewBuffer(benchmark::State& state)
{
    const std::string path = BenchDeckPath(static_cast<int>(state.range(0)));
    const auto size = static_cast<std::size_t>(FileSize(path));
    for (auto _ : state) {
        std::unique_ptr<char[]> buffer(new char[size]);
        ReadInto(path, buffer.get(), size);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_LoadDeck(benchmark::State& state)
{
    const std::string path = BenchDeckPath(static_cast<int>(state.range(0)));
    // One document is reused; each iteration installs a freshly read image into it.
    auto doc = NewBenchDocument();
    for (auto _ : state) {
        DeckStatus status;
        DeckImagePtr image = ReadDeck(path, status);
        InstallDeck(*doc, std::move(image));
        // Keeps the load from being discarded as having no observable effect.
        benchmark::DoNotOptimize(doc->m_nCount);
    }
    state.SetBytesProcessed(state.iterations() * FileSize(path));
}

// Writes as many 'x' bytes as the bench deck for range(0) holds, truncating the same temp file
// each time. With sync, fsync adds the flush to storage to the timed work. The file is removed
// after the loop.
void WritePlain(benchmark::State& state, bool sync)
{
    const auto size = static_cast<std::size_t>(FileSize(BenchDeckPath(static_cast<int>(state.range(0)))));
    std::vector<char> bytes(size, 'x');
    const std::string path = "/tmp/tq7-bench-plain.bin";
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (std::size_t done = 0; done < size;)
            done += static_cast<std::size_t>(write(fd, bytes.data() + done, size - done));
        if (sync)
            fsync(fd);
        close(fd);
    }
    unlink(path.c_str());
}

void BM_WritePlain(benchmark::State& state) { WritePlain(state, false); }
void BM_WritePlainSynced(benchmark::State& state) { WritePlain(state, true); }

// The editor's save with one item in a thousand inserted and one deleted to fold.
void BM_FullSave(benchmark::State& state)
{
    auto doc = LoadBenchDeck(BenchDeckPath(static_cast<int>(state.range(0))));
    // Saves go to a temp path, so the bench deck read by the other benchmarks is never rewritten.
    doc->m_strPath = "/tmp/tq7-bench-save.tq7";
    // A fixed seed, so each run makes the same edits.
    std::mt19937 rng(11);
    for (auto _ : state) {
        // Copying to the edit list and making the edits are untimed. There are range(0) / 1000
        // insert-delete pairs: 10 for 10,000 items and 1,000 for 1,000,000. Each position is 1 +
        // rng() % m_nEditCount, so it lies within 1..m_nEditCount.
        state.PauseTiming();
        doc->CopyToEdit();
        for (int i = 0; i < state.range(0) / 1000; ++i) {
            doc->InsertItem(1 + static_cast<int>(rng() % doc->m_nEditCount), Item{ByteString(RandomText(rng)),
                                                                                  ByteString("x"), {}, {}, 0});
            doc->DeleteItem(1 + static_cast<int>(rng() % doc->m_nEditCount));
        }
        state.ResumeTiming();
        int whole = 1;
        if (!SaveWholeDeck(*doc, whole).Ok())
            state.SkipWithError("save failed");
    }
    unlink(doc->m_strPath.c_str());
}

void BM_ResidentMemory(benchmark::State& state)
{
    // Resident memory is sampled before the document exists, after its arrays are allocated, and
    // after the deck is installed. The file size is reported beside them for comparison.
    for (auto _ : state) {
        const std::string path = BenchDeckPath(static_cast<int>(state.range(0)));
        state.counters["before_MiB"] = ResidentMiB();
        auto doc = NewBenchDocument();
        state.counters["arrays_MiB"] = ResidentMiB();
        DeckStatus status;
        DeckImagePtr image = ReadDeck(path, status);
        InstallDeck(*doc, std::move(image));
        state.counters["loaded_MiB"] = ResidentMiB();
        state.counters["file_MiB"] = static_cast<double>(FileSize(path)) / (1 << 20);
    }
}

} // namespace

// Registered first with a single iteration, so it runs before the other benchmarks here and
// measures one load.
BENCHMARK(BM_ResidentMemory)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlain)->ArgsProduct({{std::begin(kSizes), std::end(kSizes)}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlainNewBuffer)->ArgsProduct({{std::begin(kSizes), std::end(kSizes)}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDeck)->ArgsProduct({{std::begin(kSizes), std::end(kSizes)}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlain)->ArgsProduct({{std::begin(kSizes), std::end(kSizes)}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlainSynced)->ArgsProduct({{std::begin(kSizes), std::end(kSizes)}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSave)->ArgsProduct({{std::begin(kSizes), std::end(kSizes)}})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Both decks are written before benchmark flags are parsed, so every benchmark finds its file
    // at BenchDeckPath.
    for (int items : kSizes)
        WriteBenchDeck(BenchDeckPath(items), items);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
