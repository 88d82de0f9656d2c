// Bytes as a deck file: the reader refuses it with a one-line reason, or it
// opens as the main window opens it, its drill state saves and reads back
// as the document holds it, and its items come back whole through an export
// and an import (where the import's limits allow them).
#include "FakeDrillWindow.h"
#include "FuzzSupport.h"

#include "DeckSource.h"
#include "ImportChecks.h"

namespace {

// Texts that are not UTF-8 count as over a limit: an import takes no other
// bytes without their encoding named.
bool RefusedForALimit(const std::string& err)
{
    return err.find(" characters; at most 2,000 are allowed") != std::string::npos ||
           err.find(" lines; at most 100 are allowed") != std::string::npos ||
           err.find(": not valid UTF-8; ") != std::string::npos;
}

void CheckTableRoundTrip(const DrillDocument& doc, const std::string& deck)
{
    const std::string table = ScratchPath("table.tsv"), back = ScratchPath("back.tq7");
    const ToolOutcome exported = RunQuietly({"export", deck, "-o", table});
    Require(exported.status == 0, "export fails: " + exported.err);
    const ToolOutcome imported = RunQuietly({"import", table, "-o", back, "--force"});
    if (imported.status != 0) {
        Require(RefusedForALimit(imported.err), "import of an exported deck fails: " + imported.err);
        return;
    }
    DrillDocument reread;
    std::string err;
    Require(LoadDeck(back, reread, err), "the imported deck does not open: " + err);
    const std::string difference = ItemDifference(doc, reread);
    Require(difference.empty(), "export and import change the items: " + difference);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = ScratchPath("deck.tq7");
    WriteBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));
    FakeDrillWindow win;
    win.LoadChosenFile(path);
    if (win.m_doc.m_strPath != path) {
        const std::string& message = win.m_strLoadError;
        Require(!message.empty() && message.find('\n') == std::string::npos,
                "a refusal is not one line: \"" + message + "\"");
        return 0;
    }
    const DeckStatus saved = win.SaveDrillState();
    Require(saved.Ok(), "the state save fails: " + saved.message);
    CheckSavedState(win.m_doc, path);
    CheckTableRoundTrip(win.m_doc, path);
    return 0;
}
