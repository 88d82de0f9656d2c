#include "DelimitedWriter.h"

namespace {

// A row that starts this way would read back as a header line or lose its
// first bytes as a byte-order mark.
bool LooksLikeHeader(std::string_view text) { return text.starts_with('#') || text.starts_with("\xEF\xBB\xBF"); }

} // namespace

DelimitedWriter::DelimitedWriter(Dialect dialect, std::string& out) : m_delimiter(dialect.delimiter), m_out(out)
{
    for (const char c : {m_delimiter, '"', '\n', '\r'})
        m_special[static_cast<unsigned char>(c)] = true;
}

void DelimitedWriter::Field(std::string_view text)
{
    const bool first = !m_rowStarted;
    if (m_rowStarted)
        m_out += m_delimiter;
    m_rowStarted = true;
    if (NeedsQuotes(text) || (first && LooksLikeHeader(text)))
        Quoted(text);
    else
        m_out += text;
}

void DelimitedWriter::EndRow()
{
    m_out += '\n';
    m_rowStarted = false;
}

bool DelimitedWriter::NeedsQuotes(std::string_view text) const
{
    for (const char c : text)
        if (m_special[static_cast<unsigned char>(c)])
            return true;
    return false;
}

void DelimitedWriter::Quoted(std::string_view text)
{
    m_out += '"';
    for (std::size_t start = 0;;) {
        const std::size_t quote = text.find('"', start);
        m_out += text.substr(start, quote == std::string_view::npos ? quote : quote + 1 - start);
        if (quote == std::string_view::npos)
            break;
        m_out += '"';
        start = quote + 1;
    }
    m_out += '"';
}
