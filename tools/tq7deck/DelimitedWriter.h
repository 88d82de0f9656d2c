#pragma once

#include "Dialect.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

// Writes rows of a TSV or CSV text into a buffer. A field is quoted when it
// holds the delimiter, a quote or a line break, and the first field of a row
// also when it starts with '#' or a byte-order mark, so that every row reads
// back as it was written.
// The first line of a table whose texts hold line breaks other than CR LF:
// it tells the import to keep them byte for byte.
inline constexpr std::string_view kKeepLineBreaksLine = "#linebreaks:kept\n";

class DelimitedWriter {
public:
    DelimitedWriter(Dialect dialect, std::string& out);

    void Row(std::span<const std::string_view> fields);
    // Whether a text written so far holds a line break other than CR LF.
    bool SawLoneLineBreak() const { return m_loneLineBreak; }

private:
    bool NeedsQuotes(std::string_view text) const;
    static char* PutQuoted(char* p, std::string_view text);

    char m_delimiter;
    std::string& m_out;
    std::array<bool, 256> m_special{};  // the bytes that make a field need quotes
    bool m_loneLineBreak = false;
};
