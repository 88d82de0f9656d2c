/*
 * Counts an entry's lines by its line feeds, and finds and cuts the length it keeps under a line
 * limit.
 */
#include "entrytext/EntryLines.h"

#include <algorithm>

int LineCount(std::string_view text)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::size_t KeptLength(std::string_view text, int lines)
{
    int breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' || ++breaks < lines)
            continue;
        // The lines-th line feed ends the kept text: "a\r\nb\r\nc" cut to 2 lines keeps 4 bytes,
        // "a\r\nb".
        return i > 0 && text[i - 1] == '\r' ? i - 1 : i;
    }
    return text.size();
}

bool CutToLines(std::string& text, int lines)
{
    const std::size_t kept = KeptLength(text, lines);
    if (kept == text.size())
        return false;
    text.erase(kept);
    return true;
}
