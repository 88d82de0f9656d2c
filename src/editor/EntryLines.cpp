/*
 * Counts and cuts an entry's lines, finding each line feed in turn from the one before.
 */
#include "EntryLines.h"

#include <algorithm>

int LineCount(std::string_view text)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

bool CutToLines(std::string& text, int lines)
{
    std::size_t at = std::string::npos;
    for (int n = 0; n < lines; ++n) {
        // at starts at npos, so at + 1 wraps to 0 and the first search begins at the start of the
        // text.
        at = text.find('\n', at + 1);
        if (at == std::string::npos)
            return false;
    }
    if (at > 0 && text[at - 1] == '\r')
        --at;
    text.erase(at);
    return true;
}
