/*
 * Implements the export command: it loads a deck and writes its items as a TSV or CSV table or as
 * a KVTML file, either to a named file or to standard output. ChooseFormat first settles KVTML
 * versus a table dialect, then LoadDeck fills the document, then ExportKvtml or ExportTable writes
 * it. Tables go through WriteRows, which fills a DelimitedWriter row by row and passes its bytes
 * to a Flush callback. WriteTable runs that at most twice, the second time with the line-break
 * header. File output flushes each megabyte as it fills, while standard output is gathered whole
 * first.
 */
#include "Command.h"
#include "DeckSource.h"
#include "DelimitedWriter.h"
#include "KvtmlWriter.h"
#include "Printable.h"

#include "document/SafeFile.h"

#include <functional>

namespace {

// Both options take a value: -o names the output and --format the format.
constexpr OptionRule kOptions[] = {{"--format", true}, {"-o", true}};

// Rows are gathered in a buffer and handed on in large pieces.
constexpr std::size_t kFlushSize = 1 << 20;

using Flush = std::function<bool(std::string_view bytes)>;

// NeedsLineBreakHeader means the attempt stopped early and its output must be thrown away, not
// that anything failed; WriteTable retries on it.
enum class RowsWritten { Done, NeedsLineBreakHeader, Failed };

// Writes every row, after the line-break header when `header` says so.
// Without it, a lone line break on the way stops the writing: the table has
// to start again with the header.
RowsWritten WriteRows(const DrillDocument& doc, Dialect dialect, bool header, const Flush& flush)
{
    // A fresh writer for each attempt, so a retry starts from empty bytes.
    DelimitedWriter writer(dialect);
    if (header)
        writer.Write(kKeepLineBreaksLine);
    for (int i = 0; i < doc.m_nCount; ++i) {
        // Each item owns two slots in both side arrays: 2*i is its main entry and 2*i+1 its
        // support entry, so item 3 reads slots 6 and 7. Any nonzero bookmark is written as "1".
        const std::string_view row[] = {doc.m_pSideA[2 * i].View(), doc.m_pSideB[2 * i].View(),
                                        doc.m_pSideA[2 * i + 1].View(), doc.m_pSideB[2 * i + 1].View(),
                                        doc.m_pBookmark[i] ? "1" : "0"};
        writer.Row(row);
        // Checked after every row, so the first lone line break ends the attempt at once; once the
        // header is written the check is skipped and such rows stay.
        if (!header && writer.SawLoneLineBreak())
            return RowsWritten::NeedsLineBreakHeader;
        // Once the buffer holds at least 1 << 20 bytes it is passed on and cleared, so memory
        // stays near one flush plus one row.
        if (writer.Bytes().size() >= kFlushSize) {
            if (!flush(writer.Bytes()))
                return RowsWritten::Failed;
            writer.Clear();
        }
    }
    // The last, partial buffer goes out here; on an empty deck this flushes zero bytes.
    return flush(writer.Bytes()) ? RowsWritten::Done : RowsWritten::Failed;
}

// Only decks made outside the program hold lone line breaks, so a table is
// written without the header first and, should one turn up, again with it.
template <class Attempt>
bool WriteTable(const Attempt& attempt)
{
    // Only a NeedsLineBreakHeader result leads to the second attempt, and that attempt's result,
    // Done or Failed, is final.
    RowsWritten result = attempt(false);
    if (result == RowsWritten::NeedsLineBreakHeader)
        result = attempt(true);
    return result == RowsWritten::Done;
}

bool ExportToFile(const DrillDocument& doc, Dialect dialect, const std::string& path, std::string& error)
{
    return WriteTable([&](bool header) {
        // Each attempt opens its own file, so an abandoned first attempt is never committed and
        // the path is replaced only by a complete table.
        AtomicFile file;
        RowsWritten result = RowsWritten::Failed;
        if (file.Open(path))
            result = WriteRows(doc, dialect, header,
                               [&](std::string_view bytes) { return file.Write(bytes.data(), bytes.size()); });
        // Commit is reached only after every row was flushed; a retry request skips both the
        // commit and the error message.
        if (result == RowsWritten::Done && !file.Commit())
            result = RowsWritten::Failed;
        if (result == RowsWritten::Failed)
            error = Printable(path) + ": cannot write: " + file.Error();
        return result;
    });
}

// The whole table is gathered before any of it goes out: a start again
// cannot take back what a pipe was given.
bool ExportToStream(const DrillDocument& doc, Dialect dialect, std::ostream& out, std::string& error)
{
    // Cleared for each attempt, since the first attempt may have gathered rows before it met a
    // lone line break.
    std::string table;
    // The flush here never fails, so the outcome is Done, or a retry that then ends in Done, and
    // the result is not checked.
    WriteTable([&](bool header) {
        table.clear();
        return WriteRows(doc, dialect, header, [&](std::string_view bytes) {
            table += bytes;
            return true;
        });
    });
    if (out.write(table.data(), static_cast<std::streamsize>(table.size())))
        return true;
    error = "cannot write to standard output";
    return false;
}

// Case-sensitive: "deck.KVTML" does not end in ".kvtml".
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool ChooseFormat(const CommandLine& line, Dialect& dialect, bool& kvtml, std::string& error)
{
    const std::string format = line.Value("--format");
    // An explicit --format wins, and the .kvtml ending counts only without one: -o out.kvtml
    // --format csv writes a CSV table.
    kvtml = format == "kvtml" || (format.empty() && EndsWith(line.Value("-o"), ".kvtml"));
    // The path's ending gives the default dialect, and DialectFromName overwrites it when --format
    // names a table format: -o list.csv --format tsv writes tabs.
    dialect = DialectForPath(line.Value("-o"));
    // An empty --format keeps the path's choice; any name other than kvtml that DialectFromName
    // rejects is refused.
    if (!kvtml && !format.empty() && !DialectFromName(format, dialect)) {
        error = "tq7deck export: unknown format \"" + ShortPrintable(format) + "\" (use tsv, csv or kvtml)";
        return false;
    }
    return true;
}

// "-" means the stream; any other name goes through AtomicFile, whose Open, Write and Commit must
// all succeed in that order.
bool WriteWhole(std::string_view bytes, const std::string& output, std::ostream& out, std::string& error)
{
    if (output == "-") {
        if (out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
            return true;
        error = "cannot write to standard output";
        return false;
    }
    AtomicFile file;
    if (file.Open(output) && file.Write(bytes.data(), bytes.size()) && file.Commit())
        return true;
    error = Printable(output) + ": cannot write: " + file.Error();
    return false;
}

bool ExportKvtml(const DrillDocument& doc, const std::string& deck, const std::string& output, std::ostream& out,
                 std::string& error)
{
    // The KVTML text is built whole in memory before anything is written, so a conversion error
    // leaves the output untouched; that error gets the deck's name in front.
    std::string file;
    if (WriteKvtml(doc, file, error))
        return WriteWhole(file, output, out, error);
    error = Printable(deck) + ": " + error;
    return false;
}

bool ExportTable(const DrillDocument& doc, Dialect dialect, const std::string& output, std::ostream& out,
                 std::string& error)
{
    return output == "-" ? ExportToStream(doc, dialect, out, error) : ExportToFile(doc, dialect, output, error);
}

int RunExport(const CommandLine& line, Console& io)
{
    Dialect dialect;
    bool kvtml = false;
    DrillDocument doc;
    std::string error;
    const std::string output = line.Value("-o", "-");
    // Short-circuit order: a bad --format is reported before the deck is read, and a load error
    // before anything is written.
    const bool ok = ChooseFormat(line, dialect, kvtml, error) && LoadDeck(line.operands[0], doc, error) &&
                    (kvtml ? ExportKvtml(doc, line.operands[0], output, io.out, error)
                           : ExportTable(doc, dialect, output, io.out, error));
    if (!ok)
        io.err << error << "\n";
    return ok ? kExitOk : kExitFailed;
}

} // namespace

const Command kExportCommand = {
    "export",
    "export DECK [--format tsv|csv|kvtml] [-o FILE]",
    "Writes the items of DECK as a table, one row per item in file order, with\n"
    "five columns: main entry A, main entry B, support entry A, support entry B\n"
    "and the bookmark flag (0 or 1). Fields that hold the delimiter, a double\n"
    "quote or a line break are put in double quotes, with quotes doubled; line\n"
    "breaks inside texts are written as they are stored. When a text holds a\n"
    "line break other than CR LF, the table starts with a \"#linebreaks:kept\"\n"
    "line, so that import gives back every byte.\n\n"
    "KVTML: a KVTML 2.0 file that KWordQuiz and Parley open, the headings as\n"
    "its two identifiers, each item an entry with two translations whose\n"
    "examples are the support entries. Bookmarks are not carried. A deck whose\n"
    "texts are not UTF-8 is refused: convert it first.\n\n"
    "options:\n"
    "  --format F        tsv, csv or kvtml (default: csv when FILE ends in\n"
    "                    .csv, kvtml when it ends in .kvtml, else tsv)\n"
    "  -o FILE           write to FILE, replacing it as a whole once every row\n"
    "                    is written (default: standard output; \"-\" too)\n",
    kOptions,
    1,
    RunExport,
};
