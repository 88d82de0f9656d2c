// Bytes as a KVTML file: the import makes a deck or fails with one line; a
// deck made holds no text over the editor's 100 lines, and its KVTML export
// imports back to the same items.
#include "FuzzSupport.h"
#include "ImportChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = ScratchPath("input.kvtml"), deck = ScratchPath("first.tq7");
    const std::string kvtml = ScratchPath("back.kvtml"), back = ScratchPath("back.tq7");
    WriteBytes(input, std::string_view(reinterpret_cast<const char*>(data), size));
    const ToolOutcome imported = RunQuietly({"import", input, "-o", deck, "--force"});
    RequireOneLinePerMessage(imported);
    if (imported.status != 0)
        return 0;
    DrillDocument first, second;
    LoadImported(deck, first);
    const ToolOutcome exported = RunQuietly({"export", deck, "-o", kvtml});
    Require(exported.status == 0, "KVTML export fails: " + exported.err);
    const ToolOutcome again = RunQuietly({"import", kvtml, "-o", back, "--force"});
    Require(again.status == 0, "an exported KVTML file does not import: " + again.err);
    LoadImported(back, second);
    const std::string difference = ItemDifference(first, second);
    Require(difference.empty(), "KVTML export and import change the items: " + difference);
    return 0;
}
