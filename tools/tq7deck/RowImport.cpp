/*
 * Turns a delimited table into items. ImportRows wraps the bytes in a DelimitedReader and a
 * RowImporter, whose ItemCollector borrows texts from those same bytes. Run reads the header into
 * a ColumnMap, then hands each row to AddRow, which routes every field to its item part by column
 * and adds the item. Every fault, from the reader or from a row, is stored in the ImportReport
 * with its line and ends the import.
 */
#include "RowImport.h"

#include "ColumnMap.h"
#include "Printable.h"

#include <string>
#include <vector>

namespace {

bool ParseBookmark(std::string_view text, int& bookmark)
{
    // Only an empty field, "0" or "1" is accepted; "yes" or " 1" fails.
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
        : m_items(doc, texts, "rows", table), m_report(report)
    {
    }

    bool Run(DelimitedReader& reader);

private:
    bool AddRow(const std::vector<std::string_view>& fields, long line);
    bool TakePart(ItemParts& parts, ItemPart part, std::string_view text, long line);
    bool Fail(long line, std::string message);

    ItemCollector m_items;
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
    // A false Next means either the end of the table or a reader fault; Failed tells them apart.
    while (reader.Next(fields))
        if (!AddRow(fields, reader.RowLine()))
            return false;
    if (reader.Failed())
        return Fail(reader.Error().line, reader.Error().message);
    return true;
}

bool RowImporter::AddRow(const std::vector<std::string_view>& fields, long line)
{
    ItemParts parts;
    for (std::size_t c = 0; c < fields.size(); ++c)
        if (!TakePart(parts, m_columns.PartOf(c), fields[c], line))
            return false;
    std::string error;
    if (!m_items.Add(parts, error))
        return Fail(line, error);
    // Updated after each row, so a failed import still reports the rows added before the fault.
    m_report.rows = m_items.Count();
    return true;
}

bool RowImporter::TakePart(ItemParts& parts, ItemPart part, std::string_view text, long line)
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
    // Any other part indexes the texts directly, so it must convert to 0..3 in ItemParts order.
    parts.texts[static_cast<int>(part)] = text;
    return true;
}

} // namespace

bool ImportRows(std::string_view bytes, Dialect dialect, DrillDocument& doc, TextArena& texts, ImportReport& report)
{
    DelimitedReader reader(bytes, dialect);
    return RowImporter(bytes, doc, texts, report).Run(reader);
}
