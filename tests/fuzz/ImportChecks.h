#pragma once

#include "document/DrillDocument.h"

#include <string>
#include <vector>

// What the import harnesses check of every run of the tool.
struct ToolOutcome {
    int status;
    std::string out, err;
};

// Runs tq7deck's commands in this process.
ToolOutcome RunQuietly(const std::vector<std::string>& args);
// A failure says one thing on one line; a success at most one note.
void RequireOneLinePerMessage(const ToolOutcome& run);
// The deck an import made opens as the program opens it, and holds no text
// the editor could not show whole.
void LoadImported(const std::string& deck, DrillDocument& doc);
