#pragma once

#include <string>
#include <vector>

// Which part of an item each input column fills: SetAside for the columns
// a header line says hold something else, None for columns beyond the parts.
enum class ItemPart { MainA, MainB, SupportA, SupportB, Bookmark, SetAside, None };

// Columns in export order, skipping the columns set aside, unless a
// "#columns:" header names all the others with the names the export's parts
// go by (main A, main B, support A, support B, bookmark; case, spaces, '_'
// and '-' do not matter).
class ColumnMap {
public:
    ColumnMap() : ColumnMap({}, {}) {}
    ColumnMap(const std::vector<std::string>& names, const std::vector<std::size_t>& setAside);
    ItemPart PartOf(std::size_t column) const;

private:
    std::vector<ItemPart> m_parts;
    std::vector<std::size_t> m_setAside;
};
