#include "editor/EntryWrap.h"

#include "base/MultiByte.h"

#include <vector>

namespace {

constexpr std::string_view kBreakAfter = " !-|}?\t";
constexpr std::string_view kBreakBefore = "$%(\\[{+";
constexpr int kMargin = 4;  // kept free at the right except for a space

bool IsOneOf(std::string_view set, std::string_view ch)
{
    return ch.size() == 1 && set.find(ch[0]) != std::string_view::npos;
}

// The display lines of one line of the entry (no line break in it).
int CountLineWraps(std::string_view line, int nWidth, const TextWidth& width)
{
    // offsets[k] and x[k]: where character k starts and how far the text
    // before it reaches.
    std::vector<std::size_t> offsets{0};
    std::vector<int> x{0};
    int nLines = 1;
    std::size_t start = 0, lastBreak = 0;  // as indexes into offsets
    const char* const end = line.data() + line.size();
    for (std::size_t k = 0; offsets[k] < line.size(); ++k) {
        const std::string_view ch = line.substr(offsets[k], CharLength(line.data() + offsets[k], end));
        offsets.push_back(offsets[k] + ch.size());
        x.push_back(x[k] + width(ch));
        if (IsOneOf(kBreakBefore, ch))
            lastBreak = k;
        const int nLimit = nWidth - (ch == " " ? 0 : kMargin);
        if (x[k + 1] - x[start] > nLimit) {
            ++nLines;
            start = (ch.size() == 1 && lastBreak > start) ? lastBreak : k;
            lastBreak = start;
        }
        if (ch.size() > 1 || IsOneOf(kBreakAfter, ch))
            lastBreak = k + 1;
    }
    return nLines;
}

}  // namespace

int CountDisplayLines(std::string_view text, int nWidth, const TextWidth& width)
{
    int nLines = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t lf = text.find('\n', from);
        std::string_view line = text.substr(from, lf == std::string_view::npos ? std::string_view::npos : lf - from);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        nLines += CountLineWraps(line, nWidth, width);
        if (lf == std::string_view::npos)
            return nLines;
        from = lf + 1;
    }
}
