// Bytes as a deck file: the reader refuses it with a one-line reason, or it
// opens as the main window opens it, its drill state saves and reads back
// as the document holds it, and its items come back whole through an export
// and an import (where the import's limits allow them).
#include "FakeDrillWindow.h"
#include "FuzzSupport.h"

#include "DeckSource.h"
#include "Tool.h"

#include <sstream>

namespace {

int RunQuietly(const std::vector<std::string>& args, std::string& err)
{
    std::ostringstream out, errors;
    Console io{out, errors};
    const int status = RunTool(args, io);
    err = errors.str();
    return status;
}

bool RefusedForALimit(const std::string& err)
{
    return err.find(" characters; at most 2,000 are allowed") != std::string::npos ||
           err.find(" lines; at most 100 are allowed") != std::string::npos;
}

void CheckTableRoundTrip(const DrillDocument& doc, const std::string& deck)
{
    const std::string table = ScratchPath("table.tsv"), back = ScratchPath("back.tq7");
    std::string err;
    Require(RunQuietly({"export", deck, "-o", table}, err) == 0, "export fails: " + err);
    if (RunQuietly({"import", table, "-o", back, "--force"}, err) != 0) {
        Require(RefusedForALimit(err), "import of an exported deck fails: " + err);
        return;
    }
    DrillDocument reread;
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
