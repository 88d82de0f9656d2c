#pragma once

#include <string>
#include <vector>

// Which part of an item each input column fills.
enum class ItemPart { MainA, MainB, SupportA, SupportB, Bookmark, None };

// Columns in export order unless a "#columns:" header names them all with
// the names the export's parts go by (main A, main B, support A, support B,
// bookmark; case, spaces, '_' and '-' do not matter).
class ColumnMap {
public:
    explicit ColumnMap(const std::vector<std::string>& names = {});
    ItemPart PartOf(std::size_t column) const { return column < m_parts.size() ? m_parts[column] : ItemPart::None; }

private:
    std::vector<ItemPart> m_parts;
};
