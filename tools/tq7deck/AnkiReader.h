#pragma once

#include "ImportSource.h"

#include <string>
#include <string_view>

// What the user picks of an Anki package: the fields for main A, main B,
// support A and support B ("1,2,3,4" or field names, an empty place for
// none; empty for the default 1,2,3,4) and one deck with its subdecks
// (empty for every note).
struct AnkiChoice {
    std::string fields;
    std::string deck;
};

// Reads an Anki package (the zip's bytes) into `items`, one item per note
// in the order the notes were made. Field HTML becomes plain text; sounds
// and images are counted in `result`. A cloze note gives its text with the
// deletions hidden on side A and whole on side B, and the field mapped to B
// (by default its second, "Back Extra") as support entry B. The headings
// are the names of the fields mapped to A and B in the first note's type.
bool ImportAnki(std::string_view package, const AnkiChoice& choice, ItemCollector& items, ImportResult& result);
