// The importers of other programs' decks against the libraries' own passes
// over the same files, in the same run:
//   KVTML import of 100,000 entries  vs  a plain libxml2 reader pass;
//   an Anki package of 100,000 notes vs  unpacking it and reading its notes
//                                        with SELECT flds FROM notes (plain
//                                        fields, and a tenth with markup);
//   convert of a 1,000,000-item CP932 deck vs reading it plus writing it
//                                        with a sync.
#include "Tool.h"

#include "BenchDecks.h"
#include "BenchTexts.h"
#include "LegacyEncoding.h"

#include <benchmark/benchmark.h>

#include <libxml/xmlreader.h>
#include <sqlite3.h>
#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace {

// Entries in the KVTML file and notes in each package.
constexpr int kEntries = 100000;
// Items in the CP932 deck that the convert benchmarks read.
constexpr int kConvertItems = 1000000;

const std::string& BenchDir()
{
    // Created on first call; the path constants below call it during static initialisation.
    static const std::string dir = [] {
        std::string pattern = "/tmp/tq7deck-formats-XXXXXX";
        return std::string(mkdtemp(pattern.data()));
    }();
    return dir;
}

std::string BenchFile(const std::string& name) { return BenchDir() + "/" + name; }
const std::string kKvtml = BenchFile("words.kvtml");
const std::string kPackage = BenchFile("words.apkg");
const std::string kPlainPackage = BenchFile("plain.apkg");
const std::string kLegacyDeck = BenchFile("cp932.tq7");
const std::string kOut = BenchFile("out.tq7");
const std::string kPlain = BenchFile("plain.bin");

int Run(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    Console io{out, err};
    return RunTool(args, io);
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file into memory; a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteSynced(const std::string& path, const std::string& bytes)
{
    // Writes every byte, looping on short writes, then syncs, as the tool does with what it
    // writes.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (std::size_t done = 0; done < bytes.size();)
        done += static_cast<std::size_t>(write(fd, bytes.data() + done, bytes.size() - done));
    fsync(fd);
    close(fd);
}

// A field as decks of other programs hold them: mostly plain words, every
// tenth with markup or an entity (none in the plain package).
std::string Field(std::mt19937& rng, int n, bool markup)
{
    std::string text = RandomText(rng);
    // Field(rng, 10, true) gives a bold word, a break, a second word and an entity; Field(rng, 15,
    // true) gives a plain word. Callers pass i and i + 5, so note 10 has markup in its front and
    // note 5 in its back.
    if (markup && n % 10 == 0)
        return "<b>" + text + "</b><br>" + RandomText(rng) + " &amp; co";
    return text;
}

// The KVTML file: a deck of 100,000 items exported by the tool itself.
void MakeKvtml()
{
    std::mt19937 rng(7);
    std::string table;
    for (int i = 0; i < kEntries; ++i)
        table += RandomText(rng) + "\t" + RandomText(rng) + (i % 4 == 0 ? "\t" + RandomText(rng) : "") + "\n";
    WriteSynced(BenchFile("words.tsv"), table);
    Run({"import", BenchFile("words.tsv"), "-o", BenchFile("words.tq7"), "--force"});
    Run({"export", BenchFile("words.tq7"), "-o", kKvtml});
}

// The Anki package: an older-schema collection of 100,000 notes, zipped.
std::string MakeCollection(bool markup)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    // The older schema at its smallest: a col row whose models JSON defines note type 1 with two
    // fields and whose decks JSON holds one deck, a notes table, and a cards table left empty;
    // BEGIN opens one transaction for all inserts.
    sqlite3_exec(db,
                 "CREATE TABLE col (id integer PRIMARY KEY, models text, decks text);"
                 "CREATE TABLE notes (id integer PRIMARY KEY, mid integer, flds text);"
                 "CREATE TABLE cards (id integer PRIMARY KEY, nid integer, did integer);"
                 "INSERT INTO col VALUES (1, '{\"1\":{\"name\":\"Basic\",\"type\":0,\"flds\":[{\"name\":\"Front\","
                 "\"ord\":0},{\"name\":\"Back\",\"ord\":1}]}}', '{\"1\":{\"name\":\"Default\"}}');"
                 "BEGIN;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO notes VALUES (?1, 1, ?2)", -1, &st, nullptr);
    std::mt19937 rng(7);
    for (int i = 1; i <= kEntries; ++i) {
        // A note's fields are joined by the 0x1f unit separator, front first.
        const std::string flds = Field(rng, i, markup) + "\x1f" + Field(rng, i + 5, markup);
        sqlite3_bind_int(st, 1, i);
        // SQLITE_TRANSIENT makes SQLite copy the text, since flds ends with the iteration.
        sqlite3_bind_text(st, 2, flds.data(), static_cast<int>(flds.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_int64 size = 0;
    // With flags 0, serialize returns a copy of the database file's bytes that the caller owns and
    // frees with sqlite3_free.
    unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
    std::string collection(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    sqlite3_close(db);
    return collection;
}

void MakePackage(const std::string& path, bool markup)
{
    const std::string collection = MakeCollection(markup);
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // With freep 0 libzip does not take the buffer; it reads the bytes at zip_close, while
    // collection is still alive.
    zip_file_add(zip, "collection.anki2", zip_source_buffer(zip, collection.data(), collection.size(), 0), 0);
    zip_close(zip);
}

std::string ToCp932(const std::string& utf8) { return EncodeAs(utf8, "CP932"); }

// The bench deck of 1,000,000 items with its texts in CP932, as an old
// Windows deck would hold them.
void MakeLegacyDeck()
{
    auto doc = NewBenchDocument();
    std::mt19937 rng(7);
    // The document's arrays are filled directly: 2i holds an item's two sides, and on items 0, 4,
    // 8 and so on, 2i+1 holds one support; the counts are then set by hand.
    for (int i = 0; i < kConvertItems; ++i) {
        doc->m_pSideA[2 * i] = ByteString(ToCp932(RandomText(rng)));
        doc->m_pSideB[2 * i] = ByteString(ToCp932(RandomText(rng)));
        if (i % 4 == 0)
            doc->m_pSideA[2 * i + 1] = ByteString(ToCp932(RandomText(rng)));
    }
    doc->m_nCount = doc->m_nEditCount = kConvertItems;
    doc->m_strPath = kLegacyDeck;
    int bWholeFile = 1;
    SaveWholeDeck(*doc, bWholeFile);
}

void Command(benchmark::State& state, const std::vector<std::string>& args)
{
    // Runs the tool in this process; Run captures its output in string streams and drops it.
    for (auto _ : state)
        if (Run(args) != 0)
            state.SkipWithError("the command failed");
    unlink(kOut.c_str());
}

void BM_KvtmlReaderPass(benchmark::State& state)
{
    for (auto _ : state) {
        // XML_PARSE_NONET keeps the reader off the network; each iteration is one forward pass
        // counting nodes.
        xmlTextReaderPtr reader = xmlReaderForFile(kKvtml.c_str(), nullptr, XML_PARSE_NONET);
        int nodes = 0;
        while (xmlTextReaderRead(reader) == 1)
            ++nodes;
        xmlFreeTextReader(reader);
        benchmark::DoNotOptimize(nodes);
    }
}

void BM_KvtmlImport(benchmark::State& state) { Command(state, {"import", kKvtml, "-o", kOut, "--force"}); }

const std::string& PackageOf(const benchmark::State& state) { return state.range(0) ? kPackage : kPlainPackage; }

// Argument 1: the package with markup in a tenth of its notes; 0: the plain one.
void BM_AnkiUnpackAndSelect(benchmark::State& state)
{
    for (auto _ : state) {
        int error = 0;
        zip_t* zip = zip_open(PackageOf(state).c_str(), ZIP_RDONLY, &error);
        zip_stat_t zs;
        // The collection's uncompressed size, read from the archive's directory, sizes the buffer.
        zip_stat(zip, "collection.anki2", 0, &zs);
        // sqlite3_malloc64 is needed because SQLITE_DESERIALIZE_FREEONCLOSE hands the buffer to
        // SQLite, which frees it at sqlite3_close.
        auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(zs.size));
        zip_file_t* file = zip_fopen(zip, "collection.anki2", 0);
        zip_fread(file, bytes, zs.size);
        zip_fclose(file);
        zip_close(zip);
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        const auto size = static_cast<sqlite3_int64>(zs.size);
        // Database size and buffer size are both the file's length, leaving no room to grow, which
        // reading does not need.
        sqlite3_deserialize(db, "main", bytes, size, size, SQLITE_DESERIALIZE_FREEONCLOSE);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT flds FROM notes", -1, &st, nullptr);
        std::size_t total = 0;
        // Summing the field sizes, passed to DoNotOptimize, keeps the query's work in use.
        while (sqlite3_step(st) == SQLITE_ROW)
            total += static_cast<std::size_t>(sqlite3_column_bytes(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(db);
        benchmark::DoNotOptimize(total);
    }
}

void BM_AnkiImport(benchmark::State& state) { Command(state, {"import", PackageOf(state), "-o", kOut, "--force"}); }

void BM_ConvertReadPlusSyncedWrite(benchmark::State& state)
{
    for (auto _ : state)
        WriteSynced(kPlain, ReadAll(kLegacyDeck));
    unlink(kPlain.c_str());
}

void BM_Convert(benchmark::State& state)
{
    Command(state, {"convert", kLegacyDeck, "--from", "CP932", "-o", kOut, "--force"});
}

} // namespace

BENCHMARK(BM_KvtmlReaderPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KvtmlImport)->Unit(benchmark::kMillisecond);
// Both package benchmarks run with argument 0, the plain package, and 1, the one with markup.
BENCHMARK(BM_AnkiUnpackAndSelect)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnkiImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertReadPlusSyncedWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Convert)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // All inputs are built before the benchmarks start, so their cost is not timed.
    MakeKvtml();
    MakePackage(kPackage, true);
    MakePackage(kPlainPackage, false);
    MakeLegacyDeck();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // kOut and kPlain are unlinked by the benchmarks themselves, so after these the folder is
    // empty for rmdir.
    for (const char* name : {"words.tsv", "words.tq7", "words.kvtml", "words.apkg", "plain.apkg", "cp932.tq7"})
        unlink(BenchFile(name).c_str());
    rmdir(BenchDir().c_str());
    return EXIT_SUCCESS;
}
