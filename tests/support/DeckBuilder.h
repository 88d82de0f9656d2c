#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Writes a deck byte by byte, the way the file format lays it out, so tests
// state exactly what is on disk. Defaults are those of a new file with the
// whole deck as the main range and the bookmarked items as the bookmark range.
class DeckBuilder {
public:
    DeckBuilder& Headings(std::string a, std::string b);
    DeckBuilder& Item(std::string mainA, std::string mainB, std::string supportA = "", std::string supportB = "",
                      int bookmark = 0);
    // Items "a1" / "b1" ... numbered from the current count + 1.
    DeckBuilder& Items(int n);
    // Settings value k (0 .. 34) as stored at offset 208 + 4k.
    DeckBuilder& Value(int k, std::int32_t v);
    DeckBuilder& MainOrder(std::vector<std::int32_t> order);
    DeckBuilder& BookmarkCursor(std::array<std::int32_t, 5> cursor);
    DeckBuilder& BookmarkOrder(std::vector<std::int32_t> order);

    std::string Bytes() const;
    // Writes Bytes() to `path`; returns the path.
    std::string WriteTo(const std::string& path) const;
    // The same without its last nMissing bytes, as a damaged copy.
    std::string WriteCutTo(const std::string& path, std::size_t nMissing) const;

    static void PutInt(std::string& bytes, std::size_t offset, std::int32_t v);
    static std::int32_t GetInt(const std::string& bytes, std::size_t offset);

private:
    struct Texts {
        std::string mainA, mainB, supportA, supportB;
        int bookmark;
    };
    int Count() const;
    std::vector<std::int32_t> DefaultBookmarkOrder() const;

    std::string m_headingA, m_headingB;
    std::vector<Texts> m_items;
    std::array<std::int32_t, 35> m_values{};
    std::array<bool, 35> m_valueSet{};
    std::vector<std::int32_t> m_mainOrder;
    bool m_mainOrderSet = false;
    std::array<std::int32_t, 5> m_bmCursor{};
    bool m_bmCursorSet = false;
    std::vector<std::int32_t> m_bmOrder;
    bool m_bmOrderSet = false;
};

std::string ReadFileBytes(const std::string& path);
