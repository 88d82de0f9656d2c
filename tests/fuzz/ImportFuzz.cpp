// Bytes as a table, read as TSV and as CSV: the import makes a deck or fails
// with one line; a deck made holds no text over the editor's 100 lines, and
// its export imports back to the same items.
#include "FuzzSupport.h"
#include "ImportChecks.h"

namespace {

void CheckFormat(const std::string& input, const char* format)
{
    const std::string deck = ScratchPath("first.tq7"), table = ScratchPath("table.txt"), back = ScratchPath("back.tq7");
    const ToolOutcome imported = RunQuietly({"import", input, "-o", deck, "--force", "--format", format});
    RequireOneLinePerMessage(imported);
    if (imported.status != 0)
        return;
    DrillDocument first, second;
    LoadImported(deck, first);
    const ToolOutcome exported = RunQuietly({"export", deck, "-o", table, "--format", format});
    Require(exported.status == 0, "export fails: " + exported.err);
    const ToolOutcome again = RunQuietly({"import", table, "-o", back, "--force", "--format", format});
    Require(again.status == 0 && again.err.empty(), "an exported table does not import cleanly: " + again.err);
    LoadImported(back, second);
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
