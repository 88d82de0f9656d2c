#pragma once

#include "ItemCollector.h"

#include <string>
#include <vector>

// Where an importer failed: the input's line (0 when none applies) and what
// was wrong, the place in the input ("note 12: ") included where a line says
// nothing.
struct ImportError {
    long line = 0;
    std::string message;
};

// What an importer makes besides the items.
struct ImportResult {
    std::string headingA, headingB;
    // Counted parts of the input that a deck cannot hold, for the summary.
    int nSounds = 0;
    int nImages = 0;
    ImportError error;
    // What the user should hear although the import went on.
    std::vector<ImportError> notes;

    bool Fail(long line, std::string message)
    {
        error = {line, std::move(message)};
        return false;
    }
};
