#include "RowImport.h"

#include "ColumnMap.h"
#include "Printable.h"

#include "base/MultiByte.h"

#include <string>
#include <vector>

namespace {

std::size_t CharacterCount(std::string_view text)
{
    // Every character takes at least a byte, so short texts need no count.
    if (text.size() <= kMaxTextCharacters)
        return text.size();
    std::size_t n = 0;
    for (const char *p = text.data(), *end = p + text.size(); p < end; p += CharLength(p, end))
        ++n;
    return n;
}

bool ParseBookmark(std::string_view text, int& bookmark)
{
    if (text.empty() || text == "0")
        bookmark = 0;
    else if (text == "1")
        bookmark = 1;
    else
        return false;
    return true;
}

class RowImporter {
public:
    RowImporter(std::string_view table, DrillDocument& doc, TextArena& texts, ImportReport& report)
        : m_table(table), m_doc(doc), m_texts(texts), m_report(report)
    {
    }

    bool Run(DelimitedReader& reader);

private:
    // A row's parts before they become an item: texts by ItemPart, flag.
    struct RowParts {
        std::string_view texts[4];
        int bookmark = 0;
    };
    bool AddRow(const std::vector<std::string_view>& fields, long line);
    void StoreItem(const RowParts& parts);
    ByteString Text(std::string_view text);
    bool TakePart(RowParts& parts, ItemPart part, std::string_view text, long line);
    bool Fail(long line, std::string message);

    std::string_view m_table;
    DrillDocument& m_doc;
    TextArena& m_texts;
    ImportReport& m_report;
    ColumnMap m_columns;
};

bool RowImporter::Fail(long line, std::string message)
{
    m_report.error = {line, std::move(message)};
    return false;
}

bool RowImporter::Run(DelimitedReader& reader)
{
    if (!reader.ReadHeader())
        return Fail(reader.Error().line, reader.Error().message);
    m_columns = ColumnMap(reader.ColumnNames(), reader.SetAsideColumns());
    std::vector<std::string_view> fields;
    while (reader.Next(fields))
        if (!AddRow(fields, reader.RowLine()))
            return false;
    if (reader.Failed())
        return Fail(reader.Error().line, reader.Error().message);
    return true;
}

bool RowImporter::AddRow(const std::vector<std::string_view>& fields, long line)
{
    if (m_report.rows == kMaxItems)
        return Fail(line, "more than 1,000,000 rows; a deck holds at most 1,000,000 items");
    RowParts parts;
    for (std::size_t c = 0; c < fields.size(); ++c)
        if (!TakePart(parts, m_columns.PartOf(c), fields[c], line))
            return false;
    StoreItem(parts);
    return true;
}

// Straight into the stored arrays: with no journal to fold, the full save
// writes them as they are.
void RowImporter::StoreItem(const RowParts& parts)
{
    const int slot = m_report.rows++;
    m_doc.m_pSideA[2 * slot] = Text(parts.texts[static_cast<int>(ItemPart::MainA)]);
    m_doc.m_pSideB[2 * slot] = Text(parts.texts[static_cast<int>(ItemPart::MainB)]);
    m_doc.m_pSideA[2 * slot + 1] = Text(parts.texts[static_cast<int>(ItemPart::SupportA)]);
    m_doc.m_pSideB[2 * slot + 1] = Text(parts.texts[static_cast<int>(ItemPart::SupportB)]);
    m_doc.m_pBookmark[slot] = parts.bookmark;
    m_doc.m_nCount = m_doc.m_nEditCount = m_report.rows;
}

// A text that stands in the table as it is borrows the table's bytes (the
// reader lets no NUL through); one rewritten on the way (quoted) is kept in
// the arena.
ByteString RowImporter::Text(std::string_view text)
{
    const bool inTable = text.data() >= m_table.data() && text.data() + text.size() <= m_table.data() + m_table.size();
    if (!text.empty() && inTable && ByteString::FitsInline(text.data(), text.size()))
        return ByteString::BorrowInline(text.data(), text.size());
    return m_texts.Keep(text);
}

bool RowImporter::TakePart(RowParts& parts, ItemPart part, std::string_view text, long line)
{
    if (part == ItemPart::SetAside)
        return true;
    if (part == ItemPart::None) {
        if (!text.empty() && m_report.ignoredLine == 0)
            m_report.ignoredLine = line;
        return true;
    }
    if (part == ItemPart::Bookmark)
        return ParseBookmark(text, parts.bookmark) ||
               Fail(line, "the bookmark column holds \"" + ShortPrintable(text) + "\" (use 0 or 1)");
    const std::size_t n = CharacterCount(text);
    if (n > kMaxTextCharacters)
        return Fail(line, "a text of " + std::to_string(n) + " characters; at most 2,000 are allowed");
    // Every line but the last takes a byte for its end, so short texts need no count.
    const std::size_t lines = text.size() < kMaxTextLines ? 1 : TextLineCount(text);
    if (lines > kMaxTextLines)
        return Fail(line, "a text of " + std::to_string(lines) + " lines; at most 100 are allowed");
    parts.texts[static_cast<int>(part)] = text;
    return true;
}

} // namespace

std::size_t TextLineCount(std::string_view text)
{
    std::size_t n = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        n += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    return n;
}

bool ImportRows(std::string_view bytes, Dialect dialect, DrillDocument& doc, TextArena& texts, ImportReport& report)
{
    DelimitedReader reader(bytes, dialect);
    return RowImporter(bytes, doc, texts, report).Run(reader);
}
