#pragma once

#include "KvtmlReader.h"

#include <optional>
#include <string>
#include <vector>

// What `tq7deck import` and the program's own import are asked to do.
struct ImportRequest {
    std::string input;     // a file, or "-" for standard input
    std::string output;    // the deck to write (replaced when it exists)
    std::string format;    // "tsv", "csv", "kvtml", "apkg"; empty to choose by name, then content
    std::string encoding;  // the input's encoding when it is not UTF-8
    std::string sides;     // KVTML: identifiers for sides A and B
    std::string lesson;    // KVTML: only this lesson and its sublessons
    std::string fields;    // Anki: fields for main A, main B, support A, support B
    std::string deck;      // Anki: only this deck and its subdecks
    std::optional<std::string> headingA, headingB;  // instead of what the input names
};

struct ImportOutcome {
    bool ok = false;
    std::string error;               // one line naming the input, when not ok
    std::vector<std::string> notes;  // lines the user should see either way
    std::string summary;             // what was made, for packages and KVTML files
};

// Reads the input, makes the deck and writes it. Nothing is written unless
// the whole input was read.
ImportOutcome ImportDeck(const ImportRequest& request);
