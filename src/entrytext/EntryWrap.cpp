#include "entrytext/EntryWrap.h"

#include "entrytext/EntryLines.h"

#include <array>

namespace {

std::size_t CharAt(std::string_view s, std::size_t i)
{
    return CharLength(s.data() + i, s.data() + s.size());
}

// Where a single-byte character lets a line break: after it, or before it
// (it then moves to the next line).
enum class Break : unsigned char { kNone, kAfter, kBefore };

constexpr std::array<Break, 256> BreakTable()
{
    std::array<Break, 256> table{};
    for (const char c : std::string_view(" !-|}?\t"))
        table[static_cast<unsigned char>(c)] = Break::kAfter;
    for (const char c : std::string_view("$%(\\[{+"))
        table[static_cast<unsigned char>(c)] = Break::kBefore;
    return table;
}
constexpr std::array<Break, 256> kBreaks = BreakTable();

// Calls `each` with every logical line of `text`; a carriage return belongs
// to its line break, not to what is drawn.
template <class EachLine>
void ForEachLogicalLine(std::string_view text, EachLine&& each)
{
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        each(line);
        start = end + 1;
    }
}

// The wrap of one logical line, walked as the edit control would break it:
// a trial line grows by a character at a time; `m_w` counts the characters
// since its last break (-1: none on this line) and `m_carry` is a pending
// character that breaks before itself.
class LineWalk {
public:
    LineWalk(std::string_view line, int limit, const WrapRules& rules, const TextWidth& width)
        : m_line(line), m_limit(limit), m_rules(rules), m_width(width)
    {
    }

    int DisplayLines()
    {
        int lines = 1;
        std::size_t i = 0;
        while (i < m_line.size()) {
            const std::size_t n = CharAt(m_line, i);
            Append(i, n);
            i += n;
            if (i > m_movedEnd && m_trialWidth > m_limit - Margin()) {
                ++lines;
                i = Restart(i, n);
            }
        }
        return lines;
    }

private:
    void Append(std::size_t i, std::size_t n)
    {
        m_trialWidth += m_width(m_line.substr(i, n));
        ++m_trialChars;
        m_lastSpace = n == 1 && m_line[i] == ' ';
        m_lastWide = n > 1;
        const char c = m_line[i];
        const Break kind = n > 1 ? Break::kAfter : kBreaks[static_cast<unsigned char>(c)];
        m_lastBreaksAfter = n == 1 && kind == Break::kAfter;
        m_wBefore = m_w;
        m_carryBefore = m_carry;
        if (kind == Break::kAfter) {
            m_w = 0;
            m_carry = '\0';
        } else if (kind == Break::kBefore) {
            m_w = 0;
            m_carry = c;
        } else if (m_w >= 0) {
            ++m_w;
        }
    }

    int Margin() const { return m_lastSpace ? 0 : 4; }

    // Starts the next display line; returns where the walk goes on.
    std::size_t Restart(std::size_t i, std::size_t n)
    {
        const int chars = m_trialChars;
        m_trialWidth = 0;
        m_trialChars = 0;
        if (!m_rules.bRemeasureMoved)
            m_movedEnd = i;
        // Measured again, a lone character wider than the line would
        // overflow for ever: it stays where it is.
        else if (chars == 1)
            return i;
        ForgetBreaksTheRulesDeny(chars);
        if (m_lastWide || m_w < 0)
            return i - n;
        return i - MoveAfterBreak();
    }

    // The breaks the editor's rules do not take: the one after the
    // overflowing character itself, and the one before a carry character
    // that opens the line (every other character came after it).
    void ForgetBreaksTheRulesDeny(int chars)
    {
        if (!m_rules.bOverflowBreaksAfterItself && m_lastBreaksAfter) {
            m_w = m_wBefore >= 0 ? m_wBefore + 1 : -1;
            m_carry = m_carryBefore;
        }
        if (!m_rules.bBreakBeforeLineStart && m_carry != '\0' && m_w + 1 == chars) {
            m_w = -1;
            m_carry = '\0';
        }
    }

    // The characters since the last break go to the new line, after a
    // pending carry character; returns how many are walked again.
    std::size_t MoveAfterBreak()
    {
        const std::size_t back = static_cast<std::size_t>(m_w);
        m_w = -1;
        if (m_carry != '\0') {
            m_trialWidth = m_width(std::string_view(&m_carry, 1));
            m_trialChars = 1;
            m_carry = '\0';
        }
        return back;
    }

    std::string_view m_line;
    int m_limit;
    const WrapRules& m_rules;
    const TextWidth& m_width;
    int m_trialWidth = 0;
    int m_trialChars = 0;
    int m_w = -1;
    char m_carry = '\0';
    int m_wBefore = -1;
    char m_carryBefore = '\0';
    bool m_lastSpace = false;
    bool m_lastWide = false;
    bool m_lastBreaksAfter = false;
    std::size_t m_movedEnd = 0;  // moved characters before this are not measured again
};

}  // namespace

int CountDisplayLines(std::string_view text, int limit, const WrapRules& rules, const TextWidth& charWidth)
{
    int lines = 0;
    ForEachLogicalLine(text, [&](std::string_view line) { lines += LineWalk(line, limit, rules, charWidth).DisplayLines(); });
    return lines;
}

EntryMeasure MeasureEntryText(std::string_view text, int limit, int columnX, const TextWidth& charWidth)
{
    int lines = 0, w1 = -1, wmax = 0;
    ForEachLogicalLine(text.substr(0, KeptLength(text)), [&](std::string_view line) {
        lines += LineWalk(line, limit, kEntryBoxWrap, charWidth).DisplayLines();
        const int w = SumOfCharacters(line, charWidth);
        w1 = w1 < 0 ? w : w1;
        wmax = w > wmax ? w : wmax;
    });
    EntryMeasure m;
    m.nLines = lines;
    m.nCentredX = columnX;
    if (lines == 1) {
        m.nWidth = w1 < limit ? w1 + 4 : limit;
        if (w1 < limit)
            m.nCentredX = columnX + (limit - w1) / 2 - 2;
    } else {
        m.nWidth = wmax < limit - 4 ? wmax + 4 : limit;
    }
    if (m.nWidth < 20)
        m.nWidth = 20;
    return m;
}
