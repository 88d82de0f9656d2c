#pragma once

#include "entrytext/TextWidth.h"

#include <string_view>

// How an entry text word-wraps in its edit, predicted so that each window
// sizes its entries to the lines they show. One walker for both windows:
//
// A logical line (the text split at line feeds, a CR before the feed left
// out) is walked character by character, multi-byte characters whole. A
// break may follow a multi-byte character and " !-|}?" and tab; it may come
// before "$%(\[{+", which then opens the new line. A line may reach the
// limit less 4 pixels, or the limit when its last character is a space.
// When it overflows, the characters after its last break move to a new line;
// with no break on the line, or after a multi-byte character, the character
// that overflowed moves alone.
//
// The main window and the editor wrap differently in three places, and each
// keeps its own way; WrapRules names them. At the windows' column widths
// the first and the third show; the second needs moved characters that
// overflow the new line again (a character about as wide as the line, or a
// line that the third moved whole).
struct WrapRules {
    // A character that overflows its line and may be broken after (space,
    // "!", "-", "|", "}", "?", tab) stays at the end of that line, the new
    // line starting after it. Otherwise only the breaks before it count, and
    // it moves on with its word.
    bool bOverflowBreaksAfterItself;
    // The characters that move to the new line are measured again there, so
    // a character too wide for the line by itself stays alone on its line
    // and the next one starts a new line. Otherwise they move unmeasured and
    // the next character is measured together with them.
    bool bRemeasureMoved;
    // A line that starts with a character that breaks before itself may
    // break there: the whole line moves, is counted once more and overflows
    // again. Otherwise only a break after the line's first character counts.
    bool bBreakBeforeLineStart;
};

// The main window's entry boxes.
inline constexpr WrapRules kEntryBoxWrap{true, true, true};
// The editor's entry edits.
inline constexpr WrapRules kEntryEditWrap{false, false, false};

// The display lines of `text` (CR LF line breaks) in an edit `limit` pixels
// wide; `charWidth` measures one character.
int CountDisplayLines(std::string_view text, int limit, const WrapRules& rules, const TextWidth& charWidth);

// How a main-window entry box's text wraps in its column: lines,
// the width that fits it and the x that centres a one-line text.
struct EntryMeasure {
    int nLines = 1;
    int nWidth = 20;
    int nCentredX = 0;
};

// Measures the first kMaxEntryLines lines of `text` in a column of `limit`
// pixels starting at `columnX`, wrapped by kEntryBoxWrap.
EntryMeasure MeasureEntryText(std::string_view text, int limit, int columnX, const TextWidth& charWidth);
