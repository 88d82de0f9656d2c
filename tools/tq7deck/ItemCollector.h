#pragma once

#include "base/TextArena.h"
#include "document/DrillDocument.h"

#include <string>
#include <string_view>

inline constexpr std::size_t kMaxTextCharacters = 2000;
inline constexpr std::size_t kMaxHeadingBytes = 100;
// The editor keeps at most 100 lines in an entry; a longer text would be cut
// the moment it is opened there.
inline constexpr std::size_t kMaxTextLines = 100;

// The lines of a text; a line ends at LF, CR LF or a lone CR.
std::size_t TextLineCount(std::string_view text);

// An item as a reader found it: main A, main B, support A, support B.
struct ItemParts {
    std::string_view texts[4];
    int bookmark = 0;
};

// Every importer's items go through here into the stored items of a freshly
// reset document (and so the editor's working list), checked against what a
// deck and the editor hold. Texts that lie inside `borrowable` (the input,
// kept alive by the caller) are borrowed; others are copied into `texts`.
class ItemCollector {
public:
    // `unit` names what the input calls an item: "rows", "entries", "notes".
    ItemCollector(DrillDocument& doc, TextArena& texts, const char* unit, std::string_view borrowable = {})
        : m_doc(doc), m_texts(texts), m_unit(unit), m_borrowable(borrowable)
    {
    }

    // False, with `error` saying why, for a text over 2,000 characters or
    // 100 lines, or an item beyond the 1,000,000 a deck holds.
    bool Add(const ItemParts& parts, std::string& error);
    int Count() const { return m_nCount; }

private:
    ByteString Text(std::string_view text);

    DrillDocument& m_doc;
    TextArena& m_texts;
    const char* m_unit;
    std::string_view m_borrowable;
    int m_nCount = 0;
};

// The heading of a side cut to the 100 bytes a deck holds, never inside a
// character; `cut` tells whether anything was lost.
std::string FitHeading(std::string_view heading, bool& cut);
