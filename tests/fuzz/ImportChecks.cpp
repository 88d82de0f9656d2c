/*
 * Checks shared by the import harnesses. RunQuietly runs the tool inside the process with its two
 * streams captured into strings; RequireOneLinePerMessage holds standard error to at most one
 * finished line, and exactly one when the run fails. LoadImported opens a deck the import made and
 * fails the run if any text is longer than the editor can show.
 */
#include "ImportChecks.h"

#include "DeckSource.h"
#include "FuzzSupport.h"
#include "ItemCollector.h"
#include "Tool.h"

#include <algorithm>
#include <sstream>

ToolOutcome RunQuietly(const std::vector<std::string>& args)
{
    std::ostringstream out, errors;
    Console io{out, errors};
    const int status = RunTool(args, io);
    return {status, out.str(), errors.str()};
}

void RequireOneLinePerMessage(const ToolOutcome& run)
{
    const auto lines = std::count(run.err.begin(), run.err.end(), '\n');
    // Every message must end with its newline: "x" fails here, "a\nb\n" fails the next check, and
    // a failed status with empty error output fails the third.
    Require(run.err.empty() || run.err.back() == '\n', "an error does not end its line: " + run.err);
    Require(lines <= 1, "more than one line on standard error:\n" + run.err);
    Require(run.status == 0 || lines == 1, "a failure without its one line: \"" + run.err + "\"");
}

void LoadImported(const std::string& deck, DrillDocument& doc)
{
    std::string error;
    Require(LoadDeck(deck, doc, error), "an imported deck does not open: " + error);
    // Each item has two slots, main and support, and both sides of each are measured.
    for (int slot = 0; slot < 2 * doc.m_nCount; ++slot)
        for (const ByteString* text : {&doc.m_pSideA[slot], &doc.m_pSideB[slot]})
            Require(TextLineCount(text->View()) <= kMaxTextLines,
                    "an imported text has " + std::to_string(TextLineCount(text->View())) + " lines");
}
