#pragma once

#include "DelimitedReader.h"

#include "base/TextArena.h"
#include "document/DrillDocument.h"

#include <string_view>

inline constexpr std::size_t kMaxTextCharacters = 2000;
inline constexpr std::size_t kMaxHeadingBytes = 100;
// The editor keeps at most 100 lines in an entry; a longer text would be cut
// the moment it is opened there.
inline constexpr std::size_t kMaxTextLines = 100;

struct ImportReport {
    TableError error;         // set when the import failed
    long ignoredLine = 0;     // the first line with text in a column no part takes
    int rows = 0;
};

// The lines of a text; a line ends at LF, CR LF or a lone CR.
std::size_t TextLineCount(std::string_view text);

// Reads the table in `bytes` and makes one item per row the stored items of
// `doc` (which must be freshly reset, its journal empty), and so the editor's
// working list; the texts borrow from `bytes` or are kept in `texts`, and
// both must outlive the document. Stops at the first fault: an
// unreadable row, a text over 2,000 characters or 100 lines, a bookmark flag other than 0
// or 1, or more rows than a deck holds.
bool ImportRows(std::string_view bytes, Dialect dialect, DrillDocument& doc, TextArena& texts, ImportReport& report);
