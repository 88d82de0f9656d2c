#include "ItemCollector.h"

#include "base/MultiByte.h"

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

bool CheckText(std::string_view text, std::string& error)
{
    const std::size_t n = CharacterCount(text);
    if (n > kMaxTextCharacters) {
        error = "a text of " + std::to_string(n) + " characters; at most 2,000 are allowed";
        return false;
    }
    // Every line but the last takes a byte for its end, so short texts need no count.
    const std::size_t lines = text.size() < kMaxTextLines ? 1 : TextLineCount(text);
    if (lines > kMaxTextLines) {
        error = "a text of " + std::to_string(lines) + " lines; at most 100 are allowed";
        return false;
    }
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

// Straight into the stored arrays: with no journal to fold, the full save
// writes them as they are.
bool ItemCollector::Add(const ItemParts& parts, std::string& error)
{
    if (m_nCount == kMaxItems) {
        error = std::string("more than 1,000,000 ") + m_unit + "; a deck holds at most 1,000,000 items";
        return false;
    }
    for (const std::string_view text : parts.texts)
        if (!CheckText(text, error))
            return false;
    const int slot = m_nCount++;
    m_doc.m_pSideA[2 * slot] = Text(parts.texts[0]);
    m_doc.m_pSideB[2 * slot] = Text(parts.texts[1]);
    m_doc.m_pSideA[2 * slot + 1] = Text(parts.texts[2]);
    m_doc.m_pSideB[2 * slot + 1] = Text(parts.texts[3]);
    m_doc.m_pBookmark[slot] = parts.bookmark;
    m_doc.m_nCount = m_doc.m_nEditCount = m_nCount;
    return true;
}

// A text that stands in the input as it is borrows the input's bytes (the
// readers let no NUL through); one rewritten on the way is kept in the arena.
ByteString ItemCollector::Text(std::string_view text)
{
    const char* begin = m_borrowable.data();
    const bool inInput = begin && text.data() >= begin && text.data() + text.size() <= begin + m_borrowable.size();
    if (!text.empty() && inInput && ByteString::FitsInline(text.data(), text.size()))
        return ByteString::BorrowInline(text.data(), text.size());
    return m_texts.Keep(text);
}

std::string FitHeading(std::string_view heading, bool& cut)
{
    const char *p = heading.data(), *end = p + heading.size();
    while (p < end && p + CharLength(p, end) - heading.data() <= static_cast<std::ptrdiff_t>(kMaxHeadingBytes))
        p += CharLength(p, end);
    cut = p != end;
    return std::string(heading.data(), p);
}
