#include "editor/RowText.h"

#include "base/MultiByte.h"

#include <vector>

namespace {

constexpr std::string_view kMore = "...";
constexpr std::string_view kMoreInBrackets = "...]";

std::string Joined(std::string_view a, std::string_view b)
{
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a).append(b);
    return s;
}

// The lengths of text's prefixes that end between characters, shortest first.
std::vector<std::size_t> PrefixLengths(std::string_view text)
{
    std::vector<std::size_t> lengths{0};
    const char* const end = text.data() + text.size();
    for (std::size_t at = 0; at < text.size();) {
        at += CharLength(text.data() + at, end);
        lengths.push_back(at);
    }
    return lengths;
}

// The longest prefix of whole characters that still fits in `limit` with
// `tail` after it, or the empty prefix. A prefix only widens as it grows, so
// the search halves the candidates instead of trying each in turn.
std::string_view LongestFitting(std::string_view text, std::string_view tail, int limit, const TextWidth& width)
{
    const std::vector<std::size_t> lengths = PrefixLengths(text);
    std::size_t lo = 0, hi = lengths.size() - 1;
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (width(Joined(text.substr(0, lengths[mid]), tail)) <= limit)
            lo = mid;
        else
            hi = mid - 1;
    }
    return text.substr(0, lengths[lo]);
}

std::string CutWithin(std::string_view text, std::string_view tail, int limit, const TextWidth& width)
{
    return Joined(LongestFitting(text, tail, limit, width), tail);
}

// A row with a support entry: the main entry keeps at most its own room, the
// support entry is cut inside its brackets.
std::string ShortenWithSupport(const std::string& main, const std::string& support, RowRoom room,
                               const TextWidth& width)
{
    std::string head = main;
    if (width(main) > room.nMain) {
        head = CutWithin(main, kMore, room.nMain, width);
        std::string whole = head + " [" + support + "]";
        if (width(whole) <= room.nTotal)
            return whole;
    }
    return CutWithin(head + " [" + support, kMoreInBrackets, room.nTotal, width);
}

}  // namespace

std::string OneLine(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            s += ' ';
            ++i;
        } else {
            s += text[i];
        }
    }
    return s;
}

std::string ListRowText(std::string_view main, std::string_view support, RowRoom room, const TextWidth& width)
{
    const std::string mainLine = OneLine(main);
    const std::string supportLine = OneLine(support);
    std::string text = supportLine.empty() ? mainLine : mainLine + " [" + supportLine + "]";
    if (width(text) <= room.nTotal)
        return text;
    if (supportLine.empty())
        return CutWithin(text, kMore, room.nTotal, width);
    return ShortenWithSupport(mainLine, supportLine, room, width);
}
