/*
 * Builds the bytes of a deck file. Each heading is written as its length followed by a 100-byte
 * slot; then come 35 int32 settings, the main order area, a five-value bookmark cursor, the
 * bookmark order area, one bookmark flag per slot, and finally four length-prefixed texts per
 * item. The two order areas and the flag list are sized by Count(). Count() is settings value 0
 * when a test sets it, otherwise the number of items, so a test can declare more or fewer slots
 * than there are items. Anything left unset takes a default computed in Bytes(). Integers are
 * copied with memcpy in the host's byte order.
 */
#include "DeckBuilder.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Settings values of a new file by index k; the first five and k = 33 come
// from the items and the main list.
std::int32_t DefaultSetting(int k)
{
    switch (k) {
    case 5:   // numbering
    case 6:   // question side
    case 7:   // drill mode
    case 19:  // align left A
    case 20:  // align left B
        return 1;
    case 10:  // page size
        return 3;
    default:
        return 0;
    }
}

void AppendInt(std::string& bytes, std::int32_t v)
{
    char b[4];
    std::memcpy(b, &v, 4);
    bytes.append(b, 4);
}

void AppendText(std::string& bytes, const std::string& text)
{
    AppendInt(bytes, static_cast<std::int32_t>(text.size()));
    bytes += text;
}

// The stored length is that of the whole heading, but only its first 100 bytes go into the
// zero-padded slot. For example, "English" is written as 7 followed by the seven letters and 93
// zero bytes.
void AppendHeading(std::string& bytes, const std::string& heading)
{
    AppendInt(bytes, static_cast<std::int32_t>(heading.size()));
    std::string slot = heading.substr(0, 100);
    slot.resize(100, '\0');
    bytes += slot;
}

} // namespace

DeckBuilder& DeckBuilder::Headings(std::string a, std::string b)
{
    m_headingA = std::move(a);
    m_headingB = std::move(b);
    return *this;
}

DeckBuilder& DeckBuilder::Item(std::string mainA, std::string mainB, std::string supportA, std::string supportB,
                               int bookmark)
{
    m_items.push_back({std::move(mainA), std::move(mainB), std::move(supportA), std::move(supportB), bookmark});
    return *this;
}

DeckBuilder& DeckBuilder::Items(int n)
{
    for (int i = 0; i < n; ++i) {
        // Numbering continues from the current size. After two items, Items(2) adds a3/b3 and
        // a4/b4.
        const std::string number = std::to_string(m_items.size() + 1);
        Item("a" + number, "b" + number);
    }
    return *this;
}

DeckBuilder& DeckBuilder::Value(int k, std::int32_t v)
{
    // The at() calls throw std::out_of_range for any k outside 0 to 34, before anything is stored.
    m_values.at(k) = v;
    m_valueSet.at(k) = true;
    return *this;
}

DeckBuilder& DeckBuilder::MainOrder(std::vector<std::int32_t> order)
{
    m_mainOrder = std::move(order);
    m_mainOrderSet = true;
    return *this;
}

DeckBuilder& DeckBuilder::BookmarkCursor(std::array<std::int32_t, 5> cursor)
{
    m_bmCursor = cursor;
    m_bmCursorSet = true;
    return *this;
}

DeckBuilder& DeckBuilder::BookmarkOrder(std::vector<std::int32_t> order)
{
    m_bmOrder = std::move(order);
    m_bmOrderSet = true;
    return *this;
}

int DeckBuilder::Count() const { return m_valueSet[0] ? m_values[0] : static_cast<int>(m_items.size()); }

// The order numbers bookmarked items by their rank among the bookmarks, not by their item number.
// Bookmarks on items 2 and 4 give {1, 2}.
std::vector<std::int32_t> DeckBuilder::DefaultBookmarkOrder() const
{
    std::vector<std::int32_t> order;
    for (const Texts& t : m_items)
        if (t.bookmark)
            order.push_back(static_cast<std::int32_t>(order.size() + 1));
    return order;
}

std::string DeckBuilder::Bytes() const
{
    const int n = Count();
    std::array<std::int32_t, 35> values{};
    for (int k = 0; k < 35; ++k)
        values[k] = m_valueSet[k] ? m_values[k] : DefaultSetting(k);
    const int items = static_cast<int>(m_items.size());
    // Unset values 0 to 4 default to the count, then 1, 1, 1, and the number of items. Values 3
    // and 4 also bound the default main order below.
    const std::int32_t defaults[5] = {n, 1, 1, 1, items};
    for (int k = 0; k < 5; ++k)
        if (!m_valueSet[k])
            values[k] = defaults[k];

    std::string bytes;
    AppendHeading(bytes, m_headingA);
    AppendHeading(bytes, m_headingB);
    for (std::int32_t v : values)
        AppendInt(bytes, v);

    std::vector<std::int32_t> mainOrder = m_mainOrder;
    // With neither value 3 nor value 4 set, three items give the order {1, 2, 3}.
    if (!m_mainOrderSet)
        for (int i = values[3]; i <= values[4]; ++i)
            mainOrder.push_back(i);
    // The area always spans 4 * Count() bytes. A longer order is cut to fit, and a shorter one
    // leaves its tail as zeros.
    std::string area(4 * static_cast<std::size_t>(n), '\0');
    for (std::size_t i = 0; i < mainOrder.size() && 4 * i < area.size(); ++i)
        PutInt(area, 4 * i, mainOrder[i]);
    bytes += area;

    const std::vector<std::int32_t> bmOrder = m_bmOrderSet ? m_bmOrder : DefaultBookmarkOrder();
    // The default cursor is {1, 1, 1, m, 0}, where m is the length of the bookmark order in use.
    const std::array<std::int32_t, 5> cursor =
        m_bmCursorSet ? m_bmCursor : std::array<std::int32_t, 5>{1, 1, 1, static_cast<std::int32_t>(bmOrder.size()), 0};
    for (std::int32_t v : cursor)
        AppendInt(bytes, v);
    area.assign(4 * static_cast<std::size_t>(n), '\0');
    for (std::size_t i = 0; i < bmOrder.size() && 4 * i < area.size(); ++i)
        PutInt(area, 4 * i, bmOrder[i]);
    bytes += area;

    for (int i = 0; i < n; ++i)
        AppendInt(bytes, i < items ? m_items[i].bookmark : 0);
    for (const Texts& t : m_items) {
        AppendText(bytes, t.mainA);
        AppendText(bytes, t.mainB);
        AppendText(bytes, t.supportA);
        AppendText(bytes, t.supportB);
    }
    return bytes;
}

std::string DeckBuilder::WriteTo(const std::string& path) const
{
    return WriteCutTo(path, 0);
}

std::string DeckBuilder::WriteCutTo(const std::string& path, std::size_t nMissing) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string bytes = Bytes();
    // Cutting never removes more than the whole content, so a larger nMissing leaves an empty
    // file.
    bytes.resize(bytes.size() - std::min(nMissing, bytes.size()));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open also fails the write, so this single check reports both cases.
    if (!out)
        throw std::runtime_error("cannot write " + path);
    return path;
}

void DeckBuilder::PutInt(std::string& bytes, std::size_t offset, std::int32_t v)
{
    // at(offset + 3) range-checks the last of the four bytes, so a write that would overrun throws
    // std::out_of_range. The -3 then steps back to the offset.
    std::memcpy(&bytes.at(offset + 3) - 3, &v, 4);
}

std::int32_t DeckBuilder::GetInt(const std::string& bytes, std::size_t offset)
{
    std::int32_t v;
    std::memcpy(&v, &bytes.at(offset + 3) - 3, 4);
    return v;
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
