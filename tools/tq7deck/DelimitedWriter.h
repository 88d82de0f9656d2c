#pragma once

#include "Dialect.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// Writes rows of a TSV or CSV text into a buffer of its own. A field is
// quoted when it holds the delimiter, a quote or a line break, and the first
// field of a row also when it starts with '#' or a byte-order mark, so that
// every row reads back as it was written.
// The first line of a table whose texts hold line breaks other than CR LF:
// it tells the import to keep them byte for byte.
inline constexpr std::string_view kKeepLineBreaksLine = "#linebreaks:kept\n";

class DelimitedWriter {
public:
    explicit DelimitedWriter(Dialect dialect);

    void Row(std::span<const std::string_view> fields);
    // Bytes as they are, such as the line-break header.
    void Write(std::string_view bytes);
    // What is written since the last Clear.
    std::string_view Bytes() const { return {m_buffer.data(), m_nSize}; }
    void Clear() { m_nSize = 0; }
    // Whether a text written so far holds a line break other than CR LF.
    bool SawLoneLineBreak() const { return m_loneLineBreak; }

private:
    // Room for `bytes` more at the end; the buffer only grows, and keeps
    // what it has.
    char* Room(std::size_t bytes);
    bool NeedsQuotes(std::string_view text) const;
    static char* PutQuoted(char* p, std::string_view text);

    char m_delimiter;
    std::vector<char> m_buffer;
    std::size_t m_nSize = 0;
    bool m_loneLineBreak = false;
};
