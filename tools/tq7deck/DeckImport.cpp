/*
 * Makes a deck from a TSV or CSV table, a KVTML file or an Anki package and writes it to the
 * requested output. ImportDeck reads the whole input, chooses its format, rejects options that do
 * not fit that format, brings the bytes to UTF-8, fills a fresh document with the reader for that
 * format and saves it with its headings. Each failure returns at once with one line in
 * outcome.error, so SaveDeck is reached only after every earlier step succeeded. Notes from the
 * reader reach the outcome even when reading fails.
 */
#include "DeckImport.h"

#include "AnkiReader.h"
#include "InputFile.h"
#include "InputFormat.h"
#include "Printable.h"
#include "RowImport.h"
#include "TextEncoding.h"

#include "document/DeckFile.h"

#include <random>

namespace {

// The options that only some formats take.
struct FormatOption {
    const char* name;
    // A pointer to the request's member, so one loop over the table can test every option's value.
    std::string ImportRequest::*value;
    bool (*fits)(InputFormat);
    const char* appliesTo;
};

bool IsTextFormat(InputFormat f) { return f != InputFormat::Anki; }
bool IsKvtml(InputFormat f) { return f == InputFormat::Kvtml; }
bool IsAnki(InputFormat f) { return f == InputFormat::Anki; }

// An option is rejected only when it is non-empty and its predicate refuses the format; the first
// such option in this order is the one reported. Every format but Anki counts as text.
const FormatOption kFormatOptions[] = {
    {"--encoding", &ImportRequest::encoding, IsTextFormat, "tables and KVTML files (an Anki package is UTF-8)"},
    {"--sides", &ImportRequest::sides, IsKvtml, "KVTML files"},
    {"--lesson", &ImportRequest::lesson, IsKvtml, "KVTML files"},
    {"--fields", &ImportRequest::fields, IsAnki, "Anki packages"},
    {"--deck", &ImportRequest::deck, IsAnki, "Anki packages"},
};

std::string InputName(const std::string& input) { return input == "-" ? "<stdin>" : Printable(input); }

std::string Located(const std::string& input, const ImportError& e)
{
    // A line of 0 leaves the number out, giving "deck.csv:12: message" or "<stdin>: message".
    return InputName(input) + (e.line > 0 ? ":" + std::to_string(e.line) : "") + ": " + e.message;
}

bool ChooseFormat(const ImportRequest& job, std::string_view bytes, InputFormat& format, std::string& error)
{
    // A named format wins outright, and an unknown name fails without falling back to the path or
    // the content. The error is filled on both branches and matters only when false is returned.
    if (!job.format.empty()) {
        format = FormatFromName(job.format);
        error = "tq7deck import: unknown format \"" + ShortPrintable(job.format) + "\" (use tsv, csv, kvtml or apkg)";
    } else {
        // The extension decides first; the bytes are sniffed only when the extension gives no
        // answer.
        format = FormatForPath(job.input);
        if (format == InputFormat::Unknown)
            format = FormatFromContent(bytes);
        error = InputName(job.input) + ": not a table, a KVTML file or an Anki package; name its format with --format";
    }
    return format != InputFormat::Unknown;
}

bool CheckOptionsFit(const ImportRequest& job, InputFormat format, std::string& error)
{
    for (const FormatOption& o : kFormatOptions)
        if (!(job.*o.value).empty() && !o.fits(format)) {
            error = std::string("tq7deck import: ") + o.name + " applies to " + o.appliesTo + " only";
            return false;
        }
    return true;
}

// The input as UTF-8: converted from --encoding, or checked to be UTF-8
// already (KVTML files declare their own encoding, which the XML reader
// follows).
bool Decode(const ImportRequest& job, InputFormat format, std::string_view& bytes, std::string& converted,
            ImportError& error)
{
    if (!job.encoding.empty()) {
        ConversionError failure;
        if (!ConvertToUtf8(bytes, job.encoding, converted, failure)) {
            // A failure without an offset gives no line (0). Otherwise the line is counted from
            // the bytes before the failing offset.
            const bool unknown = failure.offset == std::string_view::npos;
            error = {unknown ? 0 : static_cast<long>(TextLineCount(bytes.substr(0, failure.offset))), failure.message};
            return false;
        }
        // From here bytes views converted, so converted must stay alive while the document is read
        // from it.
        bytes = converted;
        return true;
    }
    // Without --encoding only tables are checked here; KVTML and Anki input pass through
    // unchecked.
    const bool checked = format == InputFormat::Tsv || format == InputFormat::Csv;
    const std::size_t invalid = checked ? FirstInvalidUtf8(bytes) : std::string_view::npos;
    if (invalid == std::string_view::npos)
        return true;
    error = {static_cast<long>(TextLineCount(bytes.substr(0, invalid))), NotUtf8Advice(bytes)};
    return false;
}

bool ReadTable(std::string_view bytes, InputFormat format, DrillDocument& doc, TextArena& texts,
               ImportResult& result)
{
    ImportReport report;
    if (!ImportRows(bytes, Dialect{format == InputFormat::Csv ? ',' : '\t'}, doc, texts, report))
        return result.Fail(report.error.line, report.error.message);
    // An ignoredLine of zero means no row had extra columns.
    if (report.ignoredLine != 0)
        result.notes.push_back({report.ignoredLine, "note: columns beyond the five of an item are ignored"});
    return true;
}

bool ReadItems(const ImportRequest& job, InputFormat format, std::string_view bytes, DrillDocument& doc,
               TextArena& texts, ImportResult& result)
{
    if (format == InputFormat::Tsv || format == InputFormat::Csv)
        return ReadTable(bytes, format, doc, texts, result);
    if (format == InputFormat::Anki) {
        ItemCollector items(doc, texts, "notes");
        return ImportAnki(bytes, AnkiChoice{job.fields, job.deck}, items, result);
    }
    ItemCollector items(doc, texts, "entries");
    // Converted bytes are UTF-8 whatever the file declares, so the KVTML reader is told so. An
    // empty name lets the reader follow the file's declaration.
    return ImportKvtml(bytes, job.encoding.empty() ? "" : "UTF-8", KvtmlChoice{job.sides, job.lesson}, items, result);
}

std::string Heading(const ImportRequest& job, const std::optional<std::string>& given, const std::string& found,
                    char side, ImportOutcome& outcome)
{
    // A heading given in the request, even an empty one, is used as it is, without FitHeading's
    // limit.
    if (given)
        return *given;
    bool cut = false;
    std::string heading = FitHeading(found, cut);
    if (cut)
        outcome.notes.push_back(
            Located(job.input, {0, std::string("note: the heading of side ") + side + " is cut to 100 bytes"}));
    return heading;
}

bool SaveDeck(const ImportRequest& job, const ImportResult& result, DrillDocument& doc, ImportOutcome& outcome)
{
    doc.m_strPath = job.output;
    doc.m_strEditHeadingA = Heading(job, job.headingA, result.headingA, 'A', outcome);
    doc.m_strEditHeadingB = Heading(job, job.headingB, result.headingB, 'B', outcome);
    int bWholeFile = 1;
    const DeckStatus status = SaveWholeDeck(doc, bWholeFile);
    if (!status.Ok())
        outcome.error = Printable(job.output) + ": " + status.message;
    return status.Ok();
}

// Counted(1, "sound") gives "1 sound"; 0 and 2 take the plural.
std::string Counted(int n, const std::string& what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

std::string Summary(const ImportRequest& job, InputFormat format, const DrillDocument& doc,
                    const ImportResult& result)
{
    // Tables get no summary line; the other formats report the item count.
    if (format == InputFormat::Tsv || format == InputFormat::Csv)
        return "";
    std::string line = Printable(job.output) + ": " + std::to_string(doc.m_nCount) + " items";
    // Dropped media are listed only when there are some, and then both counts are given, as in ";
    // dropped: 3 sounds, 0 images".
    if (result.nSounds || result.nImages)
        line += "; dropped: " + Counted(result.nSounds, "sound") + ", " + Counted(result.nImages, "image");
    return line;
}

} // namespace

ImportOutcome ImportDeck(const ImportRequest& job)
{
    ImportOutcome outcome;
    // First: the document's texts borrow from these.
    InputFile input;
    std::string converted;
    TextArena texts;
    std::string reason;
    if (!input.Read(job.input, reason)) {
        outcome.error = InputName(job.input) + ": cannot read: " + reason;
        return outcome;
    }
    InputFormat format = InputFormat::Unknown;
    std::string_view bytes = input.Bytes();
    ImportError error;
    // CheckOptionsFit runs only once a format is known. Both checks write their message straight
    // into outcome.error.
    if (!ChooseFormat(job, bytes, format, outcome.error) || !CheckOptionsFit(job, format, outcome.error))
        return outcome;
    if (!Decode(job, format, bytes, converted, error)) {
        outcome.error = Located(job.input, error);
        return outcome;
    }
    DrillDocument doc;
    doc.AllocateArrays();
    doc.Reset();
    doc.ResetEditCopy();
    // The shuffled order written with the deck: each deck a different one.
    doc.m_random.Seed(std::random_device{}());
    ImportResult result;
    const bool read = ReadItems(job, format, bytes, doc, texts, result);
    // Notes are passed on before the read is judged, so a failed read still shows them.
    for (const ImportError& note : result.notes)
        outcome.notes.push_back(Located(job.input, note));
    if (!read) {
        outcome.error = Located(job.input, result.error);
        return outcome;
    }
    outcome.ok = SaveDeck(job, result, doc, outcome);
    // No summary is given when saving failed.
    outcome.summary = outcome.ok ? Summary(job, format, doc, result) : "";
    return outcome;
}
