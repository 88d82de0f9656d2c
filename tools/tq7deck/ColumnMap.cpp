/*
 * Decides which item part each input column fills. The constructor first tries the names from a
 * header. When that gives nothing, the columns take the parts in export order, and set-aside
 * columns keep their places without using up a part. PartOf tests the set-aside list before the
 * table, and any column past the table gets None.
 */
#include "ColumnMap.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

struct PartName {
    const char* name;
    ItemPart part;
};
constexpr PartName kPartNames[] = {
    {"maina", ItemPart::MainA},       {"mainb", ItemPart::MainB},       {"supporta", ItemPart::SupportA},
    {"supportb", ItemPart::SupportB}, {"bookmark", ItemPart::Bookmark},
};

// "Main A", "main_a" and "MAIN-A" all become "maina". Each character is passed to tolower as an
// unsigned char, which keeps bytes above 127 defined.
std::string Normalised(const std::string& name)
{
    std::string out;
    for (const unsigned char c : name)
        if (c != ' ' && c != '_' && c != '-')
            out += static_cast<char>(std::tolower(c));
    return out;
}

ItemPart PartNamed(const std::string& name)
{
    const std::string key = Normalised(name);
    for (const PartName& p : kPartNames)
        if (key == p.name)
            return p.part;
    return ItemPart::None;
}

bool Contains(const std::vector<std::size_t>& columns, std::size_t column)
{
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// The parts by name, or nothing when a name is unknown or repeated or none
// is given. Set-aside columns take no part whatever their name.
std::vector<ItemPart> PartsByName(const std::vector<std::string>& names, const std::vector<std::size_t>& setAside)
{
    std::vector<ItemPart> parts;
    for (std::size_t c = 0; c < names.size(); ++c) {
        // An unknown or repeated name among the columns that are not set aside rejects the whole
        // header; set-aside columns are never tested.
        const ItemPart part = Contains(setAside, c) ? ItemPart::SetAside : PartNamed(names[c]);
        const bool taken = std::find(parts.begin(), parts.end(), part) != parts.end();
        if (!Contains(setAside, c) && (part == ItemPart::None || taken))
            return {};
        parts.push_back(part);
    }
    const bool anyNamed =
        std::any_of(parts.begin(), parts.end(), [](ItemPart p) { return p != ItemPart::SetAside; });
    // A header whose columns are all set aside names nothing, so it also falls back to export
    // order.
    return anyNamed ? parts : std::vector<ItemPart>{};
}

std::vector<ItemPart> PartsInOrder(const std::vector<std::size_t>& setAside)
{
    constexpr ItemPart kOrder[] = {ItemPart::MainA, ItemPart::MainB, ItemPart::SupportA, ItemPart::SupportB,
                                   ItemPart::Bookmark};
    std::vector<ItemPart> parts;
    // Runs until all five parts are placed, with set-aside positions in between. Example: setAside
    // {1} gives MainA, SetAside, MainB, SupportA, SupportB, Bookmark.
    for (std::size_t next = 0; next < std::size(kOrder);)
        parts.push_back(Contains(setAside, parts.size()) ? ItemPart::SetAside : kOrder[next++]);
    return parts;
}

} // namespace

ColumnMap::ColumnMap(const std::vector<std::string>& names, const std::vector<std::size_t>& setAside)
    : m_parts(PartsByName(names, setAside)), m_setAside(setAside)
{
    if (m_parts.empty())
        m_parts = PartsInOrder(setAside);
}

ItemPart ColumnMap::PartOf(std::size_t column) const
{
    if (Contains(m_setAside, column))
        return ItemPart::SetAside;
    // A column past the table fills no part, whether the table came from names or from export
    // order.
    return column < m_parts.size() ? m_parts[column] : ItemPart::None;
}
