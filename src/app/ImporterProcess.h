#pragma once

#include <string>

// The deck importer runs as its own program, tq7deck, installed beside tq7:
// the libraries that read other programs' formats are loaded only when a
// deck is imported, not at every start.

// Where tq7deck stands: beside the running program.
std::string ImporterBesideProgram();

struct ImporterResult {
    bool ok = false;
    std::string error;  // the importer's one-line reason, when not ok
};

// Runs `importer import --force -o deck -- input` with no shell and waits
// for it. The deck is replaced: the user has agreed to that already.
ImporterResult RunImporter(const std::string& importer, const std::string& input, const std::string& deck);
