#include "DelimitedWriter.h"

#include "ByteScan.h"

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

char* Put(char* p, std::string_view text)
{
    if (!text.empty())
        std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

} // namespace

DelimitedWriter::DelimitedWriter(Dialect dialect, std::string& out) : m_delimiter(dialect.delimiter), m_out(out)
{
    for (const char c : {m_delimiter, '"', '\n', '\r'})
        m_special[static_cast<unsigned char>(c)] = true;
}

// The row is written through a pointer into room made for the worst case
// (every byte a quote), which keeps the many short fields cheap.
void DelimitedWriter::Row(std::span<const std::string_view> fields)
{
    std::size_t worst = fields.size() + 1;
    for (const std::string_view f : fields)
        worst += 2 * f.size() + 2;
    const std::size_t start = m_out.size();
    m_out.resize(start + worst);
    char* p = m_out.data() + start;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            *p++ = m_delimiter;
        const bool quote = NeedsQuotes(fields[i]) || (i == 0 && LooksLikeHeader(fields[i]));
        // Only a quoted field can hold a line break.
        m_loneLineBreak = m_loneLineBreak || (quote && HasLoneLineBreak(fields[i]));
        p = quote ? PutQuoted(p, fields[i]) : Put(p, fields[i]);
    }
    *p++ = '\n';
    m_out.resize(static_cast<std::size_t>(p - m_out.data()));
}

bool DelimitedWriter::NeedsQuotes(std::string_view text) const
{
    for (const char c : text)
        if (m_special[static_cast<unsigned char>(c)])
            return true;
    return false;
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
