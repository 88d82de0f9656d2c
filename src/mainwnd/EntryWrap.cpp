/*
 * Predicts an entry box's wrap. MeasureEntryText cuts the text at EntryTextKept, and for each
 * logical line a LineWrap walk counts display lines while LineWidth sums the line's width. The
 * first and widest widths then size and centre the box.
 */
#include "mainwnd/EntryWrap.h"

#include "base/MultiByte.h"

#include <cstring>

std::size_t EntryTextKept(std::string_view text)
{
    int breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' || ++breaks < kMaxEntryLines)
            continue;
        // The cut falls before the kMaxEntryLines-th line feed and before its carriage return:
        // with a limit of 2, a CR LF b CR LF c would keep a CR LF b.
        return i > 0 && text[i - 1] == '\r' ? i - 1 : i;
    }
    return text.size();
}

namespace {

// A carriage return belongs to its line break, not to what is drawn.
std::string_view WithoutReturn(std::string_view line)
{
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

std::size_t CharAt(std::string_view s, std::size_t i)
{
    return CharLength(s.data() + i, s.data() + s.size());
}

int LineWidth(std::string_view line, const CharWidth& width)
{
    int w = 0;
    for (std::size_t i = 0; i < line.size(); i += CharAt(line, i))
        w += width(line.substr(i, CharAt(line, i)));
    return w;
}

// Characters after which a line may break.
bool BreaksAfter(char c) { return c != '\0' && std::strchr(" !-|}?\t", c) != nullptr; }
// Characters before which a line may break: they move to the next line.
bool BreaksBefore(char c) { return c != '\0' && std::strchr("$%(\\[{+", c) != nullptr; }

// The wrap of one logical line, walked as the edit control would break it.
class LineWrap {
public:
    LineWrap(std::string_view line, int limit, const CharWidth& width) : m_line(line), m_limit(limit), m_width(width) {}

    int DisplayLines()
    {
        int lines = 1;
        std::size_t i = 0;
        while (i < m_line.size()) {
            const std::size_t n = CharAt(m_line, i);
            Append(i, n);
            i += n;
            // At limit 270, a 267-pixel trial line overflows after a letter but fits after a
            // space.
            if (m_trialWidth > m_limit - Margin()) {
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
        const char c = n == 1 ? m_line[i] : '\0';
        // A multi-byte character is a break after itself, so m_w counts only single-byte
        // characters and doubles as a byte count.
        if (n > 1 || BreaksAfter(c)) {
            m_w = 0;
            m_carry = '\0';
        } else if (BreaksBefore(c)) {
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
        const bool alone = m_trialChars == 1;
        m_trialWidth = 0;
        m_trialChars = 0;
        // A lone character wider than the column stays where it is.
        if (alone)
            return i;
        // With no break on the line, or after a multi-byte character, only the overflowing
        // character moves: the walk backs up n bytes.
        if (m_lastWide || m_w < 0)
            return i - n;
        // Otherwise the m_w characters after the break are walked again. A pending break-before
        // character comes before them, so its width opens the new line. An overflowing break
        // character gives back 0.
        const std::size_t back = static_cast<std::size_t>(m_w);
        m_w = -1;
        if (m_carry != '\0') {
            m_trialWidth = m_width(std::string_view(&m_carry, 1));
            m_trialChars = 1;
            m_carry = '\0';
        }
        return i - back;
    }

    std::string_view m_line;
    int m_limit;
    const CharWidth& m_width;
    int m_trialWidth = 0;
    int m_trialChars = 0;
    int m_w = -1;
    char m_carry = '\0';
    bool m_lastSpace = false;
    bool m_lastWide = false;
};

}  // namespace

EntryMeasure MeasureEntryText(std::string_view text, int limit, int columnX, const CharWidth& width)
{
    text = text.substr(0, EntryTextKept(text));
    int lines = 0, w1 = -1, wmax = 0;
    // The <= walks an empty text, or the empty line after a trailing line feed, as one display
    // line.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = WithoutReturn(text.substr(start, end - start));
        lines += LineWrap(line, limit, width).DisplayLines();
        const int w = LineWidth(line, width);
        w1 = w1 < 0 ? w : w1;
        wmax = w > wmax ? w : wmax;
        start = end + 1;
    }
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
