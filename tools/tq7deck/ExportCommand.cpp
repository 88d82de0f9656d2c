#include "ByteScan.h"
#include "Command.h"
#include "DeckSource.h"
#include "DelimitedWriter.h"
#include "Printable.h"

#include "document/SafeFile.h"

#include <functional>

namespace {

constexpr OptionRule kOptions[] = {{"--format", true}, {"-o", true}};

// Rows are gathered in a buffer and handed on in large pieces.
constexpr std::size_t kFlushSize = 1 << 20;

using Flush = std::function<bool(std::string_view bytes)>;

// A lone LF or CR (from a deck made outside the program) would come back as
// CR LF, which is how an import stores line breaks unless told otherwise.
bool HasBareLineBreak(std::string_view text)
{
    const char* end = text.data() + text.size();
    for (const char* p = text.data(); (p = FindAnyOf(p, end, {'\r', '\n', '\r', '\n'})) < end; p += 2)
        if (*p == '\n' || p + 1 == end || p[1] != '\n')
            return true;
    return false;
}

bool DeckHasBareLineBreak(const DrillDocument& doc)
{
    for (int slot = 0; slot < 2 * doc.m_nCount; ++slot)
        if (HasBareLineBreak(doc.m_pSideA[slot].View()) || HasBareLineBreak(doc.m_pSideB[slot].View()))
            return true;
    return false;
}

bool WriteRows(const DrillDocument& doc, Dialect dialect, const Flush& flush)
{
    std::string buffer;
    buffer.reserve(kFlushSize + (1 << 16));
    if (DeckHasBareLineBreak(doc))
        buffer += kKeepLineBreaksLine;
    DelimitedWriter writer(dialect, buffer);
    for (int i = 0; i < doc.m_nCount; ++i) {
        const std::string_view row[] = {doc.m_pSideA[2 * i].View(), doc.m_pSideB[2 * i].View(),
                                        doc.m_pSideA[2 * i + 1].View(), doc.m_pSideB[2 * i + 1].View(),
                                        doc.m_pBookmark[i] ? "1" : "0"};
        writer.Row(row);
        if (buffer.size() >= kFlushSize) {
            if (!flush(buffer))
                return false;
            buffer.clear();
        }
    }
    return flush(buffer);
}

bool ExportToFile(const DrillDocument& doc, Dialect dialect, const std::string& path, std::string& error)
{
    AtomicFile file;
    if (file.Open(path) &&
        WriteRows(doc, dialect, [&](std::string_view bytes) { return file.Write(bytes.data(), bytes.size()); }) &&
        file.Commit())
        return true;
    error = path + ": cannot write: " + file.Error();
    return false;
}

bool ExportToStream(const DrillDocument& doc, Dialect dialect, std::ostream& out, std::string& error)
{
    const bool ok = WriteRows(doc, dialect, [&](std::string_view bytes) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
    });
    if (!ok)
        error = "cannot write to standard output";
    return ok;
}

bool ChooseDialect(const CommandLine& line, Dialect& dialect, std::string& error)
{
    dialect = DialectForPath(line.Value("-o"));
    if (line.Has("--format") && !DialectFromName(line.Value("--format"), dialect)) {
        error = "tq7deck export: unknown format \"" + ShortPrintable(line.Value("--format")) + "\" (use tsv or csv)";
        return false;
    }
    return true;
}

int RunExport(const CommandLine& line, Console& io)
{
    Dialect dialect;
    DrillDocument doc;
    std::string error;
    const std::string output = line.Value("-o", "-");
    const bool ok = ChooseDialect(line, dialect, error) && LoadDeck(line.operands[0], doc, error) &&
                    (output == "-" ? ExportToStream(doc, dialect, io.out, error)
                                   : ExportToFile(doc, dialect, output, error));
    if (!ok)
        io.err << error << "\n";
    return ok ? kExitOk : kExitFailed;
}

} // namespace

const Command kExportCommand = {
    "export",
    "export DECK [--format tsv|csv] [-o FILE]",
    "Writes the items of DECK as a table, one row per item in file order, with\n"
    "five columns: main entry A, main entry B, support entry A, support entry B\n"
    "and the bookmark flag (0 or 1). Fields that hold the delimiter, a double\n"
    "quote or a line break are put in double quotes, with quotes doubled; line\n"
    "breaks inside texts are written as they are stored. When a text holds a\n"
    "line break other than CR LF, the table starts with a \"#linebreaks:kept\"\n"
    "line, so that import gives back every byte.\n\n"
    "options:\n"
    "  --format tsv|csv  tab- or comma-separated (default: csv when FILE ends\n"
    "                    in .csv, else tsv)\n"
    "  -o FILE           write to FILE, replacing it as a whole once every row\n"
    "                    is written (default: standard output; \"-\" too)\n",
    kOptions,
    1,
    RunExport,
};
