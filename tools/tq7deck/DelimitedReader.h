#pragma once

#include "Dialect.h"

#include <string>
#include <string_view>
#include <vector>

// What went wrong and on which line of the input (1-based; 0 when no line
// applies).
struct TableError {
    long line = 0;
    std::string message;
};

// Reads rows of a TSV or CSV text held in memory. Accepts a UTF-8 byte-order
// mark, LF, CR LF and CR line ends, quoted fields holding the delimiter,
// doubled quotes and line breaks, and leading "#key:value" lines of the kind
// other flash-card programs write. Empty lines are skipped. Line breaks
// inside quoted fields come out as CR LF, the way the entry boxes keep them,
// unless a "#linebreaks:kept" line asks for them byte for byte.
class DelimitedReader {
public:
    DelimitedReader(std::string_view bytes, Dialect dialect);

    // Reads the leading "#key:value" lines; "#separator:" sets the delimiter,
    // "#columns:" names the columns, "#<what> column:N" marks column N as one
    // that holds no text (tags, a deck or note type name), "#linebreaks:kept"
    // keeps line breaks in fields as they are; others are skipped. False on
    // error.
    bool ReadHeader();
    // The names of "#columns:", split by the delimiter in force.
    std::vector<std::string> ColumnNames() const;
    // The 0-based columns that "#<what> column:N" lines set aside.
    const std::vector<std::size_t>& SetAsideColumns() const { return m_setAside; }

    // The next row's fields, valid until the next call. False at the end of
    // the input or on error; Failed() tells which.
    bool Next(std::vector<std::string_view>& fields);
    bool Failed() const { return !m_error.message.empty(); }
    const TableError& Error() const { return m_error; }
    // The line on which the row last returned starts.
    long RowLine() const { return m_rowLine; }

private:
    struct Span {
        std::size_t offset, size;
        bool scratch;
    };
    bool AtHeaderLine() const;
    bool ReadHeaderLine();
    bool SetSeparator(std::string_view value);
    void SetAside(std::string_view value);
    std::string_view TakeLine();
    bool SkipLineEnd();
    bool AtLineEnd() const;
    bool ReadFields();
    bool ReadField();
    bool ReadUnquoted();
    bool ReadQuoted();
    bool ReadQuotedRun();
    bool Fail(long line, std::string message);

    std::string_view m_bytes;
    std::size_t m_pos = 0;
    long m_line = 1;
    long m_rowLine = 0;
    char m_delimiter;
    bool m_keepLineBreaks = false;
    std::string m_columns;
    std::vector<std::size_t> m_setAside;
    std::string m_scratch;
    std::vector<Span> m_spans;
    TableError m_error;
};
