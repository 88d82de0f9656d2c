#pragma once

#include "DelimitedReader.h"
#include "ItemCollector.h"

#include <string_view>

struct ImportReport {
    TableError error;         // set when the import failed
    long ignoredLine = 0;     // the first line with text in a column no part takes
    int rows = 0;
};

// Reads the table in `bytes` and makes one item per row the stored items of
// `doc` (which must be freshly reset, its journal empty), and so the editor's
// working list; the texts borrow from `bytes` or are kept in `texts`, and
// both must outlive the document. Stops at the first fault: an
// unreadable row, a text over 2,000 characters or 100 lines, a bookmark flag other than 0
// or 1, or more rows than a deck holds.
bool ImportRows(std::string_view bytes, Dialect dialect, DrillDocument& doc, TextArena& texts, ImportReport& report);
