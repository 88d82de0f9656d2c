/*
 * Parses a delimited text in memory with one cursor, m_pos, and a line counter, m_line, which is
 * advanced as each line end is skipped. The constructor steps over a byte-order mark. ReadHeader
 * consumes the leading "#key:" lines and must run before the first Next, since Next does not test
 * for them. Next reads one row as spans: unquoted fields point into the input, while quoted ones
 * point into m_scratch, where doubled quotes and line breaks are rewritten. After an error every
 * later Next returns false.
 */
#include "DelimitedReader.h"

#include "ByteScan.h"
#include "Printable.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A column number beyond any real table's width is not a column.
constexpr std::size_t kMaxColumnNumber = 1000;

// Letters, digits, space, '_' and '-' may form a key, so "#deck column:" qualifies.
bool IsKeyChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '_' || c == '-';
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// "#separator:" values as other programs write them, by name or as the
// character itself.
struct SeparatorName {
    const char* name;
    char delimiter;
};
// Besides the three names the error message gives, "pipe" and "space" are accepted too.
constexpr SeparatorName kSeparators[] = {
    {"tab", '\t'},  {"\t", '\t'}, {"comma", ','}, {",", ','}, {"semicolon", ';'},
    {";", ';'},     {"pipe", '|'}, {"|", '|'},    {"space", ' '}, {" ", ' '},
};

} // namespace

DelimitedReader::DelimitedReader(std::string_view bytes, Dialect dialect)
    : m_bytes(bytes), m_delimiter(dialect.delimiter)
{
    if (m_bytes.starts_with(kByteOrderMark))
        m_pos = kByteOrderMark.size();
}

bool DelimitedReader::Fail(long line, std::string message)
{
    m_error = {line, std::move(message)};
    return false;
}

bool DelimitedReader::AtHeaderLine() const
{
    std::size_t p = m_pos;
    if (p >= m_bytes.size() || m_bytes[p] != '#')
        return false;
    for (++p; p < m_bytes.size() && IsKeyChar(m_bytes[p]); ++p) {
    }
    // A header line needs at least one key character right after '#' and a colon straight after
    // the key. "#separator:tab" is one; "#:x" is not, and neither is "# notes" without a colon.
    return p > m_pos + 1 && p < m_bytes.size() && m_bytes[p] == ':';
}

std::string_view DelimitedReader::TakeLine()
{
    const std::size_t start = m_pos;
    // The bound is tested first because AtLineEnd reads the byte at m_pos unchecked.
    while (m_pos < m_bytes.size() && !AtLineEnd())
        ++m_pos;
    const std::string_view line = m_bytes.substr(start, m_pos - start);
    SkipLineEnd();
    return line;
}

bool DelimitedReader::ReadHeader()
{
    while (AtHeaderLine())
        if (!ReadHeaderLine())
            return false;
    return true;
}

bool DelimitedReader::ReadHeaderLine()
{
    // Taken before TakeLine, which moves m_line past this line.
    const long line = m_line;
    const std::string_view text = TakeLine();
    const std::size_t colon = text.find(':');
    // AtHeaderLine guarantees a colon, so the key is the text between '#' and the first colon. The
    // value is the rest of the line, untrimmed.
    const std::string key = Lower(text.substr(1, colon - 1));
    const std::string_view value = text.substr(colon + 1);
    if (key == "separator" && !SetSeparator(value))
        return Fail(line, "unknown separator \"" + ShortPrintable(value) + "\" (use tab, comma or semicolon)");
    // Kept raw, because ColumnNames splits it later with whatever delimiter is then in force. The
    // order of the "#columns:" and "#separator:" lines therefore does not matter.
    if (key == "columns")
        m_columns = value;
    // Any other value turns keeping off again; the last such line wins.
    if (key == "linebreaks")
        m_keepLineBreaks = Lower(value) == "kept";
    if (key.ends_with(" column"))
        SetAside(value);
    return true;
}

void DelimitedReader::SetAside(std::string_view value)
{
    std::size_t column = 0;
    for (const char c : value) {
        // Any non-digit, an empty value or 0 sets nothing aside. The bound is tested before each
        // digit, so the number cannot overflow: "1001" is taken, while "10010" is dropped at its
        // fifth digit.
        if (c < '0' || c > '9' || column > kMaxColumnNumber)
            return;
        column = 10 * column + static_cast<std::size_t>(c - '0');
    }
    if (column > 0)
        m_setAside.push_back(column - 1);
}

bool DelimitedReader::SetSeparator(std::string_view value)
{
    // A one-byte value, such as a tab or a comma, is matched as it is; a longer one is matched
    // case-insensitively, so "Tab" works.
    const std::string name = value.size() == 1 ? std::string(value) : Lower(value);
    for (const SeparatorName& s : kSeparators)
        if (name == s.name) {
            m_delimiter = s.delimiter;
            return true;
        }
    return false;
}

std::vector<std::string> DelimitedReader::ColumnNames() const
{
    std::vector<std::string> names;
    if (m_columns.empty())
        return names;
    std::size_t start = 0;
    // A trailing delimiter gives a last empty name, so "a,b," splits into "a", "b" and "".
    for (std::size_t end; (end = m_columns.find(m_delimiter, start)) != std::string::npos; start = end + 1)
        names.push_back(m_columns.substr(start, end - start));
    names.push_back(m_columns.substr(start));
    return names;
}

bool DelimitedReader::AtLineEnd() const
{
    // Requires m_pos to be inside the input.
    const char c = m_bytes[m_pos];
    return c == '\n' || c == '\r';
}

bool DelimitedReader::SkipLineEnd()
{
    if (m_pos >= m_bytes.size() || !AtLineEnd())
        return false;
    // CR LF counts as one line end, and a lone CR or a lone LF counts as one too.
    if (m_bytes[m_pos] == '\r' && m_pos + 1 < m_bytes.size() && m_bytes[m_pos + 1] == '\n')
        ++m_pos;
    ++m_pos;
    ++m_line;
    return true;
}

bool DelimitedReader::Next(std::vector<std::string_view>& fields)
{
    // Empty lines are skipped here, and each is still counted in m_line.
    while (SkipLineEnd()) {
    }
    if (m_pos >= m_bytes.size() || Failed())
        return false;
    m_rowLine = m_line;
    m_spans.clear();
    m_scratch.clear();
    if (!ReadFields())
        return false;
    fields.clear();
    // The views are made only after the whole row is read, since appending quoted fields can move
    // m_scratch. The stored offsets stay valid through that.
    for (const Span& s : m_spans)
        fields.emplace_back((s.scratch ? std::string_view(m_scratch) : m_bytes).substr(s.offset, s.size));
    return true;
}

bool DelimitedReader::ReadFields()
{
    for (;;) {
        if (!ReadField())
            return false;
        // A delimiter right before the line end yields one more, empty, field, so "a,b," is three
        // fields.
        if (m_pos >= m_bytes.size() || m_bytes[m_pos] != m_delimiter)
            break;
        ++m_pos;
    }
    SkipLineEnd();
    return true;
}

bool DelimitedReader::ReadField()
{
    // A quote opens a quoted field only as its first byte; later quotes in an unquoted field are
    // plain text.
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == '"')
        return ReadQuoted();
    return ReadUnquoted();
}

bool DelimitedReader::ReadUnquoted()
{
    const std::size_t start = m_pos;
    const char* end = m_bytes.data() + m_bytes.size();
    // Stops at the end of the field. NUL is searched for too, so that it can be refused.
    const char* p = FindAnyOf(m_bytes.data() + m_pos, end, {m_delimiter, '\n', '\r', '\0'});
    if (p < end && *p == '\0')
        return Fail(m_line, "a field holds a NUL byte, which a text cannot hold");
    m_pos = static_cast<std::size_t>(p - m_bytes.data());
    m_spans.push_back({start, m_pos - start, false});
    return true;
}

// Appends the text up to the next quote, line breaks as CR LF or as they are.
bool DelimitedReader::ReadQuotedRun()
{
    while (m_pos < m_bytes.size() && m_bytes[m_pos] != '"') {
        if (m_bytes[m_pos] == '\0')
            return Fail(m_line, "a field holds a NUL byte, which a text cannot hold");
        const std::size_t lineEnd = m_pos;
        // The line end is consumed through SkipLineEnd, so m_line stays right for later errors.
        // CR, LF and CR LF all become CR LF unless line breaks are kept.
        if (SkipLineEnd()) {
            m_scratch += m_keepLineBreaks ? m_bytes.substr(lineEnd, m_pos - lineEnd) : "\r\n";
            continue;
        }
        const char* run = m_bytes.data() + m_pos;
        const char* stop = FindAnyOf(run, m_bytes.data() + m_bytes.size(), {'"', '\n', '\r', '\0'});
        m_scratch.append(run, stop);
        m_pos += static_cast<std::size_t>(stop - run);
    }
    return true;
}

bool DelimitedReader::ReadQuoted()
{
    // An unclosed field is reported on the line where it opened.
    const long startLine = m_line;
    const std::size_t offset = m_scratch.size();
    // Past the opening quote, then past each doubled quote inside.
    for (++m_pos;; m_pos += 2) {
        if (!ReadQuotedRun())
            return false;
        if (m_pos >= m_bytes.size())
            return Fail(startLine, "a quoted field is not closed");
        // A quote followed by another is a doubled quote: one is kept and the loop's step skips
        // both. Any other quote, including one at the very end, closes the field.
        if (m_pos + 1 >= m_bytes.size() || m_bytes[m_pos + 1] != '"')
            break;
        m_scratch += '"';
    }
    ++m_pos;
    m_spans.push_back({offset, m_scratch.size() - offset, true});
    // After the closing quote only the delimiter, a line end or the end of the input may come, so
    // "ab"c fails.
    if (m_pos < m_bytes.size() && m_bytes[m_pos] != m_delimiter && !AtLineEnd())
        return Fail(m_line, "text follows the closing quote of a field");
    return true;
}
