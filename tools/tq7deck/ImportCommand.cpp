/*
 * Implements the import command: turns command-line options into an ImportRequest, checks the
 * output name and headings before any input is read, then hands the request to ImportDeck. PlanJob
 * gathers and checks; RunImport reports. Every note from the outcome goes to standard error,
 * followed by the error on failure, and on success a non-empty summary goes to standard output.
 * Reading the input, choosing its format and writing the deck all happen inside ImportDeck.
 */
#include "Command.h"
#include "DeckImport.h"
#include "Printable.h"

#include "document/DeckFile.h"

#include <sys/stat.h>

namespace {

// Only --force takes no value; PlanJob copies every other option into the request as given,
// checking only -o and the headings.
constexpr OptionRule kOptions[] = {
    {"--format", true},   {"-o", true},    {"--heading-a", true}, {"--heading-b", true}, {"--force", false},
    {"--encoding", true}, {"--sides", true}, {"--lesson", true},  {"--fields", true},    {"--deck", true},
};

// Any entry at the path counts, a directory included; a stat that fails for any other reason, such
// as a missing permission, reads as absent.
bool Exists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

bool CheckHeading(const char* option, const std::string& heading, std::string& error)
{
    // The size is in bytes, so text with multibyte characters reaches the limit in fewer
    // characters.
    if (heading.size() <= kMaxHeadingBytes)
        return true;
    error = std::string(option) + ": a heading holds at most 100 bytes; this one has " +
            std::to_string(heading.size());
    return false;
}

bool CheckOutput(const CommandLine& line, const std::string& output, std::string& error)
{
    // Checked in this order, the first failure ending the checks: a missing -o, then the
    // extension, then an existing file unless --force is given; --force skips only that last
    // check.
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

bool PlanJob(const CommandLine& line, ImportRequest& job, std::string& error)
{
    // The first operand is the input, passed on unchanged, "-" included.
    job.input = line.operands[0];
    job.output = line.Value("-o");
    job.format = line.Value("--format");
    job.encoding = line.Value("--encoding");
    job.sides = line.Value("--sides");
    job.lesson = line.Value("--lesson");
    job.fields = line.Value("--fields");
    job.deck = line.Value("--deck");
    // Headings are set only when their option is given, so an explicitly empty heading stays
    // distinct from an absent one.
    if (line.Has("--heading-a"))
        job.headingA = line.Value("--heading-a");
    if (line.Has("--heading-b"))
        job.headingB = line.Value("--heading-b");
    // Absent headings pass as empty; the output is checked first, so its error wins when several
    // apply.
    return CheckOutput(line, job.output, error) && CheckHeading("--heading-a", job.headingA.value_or(""), error) &&
           CheckHeading("--heading-b", job.headingB.value_or(""), error);
}

int RunImport(const CommandLine& line, Console& io)
{
    ImportRequest job;
    std::string error;
    if (!PlanJob(line, job, error)) {
        io.err << error << "\n";
        return kExitFailed;
    }
    const ImportOutcome outcome = ImportDeck(job);
    // Notes are printed whether or not the import succeeded, and before the error.
    for (const std::string& note : outcome.notes)
        io.err << note << "\n";
    if (!outcome.ok) {
        io.err << outcome.error << "\n";
        return kExitFailed;
    }
    // A successful import with an empty summary prints nothing on standard output.
    if (!outcome.summary.empty())
        io.out << outcome.summary << "\n";
    return kExitOk;
}

} // namespace

const Command kImportCommand = {
    "import",
    "import FILE -o DECK [--format tsv|csv|kvtml|apkg] [--encoding NAME] [--sides A,B] [--lesson NAME]\n"
    "                     [--fields A,B,SA,SB] [--deck NAME] [--heading-a TEXT] [--heading-b TEXT] [--force]",
    "Makes a new deck from a table (TSV, CSV), a KVTML file (KWordQuiz,\n"
    "Parley) or an Anki package (.apkg, .colpkg). The format comes from\n"
    "--format, else from FILE's ending, else from what FILE holds; anything\n"
    "else is refused. The deck gets the settings of a new file and the whole\n"
    "deck as its main range, and is written under a temporary name and then\n"
    "renamed, so that nothing is written when anything fails.\n\n"
    "Tables: one item per row. The columns are main entry A, main entry B,\n"
    "support entry A, support entry B and the bookmark flag (0 or 1); missing\n"
    "columns are empty. FILE may be \"-\" for standard input. The table may\n"
    "start with a UTF-8 byte-order mark and with \"#key:value\" lines:\n"
    "\"#separator:tab\" (or comma, semicolon) sets the delimiter, \"#columns:\"\n"
    "names the columns (by the names above, in any order), \"#tags column:N\"\n"
    "and the like set column N aside, \"#linebreaks:kept\" keeps line breaks in\n"
    "fields byte for byte (else they become CR LF), and other such lines are\n"
    "skipped. Quoted fields may hold the delimiter, doubled quotes and line\n"
    "breaks; empty lines are skipped.\n\n"
    "KVTML: one item per entry, in file order. Two identifiers are the sides\n"
    "(the first two unless --sides says), a translation's text its main entry,\n"
    "its example (else its comment) its support entry, the identifiers' names\n"
    "the headings.\n\n"
    "Anki packages: one item per note, in the order the notes were made. Field\n"
    "1 is main entry A, field 2 main entry B, fields 3 and 4 the support\n"
    "entries, unless --fields says; the field names are the headings. HTML\n"
    "becomes plain text; sounds and images are dropped and counted. A cloze\n"
    "note shows its text with each deletion as [...] (or [hint]) on side A and\n"
    "whole on side B, its second field as support entry B.\n\n"
    "Input that is not valid UTF-8 is refused with a guess at its encoding,\n"
    "unless --encoding names it.\n\n"
    "options:\n"
    "  -o DECK            the deck to write; its name must end in .tq7\n"
    "  --format F         tsv, csv, kvtml or apkg\n"
    "  --encoding NAME    the encoding of a table or a KVTML file, any name\n"
    "                     iconv knows (CP932, CP1252, ...)\n"
    "  --sides A,B        KVTML: the identifiers for sides A and B, by number\n"
    "                     (from 1) or by name\n"
    "  --lesson NAME      KVTML: only the entries of that lesson and its\n"
    "                     sublessons\n"
    "  --fields A,B,SA,SB Anki: the fields for main A, main B, support A and\n"
    "                     support B, by number (from 1) or name; empty for none\n"
    "  --deck NAME        Anki: only notes with a card in that deck or its\n"
    "                     subdecks\n"
    "  --heading-a TEXT   the heading of side A (at most 100 bytes)\n"
    "  --heading-b TEXT   the heading of side B (at most 100 bytes)\n"
    "  --force            replace DECK when it exists\n\n"
    "limits: at most 1,000,000 items, and 2,000 characters and 100 lines per\n"
    "text.\n",
    kOptions,
    1,
    RunImport,
};
