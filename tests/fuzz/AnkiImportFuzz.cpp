// Bytes as an Anki package: the import makes a deck or fails with one line,
// and a deck made opens and holds no text over the editor's 100 lines.
#include "FuzzSupport.h"
#include "ImportChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = ScratchPath("input.apkg"), deck = ScratchPath("deck.tq7");
    WriteBytes(input, std::string_view(reinterpret_cast<const char*>(data), size));
    const ToolOutcome imported = RunQuietly({"import", input, "-o", deck, "--force"});
    RequireOneLinePerMessage(imported);
    if (imported.status == 0) {
        DrillDocument doc;
        LoadImported(deck, doc);
    }
    return 0;
}
