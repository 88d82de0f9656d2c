#include "ColumnMap.h"

#include <algorithm>
#include <cctype>

namespace {

struct PartName {
    const char* name;
    ItemPart part;
};
constexpr PartName kPartNames[] = {
    {"maina", ItemPart::MainA},       {"mainb", ItemPart::MainB},       {"supporta", ItemPart::SupportA},
    {"supportb", ItemPart::SupportB}, {"bookmark", ItemPart::Bookmark},
};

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

// The parts by name, or nothing when a name is unknown or repeated.
std::vector<ItemPart> PartsByName(const std::vector<std::string>& names)
{
    std::vector<ItemPart> parts;
    for (const std::string& name : names) {
        const ItemPart part = PartNamed(name);
        if (part == ItemPart::None || std::find(parts.begin(), parts.end(), part) != parts.end())
            return {};
        parts.push_back(part);
    }
    return parts;
}

} // namespace

ColumnMap::ColumnMap(const std::vector<std::string>& names) : m_parts(PartsByName(names))
{
    if (m_parts.empty())
        m_parts = {ItemPart::MainA, ItemPart::MainB, ItemPart::SupportA, ItemPart::SupportB, ItemPart::Bookmark};
}
