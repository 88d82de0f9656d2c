#include "Command.h"
#include "InputFile.h"
#include "Printable.h"
#include "RowImport.h"

#include "document/DeckFile.h"

#include <sys/stat.h>

namespace {

constexpr OptionRule kOptions[] = {
    {"--format", true}, {"-o", true}, {"--heading-a", true}, {"--heading-b", true}, {"--force", false},
};

struct ImportJob {
    std::string input;
    std::string output;
    std::string headingA;
    std::string headingB;
    Dialect dialect;
};

bool Exists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

bool CheckHeading(const char* option, const std::string& heading, std::string& error)
{
    if (heading.size() <= kMaxHeadingBytes)
        return true;
    error = std::string(option) + ": a heading holds at most 100 bytes; this one has " +
            std::to_string(heading.size());
    return false;
}

bool CheckOutput(const CommandLine& line, const std::string& output, std::string& error)
{
    if (output.empty())
        error = "tq7deck import: -o DECK is required; see tq7deck import --help";
    else if (!HasDeckExtension(output))
        error = Printable(output) + ": a deck's name must end in \".tq7\"";
    else if (!line.Has("--force") && Exists(output))
        error = Printable(output) + ": the deck exists already; add --force to replace it";
    else
        return true;
    return false;
}

bool PlanJob(const CommandLine& line, ImportJob& job, std::string& error)
{
    job = {line.operands[0], line.Value("-o"), line.Value("--heading-a"), line.Value("--heading-b"),
           DialectForPath(line.operands[0])};
    if (line.Has("--format") && !DialectFromName(line.Value("--format"), job.dialect)) {
        error = "tq7deck import: unknown format \"" + ShortPrintable(line.Value("--format")) + "\" (use tsv or csv)";
        return false;
    }
    return CheckOutput(line, job.output, error) && CheckHeading("--heading-a", job.headingA, error) &&
           CheckHeading("--heading-b", job.headingB, error);
}

std::string InputName(const std::string& input) { return input == "-" ? "<stdin>" : Printable(input); }

// Fills the document with the rows as its items, which the editor's own
// full save then writes.
bool ReadRows(const ImportJob& job, InputFile& input, DrillDocument& doc, TextArena& texts, Console& io)
{
    std::string reason;
    if (!input.Read(job.input, reason)) {
        io.err << InputName(job.input) << ": cannot read: " << reason << "\n";
        return false;
    }
    ImportReport report;
    if (!ImportRows(input.Bytes(), job.dialect, doc, texts, report)) {
        io.err << InputName(job.input) << ":" << report.error.line << ": " << report.error.message << "\n";
        return false;
    }
    if (report.ignoredLine != 0)
        io.err << InputName(job.input) << ":" << report.ignoredLine
               << ": note: columns beyond the five of an item are ignored\n";
    return true;
}

bool SaveDeck(const ImportJob& job, DrillDocument& doc, Console& io)
{
    doc.m_strPath = job.output;
    doc.m_strEditHeadingA = job.headingA;
    doc.m_strEditHeadingB = job.headingB;
    int bWholeFile = 1;
    const DeckStatus status = SaveWholeDeck(doc, bWholeFile);
    if (!status.Ok())
        io.err << Printable(job.output) << ": " << status.message << "\n";
    return status.Ok();
}

int RunImport(const CommandLine& line, Console& io)
{
    ImportJob job;
    std::string error;
    if (!PlanJob(line, job, error)) {
        io.err << error << "\n";
        return kExitFailed;
    }
    // First: the document's texts borrow from these two.
    InputFile input;
    TextArena texts;
    DrillDocument doc;
    doc.AllocateArrays();
    doc.Reset();
    doc.ResetEditCopy();
    return ReadRows(job, input, doc, texts, io) && SaveDeck(job, doc, io) ? kExitOk : kExitFailed;
}

} // namespace

const Command kImportCommand = {
    "import",
    "import FILE -o DECK [--format tsv|csv] [--heading-a TEXT] [--heading-b TEXT] [--force]",
    "Makes a new deck from a table, one item per row. The columns are main\n"
    "entry A, main entry B, support entry A, support entry B and the bookmark\n"
    "flag (0 or 1); missing columns are empty. FILE may be \"-\" for standard\n"
    "input. The table may start with a UTF-8 byte-order mark and with\n"
    "\"#key:value\" lines: \"#separator:tab\" (or comma, semicolon) sets the\n"
    "delimiter, \"#columns:\" names the columns (by the names above, in any\n"
    "order), \"#tags column:N\" and the like set column N aside,\n"
    "\"#linebreaks:kept\" keeps line breaks in fields byte for byte (else they\n"
    "become CR LF), and other such lines are skipped. Quoted fields may hold\n"
    "the delimiter, doubled quotes and line breaks; empty lines are skipped.\n"
    "The deck gets the settings of a new file and the whole deck as its main\n"
    "range, and is written under a temporary name and then renamed, so that\n"
    "nothing is written when anything fails.\n\n"
    "options:\n"
    "  -o DECK           the deck to write; its name must end in .tq7\n"
    "  --format tsv|csv  tab- or comma-separated (default: csv when FILE ends\n"
    "                    in .csv, else tsv)\n"
    "  --heading-a TEXT  the heading of side A (at most 100 bytes)\n"
    "  --heading-b TEXT  the heading of side B (at most 100 bytes)\n"
    "  --force           replace DECK when it exists\n\n"
    "limits: at most 1,000,000 rows, and 2,000 characters and 100 lines per\n"
    "text.\n",
    kOptions,
    1,
    RunImport,
};
