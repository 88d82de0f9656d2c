// Import and export of 10,000 and 1,000,000 rows against plain reads and
// writes of the same bytes. Import reads a table and writes a deck; its
// baseline reads the table and writes as many bytes as the deck has. Export
// is the reverse.
#include "DeckSource.h"
#include "DelimitedReader.h"
#include "DelimitedWriter.h"
#include "InputFile.h"
#include "Tool.h"

#include "BenchTexts.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Row counts for the import, export and baseline benchmarks, registered as arguments by BothSizes.
constexpr int kSizes[] = {10000, 1000000};
// The size the in-memory parse and format benchmarks use; it must be in kSizes, since main writes
// files only for those sizes.
constexpr int kRows = 1000000;

// A folder of this run's own, so that runs side by side do not share files.
const std::string& BenchDir()
{
    // Made once, on first call, and kept for the process; every BenchFile path lies inside it.
    static const std::string dir = [] {
        std::string pattern = "/tmp/tq7deck-bench-XXXXXX";
        return std::string(mkdtemp(pattern.data()));
    }();
    return dir;
}

std::string BenchFile(const std::string& name) { return BenchDir() + "/" + name; }
std::string TablePath(int rows) { return BenchFile(std::to_string(rows) + ".tsv"); }
std::string DeckPath(int rows) { return BenchFile(std::to_string(rows) + ".tq7"); }
// These constants are built during static initialisation, which calls BenchDir and so creates the
// folder before main runs.
const std::string kImported = BenchFile("imported.tq7");
const std::string kExported = BenchFile("exported.tsv");
const std::string kPlain = BenchFile("plain.bin");

// Supports on every fourth row; every hundredth support holds a line break
// and so goes in quotes.
std::string BenchTable(int rows)
{
    std::mt19937 rng(7);
    std::string table;
    const auto field = [&](const char* before) {
        table += before;
        table += RandomText(rng);
    };
    // Row 10 becomes front, back, two empty fields and 1; row 20 becomes front, back, support,
    // support and 1; row 100 gets a quoted second support with a line break inside.
    for (int row = 1; row <= rows; ++row) {
        field("");
        field("\t");
        if (row % 4 == 0)
            field("\t");
        if (row % 4 == 0 && row % 100 == 0) {
            // The quote opens before the first half of the second support and closes after the
            // half that follows CRLF, so the line break falls inside one field.
            field("\t\"");
            field("\r\n");
            table += '"';
        } else if (row % 4 == 0)
            field("\t");
        if (row % 10 == 0)
            table += row % 4 == 0 ? "\t1" : "\t\t\t1";
        table += '\n';
    }
    return table;
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Loops until every byte is written, since write may take fewer.
    for (std::size_t done = 0; done < bytes.size();)
        done += static_cast<std::size_t>(write(fd, bytes.data() + done, bytes.size() - done));
    close(fd);
}

std::size_t FileSize(const std::string& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return static_cast<std::size_t>(st.st_size);
}

int Run(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    Console io{out, err};
    return RunTool(args, io);
}

void ReadPlain(const std::string& path, std::vector<char>& buffer)
{
    const int fd = open(path.c_str(), O_RDONLY);
    for (std::size_t done = 0; done < buffer.size();)
        done += static_cast<std::size_t>(read(fd, buffer.data() + done, buffer.size() - done));
    close(fd);
}

void WritePlain(const std::vector<char>& bytes, bool sync)
{
    const int fd = open(kPlain.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (std::size_t done = 0; done < bytes.size();)
        done += static_cast<std::size_t>(write(fd, bytes.data() + done, bytes.size() - done));
    if (sync)
        fsync(fd);
    close(fd);
}

// Reading `from` and writing as many bytes as `to` has, the way the tool
// does it (the tool syncs what it writes).
void PlainCopy(benchmark::State& state, const std::string& from, const std::string& to)
{
    // Both buffers are sized once before timing, to the source's and the destination's file sizes,
    // so the loop measures only I/O.
    std::vector<char> in(FileSize(from));
    const std::vector<char> out(FileSize(to), 'x');
    for (auto _ : state) {
        ReadPlain(from, in);
        WritePlain(out, true);
        benchmark::DoNotOptimize(in.data());
    }
    unlink(kPlain.c_str());
}

int Rows(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Import's baseline reads the table and writes as many bytes as its deck has; export's is the
// reverse.
void BM_ImportPlainBaseline(benchmark::State& state) { PlainCopy(state, TablePath(Rows(state)), DeckPath(Rows(state))); }
void BM_ExportPlainBaseline(benchmark::State& state) { PlainCopy(state, DeckPath(Rows(state)), TablePath(Rows(state))); }

void BM_Import(benchmark::State& state)
{
    const std::string table = TablePath(Rows(state));
    for (auto _ : state)
        if (Run({"import", table, "-o", kImported, "--force"}) != 0)
            state.SkipWithError("import failed");
    // The output is removed after the last iteration, so main's rmdir finds the folder empty.
    unlink(kImported.c_str());
}

void BM_Export(benchmark::State& state)
{
    const std::string deck = DeckPath(Rows(state));
    for (auto _ : state)
        if (Run({"export", deck, "-o", kExported}) != 0)
            state.SkipWithError("export failed");
    unlink(kExported.c_str());
}

// The tool's own shares of the two commands: splitting the table into
// fields, and formatting the rows of a loaded deck, both in memory.
void BM_ParseTableOnly(benchmark::State& state)
{
    InputFile input;
    std::string error;
    // The table is read once before timing, so each iteration only splits the same bytes into
    // fields.
    input.Read(TablePath(kRows), error);
    const std::string_view table = input.Bytes();
    std::vector<std::string_view> fields;
    for (auto _ : state) {
        DelimitedReader reader(table, Dialect{'\t'});
        std::size_t n = 0;
        // Counting fields, passed to DoNotOptimize, keeps the splitting from being optimised away.
        while (reader.Next(fields))
            n += fields.size();
        benchmark::DoNotOptimize(n);
    }
}

void BM_FormatRowsOnly(benchmark::State& state)
{
    DrillDocument doc;
    std::string error;
    LoadDeck(DeckPath(kRows), doc, error);
    DelimitedWriter writer(Dialect{'\t'});
    for (auto _ : state) {
        // Cleared each iteration so the output does not grow across iterations.
        writer.Clear();
        for (int i = 0; i < doc.m_nCount; ++i) {
            // Index 2i holds the item's two sides and 2i+1 its two supports, written in
            // BenchTable's column order, with the bookmark written as 1 or 0.
            const std::string_view row[] = {doc.m_pSideA[2 * i].View(), doc.m_pSideB[2 * i].View(),
                                            doc.m_pSideA[2 * i + 1].View(), doc.m_pSideB[2 * i + 1].View(),
                                            doc.m_pBookmark[i] ? "1" : "0"};
            writer.Row(row);
        }
        benchmark::DoNotOptimize(writer.Bytes().data());
    }
}

// Each size becomes an argument, which Rows reads back.
void BothSizes(benchmark::internal::Benchmark* b)
{
    for (const int rows : kSizes)
        b->Arg(rows);
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_ParseTableOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatRowsOnly)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ImportPlainBaseline)->Apply(BothSizes);
BENCHMARK(BM_Import)->Apply(BothSizes);
BENCHMARK(BM_ExportPlainBaseline)->Apply(BothSizes);
BENCHMARK(BM_Export)->Apply(BothSizes);

int main(int argc, char** argv)
{
    // Set-up is not timed: each table is written and imported once into the deck that the export
    // and baseline benchmarks read, and a failed import stops the run.
    for (const int rows : kSizes) {
        WriteAll(TablePath(rows), BenchTable(rows));
        if (Run({"import", TablePath(rows), "-o", DeckPath(rows), "--force"}) != 0)
            return EXIT_FAILURE;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const int rows : kSizes) {
        unlink(TablePath(rows).c_str());
        unlink(DeckPath(rows).c_str());
    }
    // The benchmarks have already unlinked their own outputs, so after these files the folder is
    // empty.
    rmdir(BenchDir().c_str());
    return EXIT_SUCCESS;
}
