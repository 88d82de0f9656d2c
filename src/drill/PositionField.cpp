/*
 * Reads typed item numbers and turns a jump into the first item of a page that fits in the list.
 */
#include "drill/PositionField.h"

#include <climits>

TypedNumber ParseTypedNumber(std::string_view text)
{
    bool digits = true;
    for (char c : text)
        digits = digits && c >= '0' && c <= '9';
    std::size_t zeros = 0;
    while (zeros < text.size() && text[zeros] == '0')
        ++zeros;
    TypedNumber t;
    // "007" gives the text "7" and the value 7; empty text gives value 0.
    t.strText = std::string(text.substr(zeros));
    if (!digits)
        return t;
    // A number too long for an int is beyond any list.
    long long value = 0;
    for (char c : t.strText) {
        value = value * 10 + (c - '0');
        // Clamped at INT_MAX before the long long can overflow.
        if (value > INT_MAX)
            return {t.strText, INT_MAX};
    }
    t.nValue = static_cast<int>(value);
    return t;
}

int JumpTarget(int n, int pageSize, int count)
{
    // Example: page 3, count 10, n 9 gives 8. With count 2 the page never fits, so the result is
    // 1.
    if (n + pageSize > count + 1)
        return pageSize < count ? count - pageSize + 1 : 1;
    return n;
}
