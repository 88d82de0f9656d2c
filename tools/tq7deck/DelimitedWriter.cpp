#include "DelimitedWriter.h"

#include "ByteScan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// A row that starts this way would read back as a header line or lose its
// first bytes as a byte-order mark.
bool LooksLikeHeader(std::string_view text) { return text.starts_with('#') || text.starts_with("\xEF\xBB\xBF"); }

// A lone LF or CR (from a deck made outside the program) would come back as
// CR LF, which is how an import stores line breaks unless told otherwise.
bool HasLoneLineBreak(std::string_view text)
{
    const char* end = text.data() + text.size();
    for (const char* p = text.data(); (p = FindAnyOf(p, end, {'\r', '\n', '\r', '\n'})) < end; p += 2)
        if (*p == '\n' || p + 1 == end || p[1] != '\n')
            return true;
    return false;
}

// Most fields are short: up to 16 bytes go as two words that may overlap,
// with no library call.
template <class Word>
void PutEnds(char* p, const char* from, std::size_t n)
{
    Word first, last;
    std::memcpy(&first, from, sizeof(Word));
    std::memcpy(&last, from + n - sizeof(Word), sizeof(Word));
    std::memcpy(p, &first, sizeof(Word));
    std::memcpy(p + n - sizeof(Word), &last, sizeof(Word));
}

char* Put(char* p, std::string_view text)
{
    const std::size_t n = text.size();
    if (n > 16)
        std::memcpy(p, text.data(), n);
    else if (n >= 8)
        PutEnds<std::uint64_t>(p, text.data(), n);
    else if (n >= 4)
        PutEnds<std::uint32_t>(p, text.data(), n);
    else
        for (std::size_t i = 0; i < n; ++i)
            p[i] = text[i];
    return p + n;
}

} // namespace

DelimitedWriter::DelimitedWriter(Dialect dialect) : m_delimiter(dialect.delimiter) {}

char* DelimitedWriter::Room(std::size_t bytes)
{
    if (m_buffer.size() - m_nSize < bytes)
        m_buffer.resize(std::max(2 * m_buffer.size(), m_nSize + bytes));
    return m_buffer.data() + m_nSize;
}

void DelimitedWriter::Write(std::string_view bytes)
{
    Put(Room(bytes.size()), bytes);
    m_nSize += bytes.size();
}

// The row is written through a pointer into room made for the worst case
// (every byte a quote), which keeps the many short fields cheap.
void DelimitedWriter::Row(std::span<const std::string_view> fields)
{
    std::size_t worst = fields.size() + 1;
    for (const std::string_view f : fields)
        worst += 2 * f.size() + 2;
    char* const start = Room(worst);
    char* p = start;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            *p++ = m_delimiter;
        const bool quote = NeedsQuotes(fields[i]) || (i == 0 && LooksLikeHeader(fields[i]));
        // Only a quoted field can hold a line break.
        m_loneLineBreak = m_loneLineBreak || (quote && HasLoneLineBreak(fields[i]));
        p = quote ? PutQuoted(p, fields[i]) : Put(p, fields[i]);
    }
    *p++ = '\n';
    m_nSize += static_cast<std::size_t>(p - start);
}

bool DelimitedWriter::NeedsQuotes(std::string_view text) const
{
    return HasAnyOf(text.data(), text.size(), {m_delimiter, '"', '\n', '\r'});
}

char* DelimitedWriter::PutQuoted(char* p, std::string_view text)
{
    *p++ = '"';
    for (const char c : text) {
        *p++ = c;
        if (c == '"')
            *p++ = '"';
    }
    *p++ = '"';
    return p;
}
