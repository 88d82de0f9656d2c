// Bytes as a table, read as TSV and as CSV: the import makes a deck or fails
// with one line; a deck made holds no text over the editor's 100 lines, and
// its export imports back to the same items.
#include "FuzzSupport.h"

#include "DeckSource.h"
#include "RowImport.h"
#include "Tool.h"

#include <algorithm>
#include <sstream>

namespace {

struct Run {
    int status;
    std::string out, err;
};

Run RunQuietly(const std::vector<std::string>& args)
{
    std::ostringstream out, errors;
    Console io{out, errors};
    const int status = RunTool(args, io);
    return {status, out.str(), errors.str()};
}

void RequireOneLinePerMessage(const Run& run)
{
    const auto lines = std::count(run.err.begin(), run.err.end(), '\n');
    Require(run.err.empty() || run.err.back() == '\n', "an error does not end its line: " + run.err);
    // A failure says one thing; a success at most notes ignored columns.
    Require(lines <= 1, "more than one line on standard error:\n" + run.err);
    Require(run.status == 0 || lines == 1, "a failure without its one line: \"" + run.err + "\"");
}

void Load(const std::string& deck, DrillDocument& doc)
{
    std::string error;
    Require(LoadDeck(deck, doc, error), "an imported deck does not open: " + error);
}

void RequireEditorLineLimit(const DrillDocument& doc)
{
    for (int slot = 0; slot < 2 * doc.m_nCount; ++slot)
        for (const ByteString* text : {&doc.m_pSideA[slot], &doc.m_pSideB[slot]})
            Require(TextLineCount(text->View()) <= kMaxTextLines,
                    "an imported text has " + std::to_string(TextLineCount(text->View())) + " lines");
}

void CheckFormat(const std::string& input, const char* format)
{
    const std::string deck = ScratchPath("first.tq7"), table = ScratchPath("table.txt"), back = ScratchPath("back.tq7");
    const Run imported = RunQuietly({"import", input, "-o", deck, "--force", "--format", format});
    RequireOneLinePerMessage(imported);
    if (imported.status != 0)
        return;
    DrillDocument first, second;
    Load(deck, first);
    RequireEditorLineLimit(first);
    const Run exported = RunQuietly({"export", deck, "-o", table, "--format", format});
    Require(exported.status == 0, "export fails: " + exported.err);
    const Run again = RunQuietly({"import", table, "-o", back, "--force", "--format", format});
    Require(again.status == 0 && again.err.empty(), "an exported table does not import cleanly: " + again.err);
    Load(back, second);
    const std::string difference = ItemDifference(first, second);
    Require(difference.empty(), std::string(format) + " export and import change the items: " + difference);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = ScratchPath("input.txt");
    WriteBytes(input, std::string_view(reinterpret_cast<const char*>(data), size));
    CheckFormat(input, "tsv");
    CheckFormat(input, "csv");
    return 0;
}
