#pragma once

#include <string>
#include <string_view>

// An item number typed into the position field.
struct TypedNumber {
    std::string strText;  // the text without its leading zeros
    int nValue = 0;       // its value when every character is a digit, else 0
};

TypedNumber ParseTypedNumber(std::string_view text);

// The first item of the page a jump to item n shows: the last full page
// when n is too near the end.
int JumpTarget(int n, int pageSize, int count);
